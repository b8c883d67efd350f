# The page: the core compiled to WebAssembly and run by the web backend. Two outputs:
# page/index.html with its content-named .js and .wasm, manifest, icons and service worker (for a
# web server: installable, and it starts without the network), and single/schroefmaat.html with
# everything inside (it opens from a folder too). Both get a schroefmaat-config.js to edit.

# Asyncify rewrites every function that can be on the stack while the program waits, and it
# must assume that of every indirect call: left to itself it rewrites nearly all the code
# (450 KB of the 1.1 MB WebAssembly; rewriting only these, 100 KB). Only these can be: every
# wait goes through the display, so each function on the way takes a Display& or is a
# lesson's (which holds one), the program's loop, and std::function's calls (a lambda that
# waits is called through one). Reading files, settings and results and the class overview
# and the C library run to their end between two waits. A waiting function that
# these names miss breaks the page at its first wait: the page tests play each lesson.
# The teacher's code is hashed by the browser's Web Crypto, which the program awaits too:
# every function from the code's checks and the settings maker down to the hash.
set(WEB_ASYNCIFY_ONLY main *Display* *Lesson* *Backend* *Program* std::__2::__function::* std::__2::function*
  *Pbkdf2Sha256* *StretchedCodeHash* *MatchesTeacherCode* *ownTeacherCode* *panelCodeMatches* *webCheckPanelCodes*
  *MakeSettings* *webMakeAskedSettings*)
list(TRANSFORM WEB_ASYNCIFY_ONLY PREPEND "\"")
list(TRANSFORM WEB_ASYNCIFY_ONLY APPEND "\"")
list(JOIN WEB_ASYNCIFY_ONLY "," WEB_ASYNCIFY_ONLY)
set(WEB_ASYNCIFY_ONLY_FILE ${CMAKE_BINARY_DIR}/asyncify_only.json)
file(WRITE ${WEB_ASYNCIFY_ONLY_FILE} "[${WEB_ASYNCIFY_ONLY}]\n")

set(WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(WEB_BACKEND_DIR ${CMAKE_CURRENT_SOURCE_DIR}/display/backend/web)

# What the scripts share with the program (key table, bounds, file name, exit notes), made
# from the program's headers by a small program of their own, run under node (by itself: the
# toolchain's emulator line carries a flag that newer node refuses).
find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)
set(WEB_SHARED_CONSTANTS ${CMAKE_BINARY_DIR}/shared_constants.js)
add_executable(schroefmaat-shared-constants web/shared_constants_main.cpp web/js_string_literal.cpp)
target_include_directories(schroefmaat-shared-constants PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# One file that node runs as it is (its fetch cannot read a path).
target_link_options(schroefmaat-shared-constants PRIVATE -sENVIRONMENT=node -sSINGLE_FILE)
add_custom_command(OUTPUT ${WEB_SHARED_CONSTANTS}
  COMMAND ${NODE_EXECUTABLE} $<TARGET_FILE:schroefmaat-shared-constants> > ${WEB_SHARED_CONSTANTS}
  DEPENDS schroefmaat-shared-constants
  VERBATIM)

# The backend's glue and the page's parts that the program's scope runs, program.js last: the
# page's one way into the program (its exports, memory, file system, environment and start).
# Put before the program's code, through the optimiser.
set(WEB_PAGE_SCRIPTS
  ${WEB_BACKEND_DIR}/web_keys.js
  ${WEB_BACKEND_DIR}/web_bell.js
  ${WEB_BACKEND_DIR}/web_page.js
  ${WEB_BACKEND_DIR}/web_pointer.js
  ${WEB_DIR}/settings_maker.js
  ${WEB_DIR}/class_overview.js
  ${WEB_DIR}/school_package.js
  ${WEB_DIR}/program.js)
# The page's own UI: ordinary scripts in the shell, before the program's code, untouched by
# the optimiser; page.js first, the page object all scripts put their parts in, then the
# school's files, asked for while the page is still being read. The page for a web server
# adds its offline support and the early start of its WebAssembly's compilation.
set(WEB_UI_SCRIPTS
  ${WEB_DIR}/page.js
  ${WEB_DIR}/school_file.js
  ${WEB_DIR}/page_settings.js
  ${WEB_DIR}/reference_file.js
  ${WEB_DIR}/lesson_outcome.js
  ${WEB_DIR}/teacher_panel.js
  ${WEB_DIR}/results_store.js
  ${WEB_DIR}/result_sheet.js
  ${WEB_DIR}/ended_note.js
  ${WEB_DIR}/full_screen.js
  ${WEB_DIR}/touch_keys.js
  ${WEB_DIR}/scorm_runtime.js
  ${WEB_DIR}/screen_text.js)
set(WEB_SERVED_UI_SCRIPTS ${WEB_UI_SCRIPTS} ${WEB_DIR}/offline.js ${WEB_DIR}/program_load.js)
set(WEB_SERVED_FILES
  ${WEB_DIR}/manifest.webmanifest
  ${WEB_DIR}/icons/schroefmaat-192.png
  ${WEB_DIR}/icons/schroefmaat-512.png)

# One shell for each page, with its ordinary scripts inside (web/page_shell.cmake).
function(add_web_shell shell)
  set(scripts ${WEB_SHARED_CONSTANTS} ${ARGN})
  add_custom_command(OUTPUT ${shell}
    COMMAND ${CMAKE_COMMAND} -DSHELL=${WEB_DIR}/shell.html -DOUTPUT=${shell}
      -DFAVICON_SVG=${CMAKE_CURRENT_SOURCE_DIR}/packaging/schroefmaat.svg "-DSCRIPTS=${scripts}"
      -P ${WEB_DIR}/page_shell.cmake
    DEPENDS ${WEB_DIR}/shell.html ${WEB_DIR}/page_shell.cmake ${CMAKE_CURRENT_SOURCE_DIR}/packaging/schroefmaat.svg
      ${scripts}
    VERBATIM)
endfunction()
set(WEB_SERVED_SHELL ${CMAKE_BINARY_DIR}/shell_served.html)
set(WEB_SINGLE_SHELL ${CMAKE_BINARY_DIR}/shell_single.html)
add_web_shell(${WEB_SERVED_SHELL} ${WEB_SERVED_UI_SCRIPTS})
add_web_shell(${WEB_SINGLE_SHELL} ${WEB_UI_SCRIPTS})
add_custom_target(schroefmaat-web-shells DEPENDS ${WEB_SERVED_SHELL} ${WEB_SINGLE_SHELL})

set(WEB_LINK_OPTIONS
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=32768
  -sASYNCIFY_ONLY=@${WEB_ASYNCIFY_ONLY_FILE}
  # The link's own optimiser for size: a twentieth smaller, and as quick to start. The code
  # itself stays compiled for speed: compiled for size with -flto it was a quarter smaller
  # again, but the first picture came later.
  -Oz
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  -sMINIFY_HTML=0)  # its minifier is an npm tool that Debian does not package
foreach(script ${WEB_PAGE_SCRIPTS})
  # SHELL: keeps CMake from merging the repeated --pre-js words into one.
  list(APPEND WEB_LINK_OPTIONS "SHELL:--pre-js ${script}")
endforeach()

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS display/backend/web/*.cpp)

function(add_web_page target folder name shell)
  add_executable(${target} web/web_main.cpp web/handed_reference_file.cpp web/reference_check.cpp web/settings_maker.cpp
    web/teacher_code_check.cpp web/class_overview_check.cpp web/sheet_cells_json.cpp web/js_string_literal.cpp
    web/scorm_package_export.cpp ${WEB_SOURCES})
  target_link_libraries(${target} PRIVATE schroefmaat_core)
  target_link_options(${target} PRIVATE ${WEB_LINK_OPTIONS} "SHELL:--shell-file ${shell}" ${ARGN})
  add_dependencies(${target} schroefmaat-web-shells)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name}
    SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder}
    LINK_DEPENDS "${shell};${WEB_PAGE_SCRIPTS}")
endfunction()

# The served page is linked into page_linked/ and written into page/ under content names,
# with its service worker (web/content_names.cmake).
add_web_page(schroefmaat-web page_linked index ${WEB_SERVED_SHELL})
set(WEB_LINKED ${CMAKE_BINARY_DIR}/page_linked/index.html)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/page/index.html
  COMMAND ${CMAKE_COMMAND} -DFROM=${CMAKE_BINARY_DIR}/page_linked -DTO=${CMAKE_BINARY_DIR}/page
    -DSHARED=${WEB_SHARED_CONSTANTS} -DWORKER=${WEB_DIR}/service_worker.js -P ${WEB_DIR}/content_names.cmake
  DEPENDS schroefmaat-web ${WEB_LINKED} ${WEB_SHARED_CONSTANTS} ${WEB_DIR}/service_worker.js ${WEB_DIR}/content_names.cmake
  VERBATIM)
add_custom_target(schroefmaat-web-content-named ALL DEPENDS ${CMAKE_BINARY_DIR}/page/index.html)
foreach(file ${WEB_SERVED_FILES})
  file(RELATIVE_PATH name ${WEB_DIR} ${file})
  configure_file(${file} ${CMAKE_BINARY_DIR}/page/${name} COPYONLY)
endforeach()
add_web_page(schroefmaat-web-single single schroefmaat ${WEB_SINGLE_SHELL} -sSINGLE_FILE)
foreach(folder page single)
  configure_file(${WEB_DIR}/schroefmaat-config.js ${CMAKE_BINARY_DIR}/${folder}/schroefmaat-config.js COPYONLY)
endforeach()

# The overview workbook's script library beside both pages, loaded when the teacher asks for
# the workbook; npm installs it (web/package.json), here too, so a fresh clone builds.
file(STRINGS ${WEB_DIR}/sheet_library.h WEB_SHEET_LIBRARY REGEX "kSheetLibraryFile = ")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" WEB_SHEET_LIBRARY "${WEB_SHEET_LIBRARY}")
find_program(NPM_EXECUTABLE npm REQUIRED)
set(WEB_SHEET_LIBRARY_STAMP ${CMAKE_BINARY_DIR}/sheet-library.stamp)
add_custom_command(OUTPUT ${WEB_SHEET_LIBRARY_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/page ${CMAKE_BINARY_DIR}/single
  COMMAND ${CMAKE_COMMAND} -DNPM=${NPM_EXECUTABLE} -DWEB=${WEB_DIR} -DNAME=${WEB_SHEET_LIBRARY}
    "-DTO=${CMAKE_BINARY_DIR}/page;${CMAKE_BINARY_DIR}/single" -P ${WEB_DIR}/sheet_library.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_SHEET_LIBRARY_STAMP}
  DEPENDS ${WEB_DIR}/package.json ${WEB_DIR}/package-lock.json ${WEB_DIR}/sheet_library.cmake ${WEB_DIR}/sheet_library.h
  VERBATIM)
add_custom_target(schroefmaat-sheet-library ALL DEPENDS ${WEB_SHEET_LIBRARY_STAMP})

# The packages for a learning platform (SCORM 1.2 and 2004, the three lessons or one): the
# single-file page as index.html, one activity per lesson (index.html?les=N), the default
# code only as its hash, and the example reference file, which the school's packages replace
# (the served page's teacher panel, or schroefmaat --schoolpakket), made by the same code.
add_executable(schroefmaat-package-config web/package_config_main.cpp)
target_link_libraries(schroefmaat-package-config PRIVATE schroefmaat_core)
# One file that node runs as it is.
# ASYNCIFY: the hash waits for node's Web Crypto, as the page's for the browser's.
target_link_options(schroefmaat-package-config PRIVATE -sENVIRONMENT=node -sSINGLE_FILE -sASYNCIFY)
add_executable(schroefmaat-scorm-packages web/scorm_packages_main.cpp)
target_link_libraries(schroefmaat-scorm-packages PRIVATE schroefmaat_core)
# Run by node on the build's own files.
target_link_options(schroefmaat-scorm-packages PRIVATE -sENVIRONMENT=node -sSINGLE_FILE -sNODERAWFS
  -sALLOW_MEMORY_GROWTH)
set(SCORM_CONFIG ${CMAKE_BINARY_DIR}/scorm-config.js)
set(SCORM_STAMP ${CMAKE_BINARY_DIR}/scorm-packages.stamp)
# Each kind by its file name (app/scorm_package_kinds.h) in the build folder.
add_custom_command(OUTPUT ${SCORM_STAMP} ${CMAKE_BINARY_DIR}/page/schroefmaat-scorm12.zip
  # By itself: the toolchain's emulator line carries a flag that newer node refuses.
  COMMAND ${NODE_EXECUTABLE} $<TARGET_FILE:schroefmaat-package-config> > ${SCORM_CONFIG}
  COMMAND ${NODE_EXECUTABLE} $<TARGET_FILE:schroefmaat-scorm-packages> $<TARGET_FILE:schroefmaat-web-single>
    ${SCORM_CONFIG} ${CMAKE_CURRENT_SOURCE_DIR}/docs/meetschr.ves ${CMAKE_BINARY_DIR}
  # The served page's panel makes the school's packages from it.
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/schroefmaat-scorm12.zip ${CMAKE_BINARY_DIR}/page/schroefmaat-scorm12.zip
  COMMAND ${CMAKE_COMMAND} -E touch ${SCORM_STAMP}
  DEPENDS schroefmaat-web-single schroefmaat-package-config schroefmaat-scorm-packages
    ${CMAKE_CURRENT_SOURCE_DIR}/docs/meetschr.ves
  VERBATIM)
add_custom_target(schroefmaat-scorm ALL DEPENDS ${SCORM_STAMP})

# The published vectors run against the page's crypto, the browser's (here node's) and the
# compiled fallback, by web/tests/crypto.test.mjs.
add_executable(schroefmaat-crypto-vectors web/crypto_vectors_main.cpp)
target_link_libraries(schroefmaat-crypto-vectors PRIVATE schroefmaat_settings)
target_link_options(schroefmaat-crypto-vectors PRIVATE -sENVIRONMENT=node -sSINGLE_FILE -sASYNCIFY)
set_target_properties(schroefmaat-crypto-vectors PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
