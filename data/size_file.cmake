# The installed game's size file: tarvell.ini in the system's configuration folder, holding the
# default 5,5, where an administrator edits it and dpkg keeps it as a configuration file; beside
# the program a link to it, since the game reads the size file in its own folder. The folder is
# worked out when installing, so that a package's /usr and `cmake --install --prefix` each get
# their own: /etc for the prefix /usr, as GNUInstallDirs has it, and <prefix>/etc otherwise.
install(CODE "set(tarvell_size_file \"${CMAKE_CURRENT_SOURCE_DIR}/tarvell.ini\")
              set(tarvell_games \"${TARVELL_INSTALL_GAMESDIR}\")")
install(CODE [[
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(configuration /etc)
  else()
    set(configuration "${CMAKE_INSTALL_PREFIX}/etc")
  endif()
  # file(INSTALL) puts DESTDIR before the destination itself; CREATE_LINK does not.
  file(INSTALL "${tarvell_size_file}" DESTINATION "${configuration}")
  set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${tarvell_games}/tarvell.ini")
  message(STATUS "Installing: ${link} -> ${configuration}/tarvell.ini")
  file(CREATE_LINK "${configuration}/tarvell.ini" "${link}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
]])
