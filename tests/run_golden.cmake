# Runs one golden script through the replay driver and compares every picture it shoots,
# byte for byte, with tests/golden/. A difference leaves the actual picture and a diff
# picture in the work folder. "# args:" and "# env:" lines work as in the scenarios;
# "# folder: DIR" runs the driver in DIR instead of the work folder (for a page that shows
# the folder). With SCHROEFMAAT_RENEW_GOLDEN set, the pictures are copied over the golden ones.
include(${CMAKE_CURRENT_LIST_DIR}/replay_work_folder.cmake)
file(MAKE_DIRECTORY ${WORKDIR}/actual ${WORKDIR}/diff)

set(folder ${WORKDIR})
set(pictures "")
set(script "")
file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
foreach(line ${lines})
  if(line MATCHES "^# folder: (.*)$")
    set(folder "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^shot ([^ ]+)$")
    list(APPEND pictures ${CMAKE_MATCH_1})
    set(line "shot ${WORKDIR}/actual/${CMAKE_MATCH_1}")
  endif()
  string(APPEND script "${line}\n")
endforeach()
file(WRITE ${WORKDIR}/script.replay "${script}")

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${REPLAY} ${args} ${WORKDIR}/script.replay
  WORKING_DIRECTORY ${folder}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "replay failed (${rc})\n${out}\n${err}")
endif()

if(DEFINED ENV{SCHROEFMAAT_RENEW_GOLDEN})
  foreach(picture ${pictures})
    file(COPY ${WORKDIR}/actual/${picture} DESTINATION ${GOLDEN})
  endforeach()
  return()
endif()

set(failures "")
foreach(picture ${pictures})
  set(actual ${WORKDIR}/actual/${picture})
  if(NOT EXISTS ${GOLDEN}/${picture})
    string(APPEND failures "  ${picture}: no golden picture\n")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${GOLDEN}/${picture}
    RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
  if(differs)
    execute_process(COMMAND ${DIFF} ${actual} ${GOLDEN}/${picture} ${WORKDIR}/diff/${picture}
      OUTPUT_VARIABLE what OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(APPEND failures "  ${picture}: ${what}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "pictures differ from tests/golden/:\n${failures}"
    "The actual pictures are in\n  ${WORKDIR}/actual/\n"
    "If the change is meant, renew them with\n  tools/renew_golden.sh ${BUILD_DIR}\n")
endif()
