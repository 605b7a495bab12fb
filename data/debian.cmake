# What Debian asks of every package besides the program: the manual page, the changelog and the
# copyright file in its machine-readable form.
find_program(TARVELL_GZIP gzip REQUIRED)

# Compressed as Debian compresses documentation: best compression, no name or time stored, so
# that the same source gives the same bytes.
function(tarvell_gzip source output)
  get_filename_component(name ${output} NAME_WLE)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${TARVELL_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
endfunction()

# The game's page, and one for its size file, which sits beside the program as a command would.
configure_file(tarvell.6.in ${CMAKE_CURRENT_BINARY_DIR}/man/tarvell.6 @ONLY)
configure_file(tarvell.ini.5.in ${CMAKE_CURRENT_BINARY_DIR}/man/tarvell.ini.5 @ONLY)
tarvell_gzip(${CMAKE_CURRENT_BINARY_DIR}/man/tarvell.6 ${CMAKE_CURRENT_BINARY_DIR}/tarvell.6.gz)
tarvell_gzip(${CMAKE_CURRENT_BINARY_DIR}/man/tarvell.ini.5
             ${CMAKE_CURRENT_BINARY_DIR}/tarvell.ini.5.gz)
tarvell_gzip(${CMAKE_CURRENT_SOURCE_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_target(tarvell_debian_docs ALL
                  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/tarvell.6.gz
                          ${CMAKE_CURRENT_BINARY_DIR}/tarvell.ini.5.gz
                          ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvell.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvell.ini.5.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)

# The notice and the licence come from LICENSE, so the two never differ.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n+(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) ...\" followed by the licence")
endif()
set(TARVELL_COPYRIGHT "${CMAKE_MATCH_1}")
# The licence as the field's continuation lines: each one indented, an empty one as " .".
string(REPLACE "\n\n" "\n.\n" TARVELL_LICENSE_TEXT " ${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " TARVELL_LICENSE_TEXT "${TARVELL_LICENSE_TEXT}")
configure_file(copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvell)
