# Fails when a C++ file is not laid out as .clang-format says.
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/app/*.[ch]* ${ROOT}/settings/*.[ch]* ${ROOT}/results/*.[ch]* ${ROOT}/display/*.[ch]*
  ${ROOT}/files/*.[ch]* ${ROOT}/lesson_*/*.[ch]* ${ROOT}/tools/*.[ch]*
  ${ROOT}/web/*.[ch]* ${ROOT}/bench/*.[ch]* ${ROOT}/tests/*.[ch]* ${ROOT}/fuzz/*.[ch]*)
list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")
# Written by tools/make_window_icon.sh.
list(FILTER sources EXCLUDE REGEX "window_icon_pixels\\.h$")
list(FILTER sources EXCLUDE REGEX "node_modules/")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
  WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE rc ERROR_VARIABLE complaints OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" wrong "${complaints}")
  list(REMOVE_DUPLICATES wrong)
  string(REPLACE ";" "\n" wrong "${wrong}")
  message(FATAL_ERROR "not formatted (clang-format -i FILE):\n${wrong}")
endif()
