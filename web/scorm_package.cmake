# Writes the learning platform's package at build time: imsmanifest.xml at the root beside
# the page and its files, one SCO per lesson, then the zip. Run as
#   cmake -DMETAINFO=... -DTEMPLATE=... -DFOLDER=... -DZIP=... -DMASTERY=... -DVERSION=...
#     "-DFILES=index.html;..." -P scorm_package.cmake
# with the files already in FOLDER. The title and description are the AppStream entry's Dutch.
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<name>([^<]*)</name>" found "${metainfo}")
set(SCORM_TITLE "${CMAKE_MATCH_1}")
string(REGEX MATCH "<summary xml:lang=\"nl\">([^<]*)</summary>" found "${metainfo}")
set(summary "${CMAKE_MATCH_1}")
string(REGEX MATCH "<p xml:lang=\"nl\">([^<]*)</p>" found "${metainfo}")
string(REGEX REPLACE "[ \t\r\n]+" " " paragraph "${CMAKE_MATCH_1}")
string(STRIP "${paragraph}" paragraph)
if(SCORM_TITLE STREQUAL "" OR summary STREQUAL "" OR paragraph STREQUAL "")
  message(FATAL_ERROR "${METAINFO}: no name, Dutch summary or Dutch description")
endif()
set(SCORM_DESCRIPTION "${summary}. ${paragraph}")

set(lessons "1:Les 1 Benamingen" "2:Les 2 Aflezen" "3:Les 3 Meetles")
set(SCORM_ITEMS "")
set(SCORM_RESOURCES "")
# The lesson goes in the launch address and, for a platform that drops its query, in the
# item's launch data.
foreach(lesson ${lessons})
  string(REGEX REPLACE ":.*" "" number "${lesson}")
  string(REGEX REPLACE "^[^:]*:" "" title "${lesson}")
  string(APPEND SCORM_ITEMS
    "      <item identifier=\"les${number}\" identifierref=\"les${number}_sco\">\n"
    "        <title>${title}</title>\n"
    "        <adlcp:datafromlms>les=${number}</adlcp:datafromlms>\n"
    "        <adlcp:masteryscore>${MASTERY}</adlcp:masteryscore>\n"
    "      </item>\n")
  string(APPEND SCORM_RESOURCES
    "    <resource identifier=\"les${number}_sco\" type=\"webcontent\" adlcp:scormtype=\"sco\" href=\"index.html?les=${number}\">\n"
    "      <file href=\"index.html\"/>\n"
    "      <dependency identifierref=\"pagina\"/>\n"
    "    </resource>\n")
endforeach()
set(SCORM_FILES "")
foreach(name ${FILES})
  string(APPEND SCORM_FILES "      <file href=\"${name}\"/>\n")
endforeach()
set(PROJECT_VERSION ${VERSION})
configure_file(${TEMPLATE} ${FOLDER}/imsmanifest.xml @ONLY)

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip imsmanifest.xml ${FILES}
  WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not write ${ZIP}")
endif()
