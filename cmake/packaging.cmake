# The Debian package that `cpack -G DEB` builds from the install rules.
set(CPACK_PACKAGE_NAME tarvell)
set(CPACK_PACKAGE_VENDOR "The Tarvell developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dots and boxes against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-window game of dots and boxes: one human against the computer, in Russian.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tarvell developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links. Qt loads at run time what no linker
# entry shows: the platform plugin, the SVG plugin that draws the icon, and Qt's own Russian
# texts; those packages are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n")

include(CPack)
