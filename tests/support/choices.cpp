// Where a driver of random events takes its choices from: a seeded generator or a fuzzer's bytes.
#include "support/choices.h"

#include <bit>

namespace tarvell::testing {

int SeededChoices::Below(int n) {
  return static_cast<int>(random_() % static_cast<std::uint64_t>(n));
}

float SeededChoices::AnyFloat() {
  return std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
}

int ByteChoices::Below(int n) {
  int value = Byte();
  if (n > 256) value = value << 8 | Byte();
  return value % n;
}

float ByteChoices::AnyFloat() {
  std::uint32_t bits = 0;
  for (int n = 0; n < 4; ++n) bits = bits << 8 | Byte();
  return std::bit_cast<float>(bits);
}

}  // namespace tarvell::testing
