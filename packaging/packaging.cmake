# Installs the program's desktop files and documents where Debian and desktop menus look for
# them, and lets CPack turn everything installed into a Debian package (cpack -G DEB in the
# build folder). packaging/README.md tells who sets what.
include(GNUInstallDirs)

set(SCHROEFMAAT_MAINTAINER "" CACHE STRING
  "The package's maintainer, \"Name <address>\": whoever builds the package")
set(SCHROEFMAAT_HOMEPAGE "" CACHE STRING
  "Where the program and its docs/ pictures are published (https://...); empty: none")
set(SCHROEFMAAT_WEB_PAGE "" CACHE FILEPATH
  "The single-file web page of a web build (build-web/single/schroefmaat.html): a package needs it")
if(SCHROEFMAAT_PACKAGE AND NOT EXISTS "${SCHROEFMAAT_WEB_PAGE}")
  message(FATAL_ERROR "A package holds the single-file web page: build it (see "
    "docs/schools/web_page.md) and add -DSCHROEFMAAT_WEB_PAGE=$PWD/build-web/single/schroefmaat.html.")
endif()
set(SCHROEFMAAT_APPSTREAM_ID "nl.schroefmaat.schroefmaat")

set(packaging ${CMAKE_CURRENT_LIST_DIR})
set(generated ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/schroefmaat)

# The software centres' entry; screenshots and a homepage only where they are published.
set(SCHROEFMAAT_APPSTREAM_WEB "")
if(SCHROEFMAAT_HOMEPAGE)
  string(CONCAT SCHROEFMAAT_APPSTREAM_WEB
    "  <url type=\"homepage\">${SCHROEFMAAT_HOMEPAGE}</url>\n"
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>Les 1: de namen van de onderdelen</caption>\n"
    "      <image>${SCHROEFMAAT_HOMEPAGE}/docs/names_screen.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>Les 3: de tien maten op de as</caption>\n"
    "      <image>${SCHROEFMAAT_HOMEPAGE}/docs/meetles_as.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
configure_file(${packaging}/schroefmaat.metainfo.xml.in
  ${generated}/${SCHROEFMAAT_APPSTREAM_ID}.metainfo.xml @ONLY)

# Debian wants the man page and the changelog compressed, without a time stamp.
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
add_custom_command(OUTPUT ${generated}/changelog.gz ${generated}/schroefmaat.1.gz
  COMMAND gzip -9nc ${generated}/changelog > ${generated}/changelog.gz
  COMMAND gzip -9nc ${packaging}/schroefmaat.1 > ${generated}/schroefmaat.1.gz
  DEPENDS ${generated}/changelog ${packaging}/schroefmaat.1)
add_custom_target(packaging_files ALL DEPENDS ${generated}/changelog.gz ${generated}/schroefmaat.1.gz)

install(FILES ${packaging}/schroefmaat.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/schroefmaat.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${generated}/${SCHROEFMAAT_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/schroefmaat.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/copyright ${generated}/changelog.gz
  ${PROJECT_SOURCE_DIR}/docs/handleiding.md ${PROJECT_SOURCE_DIR}/docs/meetschr.ves
  ${PROJECT_SOURCE_DIR}/docs/schroefmaat.conf
  ${PROJECT_SOURCE_DIR}/docs/names_screen.png ${PROJECT_SOURCE_DIR}/docs/meetles_as.png
  DESTINATION ${docdir})

# The page opens from the folder (file://), so a teacher makes the settings lines in its
# panel without a terminal.
if(SCHROEFMAAT_WEB_PAGE)
  install(FILES ${SCHROEFMAAT_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/schroefmaat)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME schroefmaat)
set(CPACK_PACKAGE_VENDOR "The schroefmaat authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lessons on the micrometer screw gauge (in Dutch)")
# Debian's control file: lines of at most 80 characters, after the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Three lessons for pupils in technical education: naming the parts of the
micrometer screw gauge, reading it to 1/100 mm, and measuring a stepped shaft
against the teacher's reference sizes. The teacher's code and the reference
file are set in a settings file; schroefmaat --check shows what lesson 3 will
use. A Dutch guide for teachers is in /usr/share/doc/schroefmaat.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SCHROEFMAAT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
if(SCHROEFMAAT_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SCHROEFMAAT_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${packaging}/cpack_checks.cmake)
set(CPACK_SCHROEFMAAT_WEB_PAGE "${SCHROEFMAAT_WEB_PAGE}")
# The run-time libraries (SDL2, the C++ library) are found from the binary itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
