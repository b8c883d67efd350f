# Included by run_scenario.cmake and run_golden.cmake: a fresh work folder with the fixture
# copied in, and in `args` and `env` the driver's options and environment from the script's
# "# args: ..." and "# env: NAME=VALUE" lines. The settings files are looked for only in the
# folder's config/, config-dirs/ and system-config/, so the machine's own never count; a
# fixture brings one there.
# A script with the line "# short work folder" runs in a fresh folder below /tmp instead, whose
# path is as long wherever the build is: for a page on which the folder's rows move the rest.
file(STRINGS ${SCRIPT} short_work_folder REGEX "^# short work folder$")
if(short_work_folder)
  execute_process(COMMAND mktemp -d /tmp/schroefmaat-XXXXXX OUTPUT_VARIABLE WORKDIR
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(IS_DIRECTORY ${FIXTURE})
  file(COPY ${FIXTURE}/ DESTINATION ${WORKDIR})
endif()
set(args --system-config ${WORKDIR}/system-config)
set(env "XDG_CONFIG_HOME=${WORKDIR}/config" "XDG_CONFIG_DIRS=${WORKDIR}/config-dirs")
file(STRINGS ${SCRIPT} option_lines REGEX "^# (args|env): ")
foreach(line ${option_lines})
  if(line MATCHES "^# args: (.*)$")
    separate_arguments(more UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND args ${more})
  else()
    string(REGEX REPLACE "^# env: " "" line "${line}")
    list(APPEND env "${line}")
  endif()
endforeach()
