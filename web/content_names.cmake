# Writes the served page of one version: the linked index.html, index.js and index.wasm of
# FROM under names made from their content in TO, the version file that names the version,
# and the service worker that keeps exactly that set. A browser never holds an old file under a new file's name, so whatever a server
# says about dates and caching, new and old program files cannot come together. Run as
#   cmake -DFROM=... -DTO=... -DSHARED=shared_constants.js -DWORKER=service_worker.js -P content_names.cmake
function(content_name file extension out)
  file(SHA256 ${file} hash)
  string(SUBSTRING ${hash} 0 16 hash)
  set(${out} index.${hash}.${extension} PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${TO})
# Names of earlier versions go: the folder holds one version.
file(GLOB earlier ${TO}/index.*.js ${TO}/index.*.wasm)
if(earlier)
  file(REMOVE ${earlier})
endif()

content_name(${FROM}/index.wasm wasm wasm_name)
file(COPY_FILE ${FROM}/index.wasm ${TO}/${wasm_name})

file(READ ${FROM}/index.js script)
string(REPLACE "\"index.wasm\"" "\"${wasm_name}\"" named_script "${script}")
if(named_script STREQUAL script)
  message(FATAL_ERROR "index.js does not name index.wasm: the program's file names changed")
endif()
file(WRITE ${TO}/index.js.part "${named_script}")
content_name(${TO}/index.js.part js script_name)
file(RENAME ${TO}/index.js.part ${TO}/${script_name})

file(READ ${FROM}/index.html page)
string(REPLACE "src=\"index.js\"" "src=\"${script_name}\"" named_page "${page}")
if(named_page STREQUAL page)
  message(FATAL_ERROR "index.html does not load index.js: the program's file names changed")
endif()
# The version is named after the page's content, and the page registers its service worker
# under that name: a worker's address the browser has never seen is always fetched anew
# (with old dates, a server answers "not modified" to the browser's check for a new worker).
string(SHA256 page_hash "${named_page}")
string(SUBSTRING ${page_hash} 0 16 page_hash)
# The version file is the one file that a browser always asks of the server: a page from the
# browser's cache learns from it whether it is still the version that the server has.
set(version_file page_version.txt)
# The program's files start loading with the page's head, not after its body.
string(REPLACE "<!-- program files -->"
  "<meta name=\"page-version\" content=\"${page_hash}\" data-file=\"${version_file}\">\n<link rel=\"preload\" href=\"${script_name}\" as=\"script\">\n<link rel=\"preload\" href=\"${wasm_name}\" as=\"fetch\" type=\"application/wasm\" crossorigin>"
  named_page "${named_page}")
file(WRITE ${TO}/index.html "${named_page}")
file(WRITE ${TO}/${version_file} "${page_hash}\n")

file(READ ${SHARED} shared)
file(READ ${WORKER} worker)
file(WRITE ${TO}/service_worker.js
  "${shared}"
  "// This version's page and program files, made at build time.\n"
  "const pageVersion = '${page_hash}';\n"
  "const versionFile = '${version_file}';\n"
  "const programFiles = ['${script_name}', '${wasm_name}'];\n"
  "${worker}")
