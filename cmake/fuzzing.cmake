# The fuzz build: clang's libFuzzer with AddressSanitizer and UBSan, in a build folder of its own
# (scripts/fuzz.sh). Included before any target is made, so that every target gets the
# sanitizers; fuzz/ gives the code under test the fuzzer's coverage hooks, and links the fuzz
# targets with the fuzzer itself.
if(NOT TARVELL_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TARVELL_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
if(TARVELL_SANITIZE)
  message(FATAL_ERROR "TARVELL_FUZZ brings its own sanitizers: leave TARVELL_SANITIZE off")
endif()
# A sanitizer report must stop the run, so that libFuzzer keeps the input as a finding.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
# The assertions stay on, so that a broken precondition is a finding too.
add_compile_options(-UNDEBUG)
