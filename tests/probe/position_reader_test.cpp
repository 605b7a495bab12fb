// The probe's reader: what it accepts, and the line it names for everything it refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "position_reader.h"

namespace tarvell::probe {
namespace {

// A fresh 2 by 2 field, line by line.
const std::string kFresh2x2 = "2 2\n11111\n10001\n10001\n10001\n11111\n";

// Everything drawn on a 2 by 2 field, (1, 1) the human's and (2, 2) the computer's.
const std::string kClosed2x2 = "2 2\n11111\n13101\n11011\n10121\n11111\n";

// Reading stops at the first empty optional from `Next()`, which is how the reader reports the end
// of the input. A `PositionError` is not caught here, so an input refused by mistake fails the
// test that called this.
std::vector<PlayField> ReadAll(const std::string& text) {
  std::istringstream in(text);
  PositionReader reader(in);
  std::vector<PlayField> fields;
  while (auto field = reader.Next()) fields.push_back(*field);
  return fields;
}

// `sizes` holds one width and height for each position expected, in reading order. An empty list
// means that the input must end without giving a position.
struct GoodInput {
  const char* name;
  std::string text;
  std::vector<std::pair<int, int>> sizes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. A failing case then prints its short name in place of the whole struct.
void PrintTo(const GoodInput& c, std::ostream* os) { *os << c.name; }

class GoodInputs : public ::testing::TestWithParam<GoodInput> {};

TEST_P(GoodInputs, AreReadPositionByPosition) {
  const auto fields = ReadAll(GetParam().text);
  // A fatal check, because the loop below indexes `sizes` with the count of `fields`.
  ASSERT_EQ(fields.size(), GetParam().sizes.size());
  for (std::size_t n = 0; n < fields.size(); ++n) {
    EXPECT_EQ(fields[n].FieldWidth(), GetParam().sizes[n].first);
    EXPECT_EQ(fields[n].FieldHeight(), GetParam().sizes[n].second);
  }
}

// The width comes first: "1 3" needs rows of 2 * 1 + 1 = 3 characters and 2 * 3 + 1 = 7 rows, so a
// reader that swapped the two would fail on OneByThree. The case names become parts of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodInputs,
    ::testing::Values(
        GoodInput{"Empty", "", {}},
        GoodInput{"OnlyBlankLines", "\n  \n\t\n", {}},
        GoodInput{"OneFresh", kFresh2x2, {{2, 2}}},
        GoodInput{"BlankLinesAround", "\n\n" + kFresh2x2 + "\n \n" + kClosed2x2 + "\n", {{2, 2}, {2, 2}}},
        GoodInput{"NoFinalLineBreak", kFresh2x2.substr(0, kFresh2x2.size() - 1), {{2, 2}}},
        GoodInput{"WindowsLineBreaks", "1 1\r\n111\r\n101\r\n111\r\n", {{1, 1}}},
        GoodInput{"SpacesInTheSizeLine", "  1\t 1 \n111\n101\n111\n", {{1, 1}}},
        GoodInput{"LeadingZeros", "01 001\n111\n101\n111\n", {{1, 1}}},
        GoodInput{"ClosedUntakenCell", "1 1\n111\n101\n111\n", {{1, 1}}},
        GoodInput{"OneByThree", "1 3\n111\n101\n101\n101\n111\n101\n111\n", {{1, 3}}},
        GoodInput{"Largest", "30 30\n" + std::string(61, '1') + "\n" + [] {
          // The 59 inner rows of a 61 by 61 lattice, with only the two border columns drawn; the
          // full first and last rows are joined on outside the lambda.
          std::string rows;
          for (int j = 2; j <= 60; ++j) {
            for (int i = 1; i <= 61; ++i) rows += (i == 1 || i == 61) ? '1' : '0';
            rows += '\n';
          }
          return rows;
        }() + std::string(61, '1') + "\n", {{30, 30}}}),
    [](const ::testing::TestParamInfo<GoodInput>& info) { return info.param.name; });

// The centre of cell (xc, yc) is character 2 * xc of lattice row 2 * yc: the 3 in "13101" belongs
// to (1, 1), the 2 in "10121" to (2, 2). Cell (2, 1) has all four sides drawn and still must come
// back untaken.
TEST(GoodInput, KeepsEveryValue) {
  const auto fields = ReadAll(kClosed2x2);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].CellCode(1, 1), kHumanCell);
  EXPECT_EQ(fields[0].CellCode(2, 1), kEmpty);
  EXPECT_EQ(fields[0].CellCode(2, 2), kComputerCell);
  EXPECT_EQ(fields[0].GetMarks(2, 1), 4);
}

struct BadInput {
  const char* name;
  std::string text;
  // Counted from 1 over the whole input, blank lines and earlier positions included. When the
  // input ends too soon it is the line after the last one: "3 3" alone gives 2.
  int line;
  std::string says;  // part of the message
  int readFirst;     // positions read before the error
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, AreRefusedNamingTheLine) {
  std::istringstream in(GetParam().text);
  PositionReader reader(in);
  // These calls stand outside the `try`, so an error that comes before the expected position fails
  // the test.
  for (int n = 0; n < GetParam().readFirst; ++n) ASSERT_TRUE(reader.Next().has_value());
  try {
    reader.Next();
    // Also reached when `Next()` returns an empty optional, so quietly ending counts as accepting
    // the input.
    FAIL() << "accepted";
  } catch (const PositionError& error) {
    EXPECT_EQ(error.line(), GetParam().line) << error.what();
    EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
  }
}

// The fresh 2 by 2 field with line n (1 = the size line) replaced.
std::string Fresh2x2With(int n, const std::string& line) {
  std::istringstream in(kFresh2x2);
  std::string text;
  int number = 0;
  for (std::string original; std::getline(in, original);) {
    text += (++number == n ? line : original) + "\n";
  }
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputs,
    ::testing::Values(
        BadInput{"OneNumber", "5\n", 1, "width and height", 0},
        BadInput{"ThreeNumbers", "5 5 5\n", 1, "width and height", 0},
        BadInput{"Negative", "-1 3\n", 1, "from 1 to 30", 0},
        BadInput{"Letters", "a b\n", 1, "from 1 to 30", 0},
        BadInput{"Plus", "+2 2\n", 1, "from 1 to 30", 0},
        BadInput{"Fraction", "2.5 2\n", 1, "from 1 to 30", 0},
        BadInput{"Zero", "0 5\n", 1, "from 1 to 30", 0},
        BadInput{"TooWide", "31 5\n", 1, "from 1 to 30", 0},
        BadInput{"Huge", "99999999999999999999 5\n", 1, "from 1 to 30", 0},
        BadInput{"LatticeRowForSize", "11111\n", 1, "width and height", 0},
        BadInput{"ShortRow", Fresh2x2With(3, "1000"), 3, "expected 5 characters, found 4", 0},
        BadInput{"LongRow", Fresh2x2With(3, "100011"), 3, "found 6", 0},
        BadInput{"VeryLongRow", Fresh2x2With(2, std::string(100000, '1')), 2, "found more", 0},
        BadInput{"VeryLongSizeLine", "2 2" + std::string(100000, ' ') + "\n", 1, "width and height", 0},
        BadInput{"VeryLongBlankLine", std::string(100000, ' ') + "\n" + kFresh2x2, 1,
                 "width and height", 0},
        BadInput{"BlankRow", Fresh2x2With(4, ""), 4, "found 0", 0},
        BadInput{"OtherCharacter", Fresh2x2With(3, "10x01"), 3, "character 3", 0},
        BadInput{"DigitFour", Fresh2x2With(3, "10401"), 3, "character 3", 0},
        BadInput{"BorderSideEmpty", Fresh2x2With(3, "00001"), 3, "border position (1, 2)", 0},
        BadInput{"BorderDotEmpty", Fresh2x2With(2, "11110"), 2, "border position (5, 1)", 0},
        BadInput{"BorderCellCode", Fresh2x2With(6, "11311"), 6, "border position (3, 5)", 0},
        BadInput{"InnerDotDrawn", Fresh2x2With(4, "10101"), 4, "inner dot (3, 3)", 0},
        BadInput{"SideTwo", Fresh2x2With(3, "10201"), 3, "side (3, 2)", 0},
        BadInput{"CentreOne", Fresh2x2With(3, "11001"), 3, "cell centre (2, 2)", 0},
        BadInput{"TakenCellOpen", Fresh2x2With(5, "13001"), 5, "cell (1, 2) is taken", 0},
        BadInput{"MissingLastRow", kFresh2x2.substr(0, kFresh2x2.size() - 6), 6, "ends after 4 of its 5", 0},
        BadInput{"OnlySizeLine", "3 3\n", 2, "ends after 0 of its 7", 0},
        BadInput{"BadSecondPosition", kFresh2x2 + "\n" + "2 2\n11111\n", 10, "ends after 1", 1},
        BadInput{"GarbageAfterPosition", kFresh2x2 + "done\n", 7, "width and height", 1}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvell::probe
