# The Debian package that `cpack -G DEB` builds from the install rules.
set(CPACK_PACKAGE_NAME tarvell)
set(CPACK_PACKAGE_VENDOR "The Tarvell developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dots and boxes against the computer")
# Debian shows each line as it stands, so none is longer than 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Tarvell is the game of dots and boxes for one player against the computer,"
       "in a single window with Russian texts. In one move a player draws one side"
       "of any cell; whoever closes the fourth side of a cell takes it and moves"
       "again. When every cell is taken, whoever holds more cells wins."
       ""
       "The field is 5 by 5 cells unless the size file or the field-size dialog"
       "gives another size, up to 30 by 30.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TARVELL_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links. Qt loads at run time what no linker
# entry shows: the platform plugin, the SVG plugin that draws the icon, and Qt's own Russian
# texts; those packages are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n")

# The size file in /etc (data/size_file.cmake) is a configuration file: dpkg keeps what an
# administrator writes there across upgrades, and removes it when the package is purged.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles "/etc/tarvell.ini\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
