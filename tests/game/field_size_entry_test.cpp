// The field-size dialog's rule on its two texts: what is read, what is accepted, how it rounds.
#include "game/input/field_size_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarvell {

// How a failing row shows its size.
void PrintTo(const FieldSize& size, std::ostream* out) {
  *out << size.width << " by " << size.height;
}

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct LeadingNumberCase {
  std::string text;
  double expected;
};

TEST(LeadingNumber, ReadsSignDigitsAndFullStopUpToTheFirstOtherCharacter) {
  const std::vector<LeadingNumberCase> cases = {
      {"12abc", 12},
      {"2,5", 2},  // only a full stop is a decimal point, whatever the locale
      {"2.5", 2.5},
      {"0.1", 0.1},
      {"1.2.3", 1.2},
      {".5", 0.5},
      {"5.", 5},
      {"+7", 7},
      {"-3", -3},
      {" - 2 . 5", -2.5},  // blanks are skipped wherever they stand
      {"1 2", 12},
      {"1\t0\n5", 105},
      {"--3", 0},
      {"5-3", 5},
      {"1e3", 1},  // no exponent
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"  ", 0},
      {"\xC2\xA0" "5", 0},  // a no-break space is not a blank
      {"\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C", 0},  // a Cyrillic word
      {std::string(400, '9'), kInfinity},
      // Long texts are built by appending, here and below: GCC 12 at -O3 takes the insert that
      // "literal" + string makes for an overlapping copy and warns.
      {std::string("-").append(400, '9'), -kInfinity},
      {std::string(100000, '1'), kInfinity},
      {std::string("0.").append(100000, '0').append("7"), 0},
      {std::string("5").append(100000, 'x'), 5},
      {std::string("3").append(100000, ' ').append("4"), 34},
      {std::string(100000, '0') + "29", 29},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text.substr(0, 40) + "\" of " + std::to_string(c.text.size()) +
                 " characters");
    EXPECT_EQ(LeadingNumber(c.text), c.expected);
  }
}

struct ConfirmCase {
  std::string width;
  std::string height;
  std::optional<FieldSize> expected;
};

std::optional<FieldSize> Size(std::int16_t width, std::int16_t height) {
  return FieldSize{width, height};
}

TEST(ConfirmFieldSize, AcceptsNonZeroProductUpToThirtyAndRoundsHalfToEven) {
  const std::vector<ConfirmCase> cases = {
      {"5", "5", Size(5, 5)},
      {"30", "30", Size(30, 30)},
      {"1", "1", Size(1, 1)},
      {"12abc", "5", Size(12, 5)},
      {"2,5", "7", Size(2, 7)},
      {"29.5", "5", Size(30, 5)},
      {"2.5", "3.5", Size(2, 4)},
      {"0.5", "1.5", Size(0, 2)},
      {"30.4", "5", std::nullopt},  // compared before rounding
      {"30.5", "5", std::nullopt},
      {"5", "30.5", std::nullopt},
      {"31", "5", std::nullopt},
      {"5", "31", std::nullopt},
      // Below 1 is accepted here; the new game then falls back to its default size.
      {"-3", "7", Size(-3, 7)},
      {"0.4", "5", Size(0, 5)},
      {"-0.4", "5", Size(0, 5)},
      {".5", "4", Size(0, 4)},
      {"- 3", "7", Size(-3, 7)},
      // A product of 0 is refused.
      {"0", "5", std::nullopt},
      {"5", "0", std::nullopt},
      {"-0", "5", std::nullopt},
      {"", "5", std::nullopt},
      {"5", "", std::nullopt},
      {"abc", "5", std::nullopt},
      {"", "", std::nullopt},
      {"1 2", "1\t5", Size(12, 15)},
      // Beyond 16 bits, or beyond a double.
      {"-40000", "5", std::nullopt},
      {"-32768.4", "5", Size(-32768, 5)},
      {"-32768.5", "5", Size(-32768, 5)},
      {"-32768.6", "5", std::nullopt},
      {"5", "-99999999999999999999", std::nullopt},
      {std::string(400, '9'), "5", std::nullopt},
      {std::string("-").append(400, '9'), "5", std::nullopt},
      {std::string("-").append(400, '9'), "0", std::nullopt},
      {std::string(100000, '7'), "5", std::nullopt},
      {"5", std::string("0.").append(100000, '0').append("1"), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("width \"" + c.width.substr(0, 40) + "\", height \"" + c.height.substr(0, 40) +
                 "\"");
    const auto size = ConfirmFieldSize(c.width, c.height);
    EXPECT_EQ(size, c.expected);
  }
}

}  // namespace
}  // namespace tarvell
