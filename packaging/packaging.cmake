# Installs the desktop entry and the icon where desktop menus look for them, and lets CPack
# turn everything installed into a Debian package (cpack -G DEB in the build folder).
include(GNUInstallDirs)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/schroefmaat.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/schroefmaat.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME schroefmaat)
set(CPACK_PACKAGE_VENDOR "schroefmaat project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lessons on the micrometer screw gauge (in Dutch)")
set(CPACK_PACKAGE_DESCRIPTION
  "Three lessons for pupils in technical education: naming the parts of the micrometer screw gauge, reading it to 1/100 mm, and measuring a stepped shaft against the teacher's reference sizes.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "schroefmaat project <schroefmaat@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The run-time libraries (SDL2, libpng, the C++ library) are found from the binary itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
