// How a fuzz target reports a broken property: it says which and aborts, so that libFuzzer keeps
// the input as a finding and a corpus replay fails on it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarvell::fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

// The message is built only once the property is broken, as most calls hold.
template <typename Describe>
void Require(bool holds, Describe describe) {
  if (!holds) Fail(describe());
}

}  // namespace tarvell::fuzz
