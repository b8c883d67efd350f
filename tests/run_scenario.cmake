# Runs one replay scenario in a fresh folder; fails on any mismatch or bad command.
# A line "# args: ..." passes options to the driver, "# env: NAME=VALUE" sets a variable.
# The settings files are looked for only in the folder's config/ and config-dirs/, so the
# machine's own never count; a fixture brings one there.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(IS_DIRECTORY ${FIXTURE})
  file(COPY ${FIXTURE}/ DESTINATION ${WORKDIR})
endif()
file(STRINGS ${SCRIPT} arg_lines REGEX "^# args: ")
file(STRINGS ${SCRIPT} env_lines REGEX "^# env: ")
set(args "")
foreach(line ${arg_lines})
  string(REGEX REPLACE "^# args: " "" line "${line}")
  separate_arguments(more UNIX_COMMAND "${line}")
  list(APPEND args ${more})
endforeach()
set(env "XDG_CONFIG_HOME=${WORKDIR}/config" "XDG_CONFIG_DIRS=${WORKDIR}/config-dirs")
foreach(line ${env_lines})
  string(REGEX REPLACE "^# env: " "" line "${line}")
  list(APPEND env "${line}")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${REPLAY} ${args} ${SCRIPT}
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "replay failed (${rc})\n${out}\n${err}")
endif()
# A fixture's expected_results.csv must equal, byte for byte, the results file the run wrote
# (the scenario names it with "# args: --results resultaten.csv").
if(EXISTS ${FIXTURE}/expected_results.csv)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${FIXTURE}/expected_results.csv ${WORKDIR}/resultaten.csv RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "the results file differs from ${FIXTURE}/expected_results.csv; see ${WORKDIR}/resultaten.csv")
  endif()
endif()
