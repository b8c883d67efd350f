# Runs one replay scenario in a fresh folder; fails on any mismatch or bad command.
include(${CMAKE_CURRENT_LIST_DIR}/replay_work_folder.cmake)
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
# A short work folder lies outside the build: it goes once the run has passed.
if(short_work_folder)
  file(REMOVE_RECURSE ${WORKDIR})
endif()
