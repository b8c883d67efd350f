# Installs the page's npm packages (web/package-lock.json) and writes the overview workbook's
# script library (web/sheet_library.h) into each page's folder: its browser bundle with its
# licence and that of fflate, which it bundles, in front. Run as
#   cmake -DNPM=npm -DWEB=web -DNAME=write-excel-file.min.js "-DTO=page;single" -P sheet_library.cmake
execute_process(COMMAND ${NPM} ci --no-audit --no-fund WORKING_DIRECTORY ${WEB} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "npm ci in ${WEB} failed: the page's workbook library needs its npm packages")
endif()
set(modules ${WEB}/node_modules)
file(READ ${modules}/write-excel-file/bundle/${NAME} bundle)
file(READ ${modules}/write-excel-file/LICENSE own_licence)
file(READ ${modules}/fflate/LICENSE fflate_licence)
# Its source map is not copied.
string(REGEX REPLACE "\n//# sourceMappingURL=[^\n]*\n?$" "\n" bundle "${bundle}")
foreach(folder ${TO})
  file(WRITE ${folder}/${NAME} "/*! write-excel-file\n${own_licence}\nfflate, bundled in it\n${fflate_licence}*/\n${bundle}")
endforeach()
