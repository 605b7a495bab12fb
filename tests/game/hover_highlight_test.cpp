// The hover highlight: which side turns black under the pointer and which goes back to grey.
#include "game/board/hover_highlight.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/recording_toolkit.h"

namespace tarvell {
namespace {

using Calls = std::vector<std::string>;

// The lines of cell (2, 3) of a 5 by 5 field, as the recording toolkit writes them.
const std::string kLeftBlack = "line 20 30 20 40 000000";
const std::string kLeftGrey = "line 20 30 20 40 C0C0C0";
const std::string kRightBlack = "line 30 30 30 40 000000";
const std::string kRightGrey = "line 30 30 30 40 C0C0C0";
const std::string kRightLast = "line 30 30 30 40 A85400";

class HoverHighlightTest : public ::testing::Test {
 protected:
  HoverHighlightTest() { NewField(5, 5); }

  void NewField(std::int16_t width, std::int16_t height) {
    playField_.SetFieldSize(width, height);
    playField_.ResetBlock();
  }

  // What one pointer move draws.
  Calls MoveTo(float x, float y) {
    toolkit_.calls().clear();
    hover_.PointerMove(playField_, toolkit_, x, y);
    return toolkit_.calls();
  }

  PlayField playField_;
  testing::RecordingToolkit toolkit_;
  HoverHighlight hover_;
};

TEST_F(HoverHighlightTest, FirstMoveErasesNothingSinceTheStartPositionHitsNoSide) {
  EXPECT_EQ(MoveTo(20.5f, 35), Calls{kLeftBlack});
}

TEST_F(HoverHighlightTest, SideGoesGreyWhenThePointerLeavesAndTheNextOneTurnsBlack) {
  MoveTo(20.5f, 35);                               // left-side band of cell (2, 3)
  EXPECT_EQ(MoveTo(25, 35), Calls{kLeftGrey});     // the middle of the cell: nothing new
  EXPECT_EQ(MoveTo(29.5f, 35), Calls{kRightBlack});  // on into the right-side band
  EXPECT_EQ(MoveTo(29, 36), (Calls{kRightGrey, kRightBlack}));  // within the same band
  EXPECT_EQ(MoveTo(30.5f, 35), (Calls{kRightGrey, kRightBlack}));  // the same side from (3, 3)
  EXPECT_EQ(MoveTo(20.5f, 35), (Calls{kRightGrey, kLeftBlack}));
}

struct SideCase {
  float x, y;
  std::string line;  // without its colour
};

TEST_F(HoverHighlightTest, EachBandShowsItsOwnSide) {
  const std::vector<SideCase> cases = {
      {20.5f, 35, "line 20 30 20 40"},    // left of (2, 3)
      {29.5f, 32.5f, "line 30 30 30 40"},  // right of (2, 3), in its wider band
      {25, 30.5f, "line 20 30 30 30"},     // top of (2, 3)
      {22.5f, 39.5f, "line 20 40 30 40"},  // bottom of (2, 3)
      {15, 20.5f, "line 10 20 20 20"},     // top of (1, 2): an inner side next to the border
      {49.5f, 55, "line 50 50 50 60"},     // right of (4, 5), beside the last column
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(MoveTo(c.x, c.y), Calls{c.line + " 000000"});
    const Calls erase = MoveTo(25, 25);
    ASSERT_FALSE(erase.empty());
    EXPECT_EQ(erase.front(), c.line + " C0C0C0");  // then the border it meets, if any
  }
}

struct MissCase {
  const char* what;
  float x, y;
};

TEST_F(HoverHighlightTest, PositionsOutsideEveryBandHighlightNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  const std::vector<MissCase> cases = {
      {"the middle of a cell", 25, 35},
      {"exactly on a vertical grid line", 20, 35},
      {"exactly on a horizontal grid line", 25, 30},
      {"on a band's bound", 23, 35},
      {"beside a dot, left band too high", 20.5f, 32.5f},
      {"beside a dot, top band starts at 23", 22.5f, 30.5f},
      {"the corner where sides meet", 20.5f, 30.5f},
      {"the border: drawn from the start", 10.5f, 35},
      {"left of the field", 5, 35},
      {"right of the field", 61, 35},
      {"below the field", 25, 61},
      {"far away", -1e30f, 1e30f},
      {"not a number", nan, 35},
      {"infinitely far", infinity, infinity},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MoveTo(c.x, c.y), Calls{});
    EXPECT_EQ(MoveTo(25, 25), Calls{}) << "nothing to put back";
  }
}

TEST_F(HoverHighlightTest, LeavingASidePutsBackTheBlackLinesThatMeetItsEnds) {
  // The top of (1, 2) meets the frame's left side at its left end, where the frame is drawn from
  // two cells; its right end meets only undrawn sides.
  MoveTo(15, 20.5f);
  EXPECT_EQ(MoveTo(25, 25), (Calls{"line 10 20 20 20 C0C0C0", "line 10 20 10 30 000000",
                                   "line 10 10 10 20 000000"}));
  // A drawn inner side is put back too, from either end.
  playField_(SidePosition(2, 2, Side::Left)) = kDrawn;  // the line 20 20 20 30
  MoveTo(15, 20.5f);
  EXPECT_EQ(MoveTo(25, 25),
            (Calls{"line 10 20 20 20 C0C0C0", "line 10 20 10 30 000000", "line 10 10 10 20 000000",
                   "line 20 20 20 30 000000"}));
}

TEST_F(HoverHighlightTest, DrawnSidesAreNeverTouched) {
  MoveTo(20.5f, 35);
  playField_(SidePosition(2, 3, Side::Left)) = kDrawn;  // the highlighted side is clicked
  EXPECT_EQ(MoveTo(20.4f, 35), Calls{}) << "it stays black, and is not drawn black again";
  EXPECT_EQ(MoveTo(25, 35), Calls{}) << "leaving it does not turn it grey";
  // Drawn from the neighbouring cell's side of the line too.
  EXPECT_EQ(MoveTo(19.5f, 35), Calls{});
}

TEST_F(HoverHighlightTest, LastPositionOutlivesANewGameAndASmallerField) {
  NewField(10, 10);
  EXPECT_EQ(MoveTo(98.5f, 95), Calls{"line 100 90 100 100 000000"});
  NewField(5, 5);
  EXPECT_EQ(MoveTo(25, 35), Calls{}) << "the old position lies outside the smaller field";

  MoveTo(20.5f, 35);
  NewField(5, 5);
  EXPECT_EQ(MoveTo(25, 35), Calls{kLeftGrey}) << "not reset by a new game";
}

TEST_F(HoverHighlightTest, LeavingTheBoardPutsTheLastSideBackToGreyAsTheNextMoveWould) {
  MoveTo(20.5f, 35);
  toolkit_.calls().clear();
  hover_.PointerLeft(playField_, toolkit_);
  EXPECT_EQ(toolkit_.calls(), Calls{kLeftGrey});
  EXPECT_EQ(MoveTo(29.5f, 35), (Calls{kLeftGrey, kRightBlack})) << "the next move is unchanged";

  playField_(SidePosition(2, 3, Side::Right)) = kDrawn;  // the highlighted side is clicked
  toolkit_.calls().clear();
  hover_.PointerLeft(playField_, toolkit_);
  EXPECT_EQ(toolkit_.calls(), Calls{}) << "a drawn side stays black";
  MoveTo(25, 35);
  toolkit_.calls().clear();
  hover_.PointerLeft(playField_, toolkit_);
  EXPECT_EQ(toolkit_.calls(), Calls{}) << "nothing was highlighted";
}

TEST(GameHoverHighlight, FollowsThePointerUntilTheGameStops) {
  testing::RecordingToolkit toolkit;
  Game game(toolkit);
  game.NewGame();
  toolkit.calls().clear();
  game.PointerMove(20.5f, 35);
  EXPECT_EQ(toolkit.calls(), Calls{kLeftBlack});
  game.PointerLeave();
  EXPECT_EQ(toolkit.calls(), (Calls{kLeftBlack, kLeftGrey}));

  game.Stop();
  toolkit.calls().clear();
  game.PointerMove(29.5f, 35);
  game.PointerLeave();
  EXPECT_EQ(toolkit.calls(), Calls{});
}

}  // namespace
}  // namespace tarvell
