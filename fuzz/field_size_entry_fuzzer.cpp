// Fuzzes the field-size dialog's rule on any two texts, invalid UTF-8 and very long ones
// included: the leading numbers and the outcome are those of a slow, plain reading.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "game/input/field_size_entry.h"
#include "game/lattice/cell_geometry.h"

namespace tarvell::fuzz {
namespace {

// The leading number read plainly: take every blank out, then an optional sign, digits, and one
// full stop with more digits; the C library converts what is left. The fuzzer never sets a
// locale, so strtod reads a full stop as the decimal point.
double PlainLeadingNumber(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') kept += c;
  }
  std::string number;
  std::size_t at = 0;
  const auto take = [&](auto accepts) {
    while (at < kept.size() && accepts(kept[at])) number += kept[at++];
  };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (at < kept.size() && (kept[at] == '+' || kept[at] == '-')) number += kept[at++];
  take(isDigit);
  if (at < kept.size() && kept[at] == '.') number += kept[at++];
  take(isDigit);
  if (number.find_first_of("0123456789") == std::string::npos) return 0;
  // Too large gives plus or minus HUGE_VAL, infinity for a double; too small gives 0.
  return std::strtod(number.c_str(), nullptr);
}

// To the nearest whole number, a half to the even one, worked out by hand; nothing below 16 bits.
// Called only on values at most 30, so only the lower bound needs a test.
std::optional<std::int16_t> PlainRound(double value) {
  if (!(value >= -32768.5)) return std::nullopt;
  const double below = std::floor(value);
  const double fraction = value - below;  // exact for values of this size
  const bool belowIsEven = std::fmod(below, 2) == 0;
  const double rounded =
      fraction > 0.5 || (fraction == 0.5 && !belowIsEven) ? below + 1 : below;
  return static_cast<std::int16_t>(rounded);
}

std::optional<FieldSize> PlainConfirm(double x, double y) {
  if (!(x * y != 0 && x <= kMaxFieldSize && y <= kMaxFieldSize)) return std::nullopt;
  const auto width = PlainRound(x);
  const auto height = PlainRound(y);
  if (!width || !height) return std::nullopt;
  return FieldSize{*width, *height};
}

std::string Describe(const std::optional<FieldSize>& size) {
  if (!size) return "refused";
  return std::to_string(size->width) + " by " + std::to_string(size->height);
}

void CheckLeadingNumber(std::string_view text) {
  const double number = LeadingNumber(text);
  const double plain = PlainLeadingNumber(text);
  // Bit for bit: a sign on zero included.
  Require(std::bit_cast<std::uint64_t>(number) == std::bit_cast<std::uint64_t>(plain), [&] {
    return "leading number " + std::to_string(number) + ", plainly " + std::to_string(plain);
  });
}

}  // namespace
}  // namespace tarvell::fuzz

// The two texts are the bytes before and after the first zero byte; without one, both boxes
// hold all of the bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvell;
  using namespace tarvell::fuzz;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\0');
  const std::string_view widthText = bytes.substr(0, split);
  const std::string_view heightText =
      split == std::string_view::npos ? bytes : bytes.substr(split + 1);

  CheckLeadingNumber(widthText);
  CheckLeadingNumber(heightText);
  const auto confirmed = ConfirmFieldSize(widthText, heightText);
  const auto plain = PlainConfirm(PlainLeadingNumber(widthText), PlainLeadingNumber(heightText));
  Require(confirmed == plain, [&] {
    return "the dialog's rule gives " + Describe(confirmed) + ", plainly " + Describe(plain);
  });
  // The boxes are read alike: swapped texts give the swapped size.
  // NOLINTNEXTLINE(readability-suspicious-call-argument): swapped on purpose
  const auto swapped = ConfirmFieldSize(heightText, widthText);
  const auto unswapped =
      swapped ? std::optional<FieldSize>(FieldSize{swapped->height, swapped->width}) : swapped;
  Require(unswapped == confirmed, [&] {
    return "swapped texts give " + Describe(swapped) + ", not the swap of " + Describe(confirmed);
  });
  return 0;
}
