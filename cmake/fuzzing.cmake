# The fuzz build: clang's libFuzzer with AddressSanitizer and UBSan (cmake/sanitizers.cmake), in
# a build folder of its own (scripts/fuzz.sh); fuzz/ gives the code under test the fuzzer's
# coverage hooks, and links the fuzz targets with the fuzzer itself.
if(NOT TARVELL_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TARVELL_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
if(TARVELL_SANITIZE)
  message(FATAL_ERROR "TARVELL_FUZZ has the sanitizers already: leave TARVELL_SANITIZE off")
endif()
