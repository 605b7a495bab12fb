// Reading the size file: what every kind of content gives.
#include "game/input/size_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace tarvell {
namespace {

struct SizeFileCase {
  const char* name;
  std::string content;
  std::optional<FieldSize> expected;
};

void PrintTo(const SizeFileCase& c, std::ostream* out) { *out << c.name; }

class ParseSizeFileTest : public ::testing::TestWithParam<SizeFileCase> {};

TEST_P(ParseSizeFileTest, GivesTheSizeOnlyForTwoWholeNumbersFromOneToThirty) {
  EXPECT_EQ(ParseSizeFile(GetParam().content), GetParam().expected);
}

constexpr FieldSize Size(int w, int h) {
  return {static_cast<std::int16_t>(w), static_cast<std::int16_t>(h)};
}

INSTANTIATE_TEST_SUITE_P(
    Contents, ParseSizeFileTest,
    ::testing::Values(
        SizeFileCase{"Comma", "7,5", Size(7, 5)},
        SizeFileCase{"LineBreak", "7\n5\n", Size(7, 5)},
        SizeFileCase{"WindowsLineBreak", "7\r\n5\r\n", Size(7, 5)},
        SizeFileCase{"Blanks", "  7   5", Size(7, 5)},
        SizeFileCase{"BlanksAroundComma", " 7 , 5 ", Size(7, 5)},
        SizeFileCase{"Tab", "7\t5", Size(7, 5)},
        SizeFileCase{"Limits", "1,30", Size(1, 30)},
        SizeFileCase{"LeadingZeros", "007,05", Size(7, 5)},
        SizeFileCase{"RestNotRead", "7,5,9 and more", Size(7, 5)},
        SizeFileCase{"TextAfterSecondNumber", "7,5abc", Size(7, 5)},
        SizeFileCase{"Empty", "", std::nullopt},
        SizeFileCase{"OnlyBlanks", " \n\n ", std::nullopt},
        SizeFileCase{"OneNumber", "7", std::nullopt},
        SizeFileCase{"OneNumberAndComma", "7,", std::nullopt},
        SizeFileCase{"TwoCommas", "7,,5", std::nullopt},
        SizeFileCase{"Text", "width=7 height=5", std::nullopt},
        SizeFileCase{"IniSection", "[size]\n7,5", std::nullopt},
        SizeFileCase{"Fraction", "7.5,5", std::nullopt},
        SizeFileCase{"SecondFraction", "7,5.0", std::nullopt},
        SizeFileCase{"Zero", "0,5", std::nullopt},
        SizeFileCase{"SecondZero", "5,0", std::nullopt},
        SizeFileCase{"Negative", "-7,5", std::nullopt},
        SizeFileCase{"Plus", "+7,5", std::nullopt},
        SizeFileCase{"BeyondLattice", "31,5", std::nullopt},
        SizeFileCase{"SecondBeyondLattice", "5,31", std::nullopt},
        SizeFileCase{"BeyondInt16", "40000,5", std::nullopt},
        SizeFileCase{"BeyondEveryInteger", "5," + std::string(400, '9'), std::nullopt},
        SizeFileCase{"LetterBetween", "7x5", std::nullopt},
        SizeFileCase{"Binary", std::string("\x00\xff\x07,\x05", 5), std::nullopt},
        SizeFileCase{"NulAfterNumber", std::string("7\0,5", 4), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class ReadSizeFileTest : public ::testing::Test {
 protected:
  void Write(const std::string& content) {
    std::ofstream(folder_.path() / kSizeFileName, std::ios::binary) << content;
  }
  std::optional<FieldSize> Read() { return ReadSizeFile(folder_.path().string()); }

  testing::TempFolder folder_;
};

TEST_F(ReadSizeFileTest, ReadsTheFileInTheFolder) {
  Write("12\n8\n");
  EXPECT_EQ(Read(), Size(12, 8));
}

TEST_F(ReadSizeFileTest, NoFileGivesNothing) { EXPECT_EQ(Read(), std::nullopt); }

TEST_F(ReadSizeFileTest, AFolderOfThatNameGivesNothing) {
  std::filesystem::create_directory(folder_.path() / kSizeFileName);
  EXPECT_EQ(Read(), std::nullopt);
}

TEST_F(ReadSizeFileTest, AnUnreadableFileGivesNothing) {
  Write("7,5");
  std::filesystem::permissions(folder_.path() / kSizeFileName, std::filesystem::perms::none);
  std::ifstream probe(folder_.path() / kSizeFileName);
  if (probe) GTEST_SKIP() << "running as a user who can read any file";
  EXPECT_EQ(Read(), std::nullopt);
}

TEST_F(ReadSizeFileTest, AHugeFileIsNotASizeFile) {
  Write("7,5\n" + std::string(1 << 20, ' '));
  EXPECT_EQ(Read(), std::nullopt);
}

TEST_F(ReadSizeFileTest, AMissingFolderGivesNothing) {
  EXPECT_EQ(ReadSizeFile((folder_.path() / "gone").string()), std::nullopt);
}

}  // namespace
}  // namespace tarvell
