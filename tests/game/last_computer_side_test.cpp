// The computer's last side: which side it is, when it is forgotten, and how the board draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/board/board_geometry.h"
#include "game/board/hit_test.h"
#include "game/game.h"
#include "support/fresh_field.h"
#include "support/recording_toolkit.h"

namespace tarvell {
namespace {

std::string LineCall(Line line, const char* colour) {
  return "line " + std::to_string(line.x1) + " " + std::to_string(line.y1) + " " +
         std::to_string(line.x2) + " " + std::to_string(line.y2) + " " + colour;
}

class LastComputerSideTest : public ::testing::Test {
 protected:
  LastComputerSideTest() : game_(toolkit_, testing::FreshField(5, 5)) {}

  void Click(CellSide side) {
    const BoardPoint at = HitMiddle(side);
    game_.PointerDown(at.x, at.y);
  }
  // The side that the computer's last move drew, as the board's line in the colour given (as
  // the toolkit writes it, 0x00BBGGRR).
  std::string LastSideIn(const char* colour) const {
    return LineCall(SideLine(*game_.lastComputerSide()), colour);
  }
  int Count(const std::string& call) {
    return static_cast<int>(std::count(toolkit_.calls().begin(), toolkit_.calls().end(), call));
  }

  testing::RecordingToolkit toolkit_;
  Game game_;
};

TEST_F(LastComputerSideTest, IsTheComputersSideUntilTheHumanDrawsOrANewGameBegins) {
  EXPECT_FALSE(game_.lastComputerSide());
  const LatticeArray before = game_.playField().Values();
  Click({2, 3, Side::Left});
  ASSERT_TRUE(game_.lastComputerSide());
  const LatticePos computers = *game_.lastComputerSide();
  EXPECT_EQ(before(computers), kEmpty);
  EXPECT_EQ(game_.playField()(computers), kDrawn);
  EXPECT_NE(computers, SidePosition(2, 3, Side::Left));

  game_.PointerDown(25, 35);  // the middle of a cell draws nothing: the side stays the last
  EXPECT_EQ(game_.lastComputerSide(), computers);
  Click({4, 4, Side::Bottom});  // the human's side, and the computer's next one
  EXPECT_NE(game_.lastComputerSide(), computers);
  game_.NewGame();
  EXPECT_FALSE(game_.lastComputerSide());
}

TEST_F(LastComputerSideTest, AHumanCaptureForgetsItAndTheComputersCapturesDoNotCount) {
  // A 2 by 1 field has one inner side: the human's click on it takes both cells, so the computer
  // never moves in that game; the next game then starts without a last side.
  Game game(toolkit_, testing::FreshField(2, 1));
  game.PointerDown(19, 15);
  EXPECT_FALSE(game.lastComputerSide());
  EXPECT_EQ(toolkit_.messages().size(), 1U);
}

TEST_F(LastComputerSideTest, IsDrawnInItsOwnColourOverTheOtherSidesOnlyWhenAskedFor) {
  Click({2, 3, Side::Left});
  toolkit_.calls().clear();
  game_.Paint();
  EXPECT_EQ(Count(LastSideIn("0054A8")), 0) << "off: the board of today";

  toolkit_.calls().clear();
  game_.ShowLastComputerSide(true);
  EXPECT_EQ(Count(LastSideIn("0054A8")), 1);
  EXPECT_EQ(Count(LastSideIn("000000")), 0);
  // After every black side, before the marks: where it meets them, its colour shows.
  const auto& calls = toolkit_.calls();
  const auto marked = std::find(calls.begin(), calls.end(), LastSideIn("0054A8"));
  const auto marks = std::find(marked, calls.end(), "pen 2");
  EXPECT_NE(marks, calls.end());
  EXPECT_TRUE(std::none_of(marked, marks, [](const std::string& call) {
    return call.ends_with(" 000000");
  })) << "no black side after it";

  toolkit_.calls().clear();
  game_.ShowLastComputerSide(false);
  EXPECT_EQ(Count(LastSideIn("0054A8")), 0);
  EXPECT_EQ(Count(LastSideIn("000000")), 2) << "black again, from both its cells";
}

TEST_F(LastComputerSideTest, TheHoverLeavingASideItMeetsPutsItsColourBack) {
  game_.ShowLastComputerSide(true);
  Click({2, 3, Side::Left});
  const Line last = SideLine(*game_.lastComputerSide());
  // An undrawn side that meets the last side at one of its ends, and a point in its band.
  const CellSide meeting = [&] {
    for (const auto [xc, yc] : game_.playField().Cells()) {
      for (const Side side : kDrawingOrder) {
        const CellSide cs{xc, yc, side};
        const Line line = SideLine(cs);
        const bool meets = (line.x1 == last.x1 && line.y1 == last.y1) ||
                           (line.x2 == last.x2 && line.y2 == last.y2) ||
                           (line.x1 == last.x2 && line.y1 == last.y2) ||
                           (line.x2 == last.x1 && line.y2 == last.y1);
        if (meets && !game_.playField().IsDrawn(cs)) return cs;
      }
    }
    return CellSide{};
  }();
  ASSERT_NE(meeting, CellSide{});
  const BoardPoint in = HitMiddle(meeting);
  game_.PointerMove(in.x, in.y);
  toolkit_.calls().clear();
  game_.PointerMove(0, 0);
  ASSERT_FALSE(toolkit_.calls().empty());
  EXPECT_EQ(toolkit_.calls().front(), LineCall(SideLine(meeting), "C0C0C0"));
  EXPECT_EQ(toolkit_.calls().back(), LastSideIn("0054A8"));
}

}  // namespace
}  // namespace tarvell
