# The page: the core compiled to WebAssembly and run by the web backend. Two outputs:
# page/index.html with its .js and .wasm, manifest, icons and service worker (for a web
# server: installable, and it starts without the network), and single/schroefmaat.html with
# everything inside (it opens from a folder too). Both get a schroefmaat-config.js to edit.

# ProgramExit is an exception, and idle suspends the whole call stack (ASYNCIFY).
target_compile_options(schroefmaat_core PUBLIC -fexceptions)
target_link_options(schroefmaat_core PUBLIC -fexceptions)

set(WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(WEB_BACKEND_DIR ${CMAKE_CURRENT_SOURCE_DIR}/display/backend/web)
set(WEB_PAGE_SCRIPTS
  ${WEB_BACKEND_DIR}/web_keys.js
  ${WEB_BACKEND_DIR}/web_bell.js
  ${WEB_BACKEND_DIR}/web_page.js
  ${WEB_BACKEND_DIR}/web_pointer.js
  ${WEB_BACKEND_DIR}/web_touch_keys.js
  ${WEB_DIR}/teacher_panel.js
  ${WEB_DIR}/page_settings.js
  ${WEB_DIR}/reference_file.js
  ${WEB_DIR}/results_store.js)
set(WEB_SERVED_FILES
  ${WEB_DIR}/service_worker.js
  ${WEB_DIR}/manifest.webmanifest
  ${WEB_DIR}/icons/schroefmaat-192.png
  ${WEB_DIR}/icons/schroefmaat-512.png)

# The favicon is the desktop icon, inside the page so that the single file has it too.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/packaging/schroefmaat.svg FAVICON_SVG)
foreach(pair "%;%25" "#;%23" "<;%3C" ">;%3E" "\";'" "\n; ")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(REPLACE "${from}" "${to}" FAVICON_SVG "${FAVICON_SVG}")
endforeach()
set(FAVICON "data:image/svg+xml,${FAVICON_SVG}")
set(WEB_SHELL ${CMAKE_BINARY_DIR}/shell.html)
configure_file(${WEB_DIR}/shell.html ${WEB_SHELL} @ONLY)

set(WEB_LINK_OPTIONS
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=32768
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  -sMINIFY_HTML=0  # its minifier is an npm tool that Debian does not package
  "SHELL:--shell-file ${WEB_SHELL}")
foreach(script ${WEB_PAGE_SCRIPTS})
  # SHELL: keeps CMake from merging the repeated --pre-js words into one.
  list(APPEND WEB_LINK_OPTIONS "SHELL:--pre-js ${script}")
endforeach()

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS display/backend/web/*.cpp)

function(add_web_page target folder name)
  add_executable(${target} web/web_main.cpp web/reference_check.cpp ${WEB_SOURCES})
  target_link_libraries(${target} PRIVATE schroefmaat_core)
  target_link_options(${target} PRIVATE ${WEB_LINK_OPTIONS} ${ARGN})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name}
    SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder}
    LINK_DEPENDS "${WEB_SHELL};${WEB_PAGE_SCRIPTS};${WEB_DIR}/offline.js")
  configure_file(${WEB_DIR}/schroefmaat-config.js ${CMAKE_BINARY_DIR}/${folder}/schroefmaat-config.js COPYONLY)
endfunction()

add_web_page(schroefmaat-web page index "SHELL:--pre-js ${WEB_DIR}/offline.js")
foreach(file ${WEB_SERVED_FILES})
  file(RELATIVE_PATH name ${WEB_DIR} ${file})
  configure_file(${file} ${CMAKE_BINARY_DIR}/page/${name} COPYONLY)
endforeach()
add_web_page(schroefmaat-web-single single schroefmaat -sSINGLE_FILE)
