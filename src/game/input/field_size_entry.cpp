// Reading the two numbers typed into the field-size dialog.
#include "game/input/field_size_entry.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "game/lattice/cell_geometry.h"

namespace tarvell {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number's digits, blanks taken out, split at the decimal point.
struct NumberText {
  bool negative = false;
  std::string wholeDigits;
  std::string fractionDigits;
};

NumberText ScanNumber(std::string_view text) {
  NumberText number;
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    number.negative = text[pos] == '-';
    ++pos;
  }
  bool afterPoint = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsBlank(c)) continue;
    if (IsDigit(c)) {
      (afterPoint ? number.fractionDigits : number.wholeDigits) += c;
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else {
      break;
    }
  }
  return number;
}

std::optional<std::int16_t> RoundToInt16(double value) {
  // The rounding mode is left at its default, to nearest with halves to even.
  const double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
        rounded <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;  // also turns away infinity
  }
  return static_cast<std::int16_t>(rounded);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  const NumberText number = ScanNumber(text);
  if (number.wholeDigits.empty() && number.fractionDigits.empty()) return 0;
  // The leading zero gives from_chars a whole part even for ".5".
  std::string digits = "0" + number.wholeDigits;
  if (!number.fractionDigits.empty()) digits += "." + number.fractionDigits;
  double magnitude = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude,
                                      std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range either way: too many whole digits, or a fraction too small to tell from 0.
    const bool tooLarge = number.wholeDigits.find_first_not_of('0') != std::string::npos;
    magnitude = tooLarge ? std::numeric_limits<double>::infinity() : 0;
  }
  return number.negative ? -magnitude : magnitude;
}

std::optional<FieldSize> ConfirmFieldSize(std::string_view widthText, std::string_view heightText) {
  const double x = LeadingNumber(widthText);
  const double y = LeadingNumber(heightText);
  if (!(x * y != 0 && x <= kMaxFieldSize && y <= kMaxFieldSize)) return std::nullopt;
  const auto width = RoundToInt16(x);
  const auto height = RoundToInt16(y);
  if (!width || !height) return std::nullopt;
  return FieldSize{*width, *height};
}

}  // namespace tarvell
