# Writes a page's shell at build time: shell.html with the favicon, and the page's ordinary
# scripts inside, the shared constants first. Run as
#   cmake -DSHELL=... -DOUTPUT=... -DFAVICON_SVG=... "-DSCRIPTS=a.js;b.js" -P page_shell.cmake
file(READ ${FAVICON_SVG} FAVICON)
# The favicon is the desktop icon, inside the page so that the single file has it too.
foreach(pair "%;%25" "#;%23" "<;%3C" ">;%3E" "\";'" "\n; ")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(REPLACE "${from}" "${to}" FAVICON "${FAVICON}")
endforeach()
set(FAVICON "data:image/svg+xml,${FAVICON}")
set(PAGE_SCRIPTS "")
foreach(script ${SCRIPTS})
  file(READ ${script} text)
  string(APPEND PAGE_SCRIPTS "<script>\n${text}</script>\n")
endforeach()
configure_file(${SHELL} ${OUTPUT} @ONLY)
