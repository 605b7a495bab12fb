# AddressSanitizer and UBSan for every target of the sanitizer build (TARVELL_SANITIZE) and of
# the fuzz build (TARVELL_FUZZ), written once for both. Included before any target is made.
if(NOT TARVELL_SANITIZE AND NOT TARVELL_FUZZ)
  return()
endif()
# A report must stop the run: the test fails, and libFuzzer keeps the input as a finding.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
# The assertions stay on, so that a broken precondition stops the run there.
add_compile_options(-UNDEBUG)
# GCC's flow analysis of instrumented code reports variables inside the standard library
# (std::regex, std::function) as maybe uninitialized; the plain build still checks this.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-maybe-uninitialized)
endif()
