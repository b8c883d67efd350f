# Read by cpack before it installs anything: a package needs a maintainer and the web page,
# and the setting to name is this build's own, not CPack's.
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  message(FATAL_ERROR "A package needs a maintainer: configure the build again with "
    "-DSCHROEFMAAT_MAINTAINER=\"Name <address>\" (see packaging/README.md).")
endif()
if(NOT CPACK_SCHROEFMAAT_WEB_PAGE)
  message(FATAL_ERROR "A package needs the single-file web page: build it (see "
    "docs/schools/web_page.md) and configure again with -DSCHROEFMAAT_WEB_PAGE=build-web/single/schroefmaat.html.")
endif()
