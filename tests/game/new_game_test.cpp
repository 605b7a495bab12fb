// The start of a game: the size it settles on, the board units, the reset and the first drawing.
#include "game/new_game.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/input/size_file.h"
#include "support/recording_toolkit.h"
#include "support/temp_folder.h"

namespace tarvell {
namespace {

// Starts games on a real temporary folder and a toolkit that records its calls, then checks the
// field's size and the calls made. A test prepares the field or the size file, calls Start and
// looks at the result. The field lives through the whole test, so a second Start stands for the
// next game and sees the size the first one left.
class NewGameTest : public ::testing::Test {
 protected:
  NewGameTest() { toolkit_.SetProgramFolder(folder_.path().string()); }

  void WriteSizeFile(const std::string& content) {
    // The stream is a temporary that replaces old content and closes at the end of the statement,
    // so the file is complete before Start reads it.
    std::ofstream(folder_.path() / kSizeFileName) << content;
  }
  void RemoveSizeFile() { std::filesystem::remove(folder_.path() / kSizeFileName); }
  void Start() { StartNewGame(field_, toolkit_, toolkit_.ProgramFolder()); }
  void ExpectSize(int width, int height) {
    EXPECT_EQ(field_.FieldWidth(), width);
    EXPECT_EQ(field_.FieldHeight(), height);
  }

  testing::TempFolder folder_;
  testing::RecordingToolkit toolkit_;
  PlayField field_;
};

TEST_F(NewGameTest, WithoutSizeFileTheFirstGameIsFiveByFive) {
  Start();
  ExpectSize(5, 5);
  // The last two numbers are ten units for each cell plus five: 5 * 10 + 5 = 55.
  EXPECT_EQ(toolkit_.CallsStartingWith("scale"), std::vector<std::string>{"scale 8 8 55 55"});
}

TEST_F(NewGameTest, TheSizeFileSetsTheFirstGameAndTheBoardUnits) {
  WriteSizeFile("7,5");
  Start();
  ExpectSize(7, 5);
  EXPECT_EQ(toolkit_.CallsStartingWith("scale"), std::vector<std::string>{"scale 8 8 75 55"});
}

TEST_F(NewGameTest, TheSizeFileIsReadOnlyWhileASizeIsNotPositive) {
  WriteSizeFile("7,5");
  Start();
  WriteSizeFile("9,9");
  // The field still holds 7 by 5, a playable size, so neither the new content nor, further down,
  // the missing file changes it.
  Start();
  ExpectSize(7, 5);
  RemoveSizeFile();
  Start();
  ExpectSize(7, 5);
}

struct SizeCase {
  int width;
  int height;
};

// NewGameTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UnplayableSizeTest : public NewGameTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(UnplayableSizeTest, FallsBackToTheSizeFileOrTheDefaultForBothSizes) {
  const auto [w, h] = GetParam();
  field_.SetFieldSize(static_cast<std::int16_t>(w), static_cast<std::int16_t>(h));
  Start();
  ExpectSize(5, 5);

  WriteSizeFile("3\n4");
  // The first Start left a playable 5 by 5, so the bad size must be set again or the file would
  // not be consulted.
  field_.SetFieldSize(static_cast<std::int16_t>(w), static_cast<std::int16_t>(h));
  Start();
  ExpectSize(3, 4);
}

INSTANTIATE_TEST_SUITE_P(Sizes, UnplayableSizeTest,
                         ::testing::Values(SizeCase{0, 0}, SizeCase{8, 0}, SizeCase{0, 8},
                                           SizeCase{-3, 7}, SizeCase{7, -32768},
                                           SizeCase{31, 5}, SizeCase{5, 32767}),
                         [](const auto& info) {
                           // Test names may not contain a minus sign, so -3 by 7 becomes Minus3x7.
                           const auto name = [](int v) {
                             return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v);
                           };
                           return name(info.param.width) + "x" + name(info.param.height);
                         });

TEST_F(NewGameTest, AChosenSizeIsKeptByLaterGames) {
  WriteSizeFile("7,5");
  field_.SetFieldSize(12, 8);
  Start();
  Start();
  ExpectSize(12, 8);
}

TEST_F(NewGameTest, ClearsFirstThenScalesThenDrawsTheResetBoard) {
  field_.SetFieldSize(2, 1);
  // Position (3, 2) is the one inner side of a 2 by 1 field. The reset must empty it, which shows
  // below as the two grey lines.
  field_(3, 2) = kDrawn;  // a side of the game before
  field_.SetCellCode(1, 1, kHumanCell);
  Start();
  const std::vector<std::string> expected = {
      "clear",
      "scale 8 8 25 15",
      "begin redraw",
      // the inner side, grey, once from each cell
      "line 20 10 20 20 C0C0C0",
      "line 20 10 20 20 C0C0C0",
      // cell (1, 1): left, top, bottom
      "line 10 10 10 20 000000",
      "line 10 10 20 10 000000",
      "line 10 20 20 20 000000",
      // cell (2, 1): right, top, bottom
      "line 30 10 30 20 000000",
      "line 20 10 30 10 000000",
      "line 20 20 30 20 000000",
      "pen 2",
      "pen 1",
      "end redraw",
  };
  EXPECT_EQ(toolkit_.calls(), expected);
}

TEST_F(NewGameTest, ASmallerFieldLeavesTheLargerFieldsPositionsAsTheyWere) {
  field_.SetFieldSize(6, 6);
  Start();
  // This has to follow Start, whose reset would wipe cell (5, 5) while it still lies inside the 6
  // by 6 field.
  field_.MarkAll(5, 5);
  field_.SetCellCode(5, 5, kComputerCell);
  field_.SetFieldSize(2, 2);
  Start();
  EXPECT_EQ(field_.CellCode(5, 5), kComputerCell);
  for (const LatticePos p : field_.Positions()) {
    EXPECT_EQ(field_(p), OnBorder(p, 2, 2) ? kDrawn : kEmpty) << p.i << "," << p.j;
  }
}

}  // namespace
}  // namespace tarvell
