# The page: the core compiled to WebAssembly and run by the web backend. Two outputs:
# page/index.html with its .js and .wasm (for a web server), and single/schroefmaat.html with
# everything inside (it opens from a folder too). Both get a schroefmaat-config.js to edit.

# ProgramExit is an exception, and idle suspends the whole call stack (ASYNCIFY).
target_compile_options(schroefmaat_core PUBLIC -fexceptions)
target_link_options(schroefmaat_core PUBLIC -fexceptions)

set(WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(WEB_BACKEND_DIR ${CMAKE_CURRENT_SOURCE_DIR}/display/backend/web)
set(WEB_PAGE_FILES
  ${WEB_DIR}/shell.html
  ${WEB_BACKEND_DIR}/web_keys.js
  ${WEB_BACKEND_DIR}/web_bell.js
  ${WEB_BACKEND_DIR}/web_page.js
  ${WEB_BACKEND_DIR}/web_pointer.js
  ${WEB_DIR}/page_settings.js
  ${WEB_DIR}/reference_file.js
  ${WEB_DIR}/results_store.js)
set(WEB_LINK_OPTIONS
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=32768
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  -sMINIFY_HTML=0  # its minifier is an npm tool that Debian does not package
  "SHELL:--shell-file ${WEB_DIR}/shell.html")
foreach(script ${WEB_PAGE_FILES})
  if(script MATCHES "\\.js$")
    # SHELL: keeps CMake from merging the repeated --pre-js words into one.
    list(APPEND WEB_LINK_OPTIONS "SHELL:--pre-js ${script}")
  endif()
endforeach()

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS display/backend/web/*.cpp)

function(add_web_page target folder name)
  add_executable(${target} web/web_main.cpp ${WEB_SOURCES})
  target_link_libraries(${target} PRIVATE schroefmaat_core)
  target_link_options(${target} PRIVATE ${WEB_LINK_OPTIONS} ${ARGN})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name}
    SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder}
    LINK_DEPENDS "${WEB_PAGE_FILES}")
  configure_file(${WEB_DIR}/schroefmaat-config.js ${CMAKE_BINARY_DIR}/${folder}/schroefmaat-config.js COPYONLY)
endfunction()

add_web_page(schroefmaat-web page index)
add_web_page(schroefmaat-web-single single schroefmaat -sSINGLE_FILE)
