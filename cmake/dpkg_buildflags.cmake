# Builds with the compiler and linker flags that Debian builds its packages with, so that the
# package's program is hardened as a Debian user expects.
option(TARVELL_DPKG_BUILDFLAGS "Build with the flags dpkg-buildflags gives, every hardening on" OFF)
if(NOT TARVELL_DPKG_BUILDFLAGS)
  return()
endif()

find_program(TARVELL_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags REQUIRED)
# A packager's own choice stands; otherwise every hardening feature, immediate binding included.
if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  set(ENV{DEB_BUILD_MAINT_OPTIONS} hardening=+all)
endif()

function(tarvell_dpkg_buildflags kind out)
  # From the source folder, so that the file-prefix map makes the paths in the program relative.
  execute_process(COMMAND ${TARVELL_DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

tarvell_dpkg_buildflags(CPPFLAGS cppflags)
tarvell_dpkg_buildflags(CXXFLAGS cxxflags)
tarvell_dpkg_buildflags(LDFLAGS ldflags)
# Newer dpkg gives these two on amd64 by default; Debian 12's does not know them yet.
foreach(flag -fstack-clash-protection -fcf-protection)
  if(NOT flag IN_LIST cxxflags)
    list(APPEND cxxflags ${flag})
  endif()
endforeach()
message(STATUS "dpkg-buildflags: ${cppflags} ${cxxflags} | ${ldflags}")
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
