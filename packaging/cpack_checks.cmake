# Read by cpack before it installs anything: a package needs a maintainer, and the setting to
# name is this build's own, not CPack's.
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  message(FATAL_ERROR "A package needs a maintainer: configure the build again with "
    "-DSCHROEFMAAT_MAINTAINER=\"Name <address>\" (see packaging/README.md).")
endif()
