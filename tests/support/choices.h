// Where a driver of random events takes its choices from: a seeded generator or a fuzzer's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace tarvell::testing {

class Choices {
 public:
  virtual ~Choices() = default;
  // A whole number from 0 to n - 1, for n from 1 to 65536.
  virtual int Below(int n) = 0;
  // Any 32 bits, read as a float: NaN, infinities and all.
  virtual float AnyFloat() = 0;

  // A number from `from` up to `to`, in 65536 steps.
  float Uniform(float from, float to) {
    return from + (to - from) * static_cast<float>(Below(1 << 16)) * 0x1.0p-16f;
  }
};

// The soak's choices: the same seed gives the same games.
class SeededChoices final : public Choices {
 public:
  explicit SeededChoices(std::uint64_t seed) : random_(seed) {}
  int Below(int n) override;
  float AnyFloat() override;

 private:
  std::mt19937_64 random_;
};

// The fuzzer's choices: its input read front to back, one byte for a choice among up to 256 and
// two for a larger one; past the end every byte reads as 0.
class ByteChoices final : public Choices {
 public:
  ByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const { return at_ >= size_; }
  int Below(int n) override;
  float AnyFloat() override;

 private:
  std::uint8_t Byte() { return Done() ? 0 : data_[at_++]; }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace tarvell::testing
