// The keyboard cursor's movement: each arrow from each kind of place, what every arrow and jump
// reaches, and the cursor after a new game.
#include "game/board/side_cursor.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <queue>
#include <string>
#include <vector>

#include "game/board/hit_test.h"
#include "game/lattice/lattice_scan.h"

namespace tarvell {
namespace {

// Checks the keyboard cursor, which is a cell together with one of its four sides, and whose
// arrows are named by the same Side values. An arrow that differs from the side shown turns the
// cursor within its cell; one that matches it walks to the next cell, or stays at the edge. Tests
// over whole fields try every cursor state and search breadth-first for the presses needed to
// reach each side. A table of single steps then pins down exact results, and the last tests cover
// a walk, clamping and hit testing.
constexpr std::array<Side, 4> kArrows{Side::Left, Side::Right, Side::Top, Side::Bottom};

struct FieldSize {
  int width, height;
};

// Every cursor state of a field: each side of each cell, a side between two cells twice.
std::vector<CellSide> AllCursors(FieldSize f) {
  std::vector<CellSide> all;
  for (const auto [xc, yc] : CellsOf(f.width, f.height)) {
    for (Side side : kArrows) all.push_back({xc, yc, side});
  }
  return all;
}

// Numbers the cursor states of a field without gaps, by column, then row, then side, so that they
// can index a vector of width * height * 4 entries. In a 5 by 5 field the left side of cell (2, 3)
// gets (1 * 5 + 2) * 4 + 1 = 29. The cell must lie in the field, or the index falls outside the
// vector or on another state.
int StateIndex(FieldSize f, CellSide cs) {
  return (((cs.xc - 1) * f.height) + (cs.yc - 1)) * 4 + static_cast<int>(cs.side);
}

// The fewest presses from start to each lattice position of a side, -1 where none leads.
std::vector<int> PressesToEachSide(FieldSize f, CellSide start) {
  // The search runs over cursor states, not over sides, because a side between two cells is two
  // states from which the same arrow can lead to different places.
  std::vector<int> toState(AllCursors(f).size(), -1);
  std::vector<int> toSide(static_cast<std::size_t>(kLatticeSize) * kLatticeSize, -1);
  std::queue<CellSide> queue;
  toState[StateIndex(f, start)] = 0;
  queue.push(start);
  while (!queue.empty()) {
    const CellSide at = queue.front();
    queue.pop();
    const int presses = toState[StateIndex(f, at)];
    const LatticePos pos = SidePosition(at);
    // Sides are stored row by row with kLatticeSize entries to a row; the reachability test
    // repeats this formula to read them.
    int& side = toSide[(pos.i - 1) + kLatticeSize * (pos.j - 1)];
    // States leave the queue in order of rising presses, so the first one to show a side holds its
    // fewest, and the state from the neighbouring cell must not overwrite it.
    if (side < 0) side = presses;
    for (Side arrow : kArrows) {
      const CellSide next = MoveCursor(at, arrow, f.width, f.height);
      int& seen = toState[StateIndex(f, next)];
      if (seen >= 0) continue;
      // Marking a state when it is queued, not when it is taken out, lets it enter only once. An
      // arrow that leaves the cursor in place leads to a state already seen, so the search ends.
      seen = presses + 1;
      queue.push(next);
    }
  }
  return toSide;
}

class SideCursorFieldTest : public ::testing::TestWithParam<FieldSize> {};

// One press from each state is enough: if no single press leaves the field, no series of presses
// does.
TEST_P(SideCursorFieldTest, NeverLeavesTheField) {
  const FieldSize f = GetParam();
  for (const CellSide from : AllCursors(f)) {
    for (Side arrow : kArrows) {
      const CellSide to = MoveCursor(from, arrow, f.width, f.height);
      EXPECT_TRUE(to.xc >= 1 && to.xc <= f.width && to.yc >= 1 && to.yc <= f.height)
          << from.xc << "," << from.yc << " arrow " << static_cast<int>(arrow);
    }
  }
}

TEST_P(SideCursorFieldTest, ReachesEverySideFromAnyPlaceWithinWidthPlusHeightPlusTwoPresses) {
  const FieldSize f = GetParam();
  // Going from one corner cell to the opposite one takes (width - 1) + (height - 1) steps, so the
  // bound leaves four presses for turning. For 5 by 5 that is 8 steps and a bound of 12.
  const int bound = f.width + f.height + 2;
  int worst = 0;
  // Each start needs a search of its own; a 30 by 30 field has 3600 of them, so this loop is the
  // costly part of the file.
  for (const CellSide start : AllCursors(f)) {
    const std::vector<int> presses = PressesToEachSide(f, start);
    for (const LatticePos p : PositionsOf(2 * f.width + 1, 2 * f.height + 1)) {
      // Dots and cell centres are not sides and keep their -1, which would fail the check below.
      if (KindAt(p) != PositionKind::Side) continue;
      const int n = presses[(p.i - 1) + kLatticeSize * (p.j - 1)];
      // An unreachable side has to be caught here: worst starts at 0, so taking the maximum would
      // hide a -1.
      ASSERT_GE(n, 0) << "side " << p.i << "," << p.j << " unreachable";
      worst = std::max(worst, n);
    }
  }
  EXPECT_LE(worst, bound);
}

TEST_P(SideCursorFieldTest, HomeEndAndThePageKeysReachTheEndsOfTheRowAndColumnKeepingTheSide) {
  const FieldSize f = GetParam();
  struct Jump {
    CursorJump jump;
    bool alongRow;
    bool toFirst;
  };
  const Jump jumps[] = {{CursorJump::RowStart, true, true},
                        {CursorJump::RowEnd, true, false},
                        {CursorJump::ColumnStart, false, true},
                        {CursorJump::ColumnEnd, false, false}};
  for (const CellSide from : AllCursors(f)) {
    for (const Jump& j : jumps) {
      const CellSide to = JumpCursor(from, j.jump, f.width, f.height);
      // The end depends on the jump's direction. In a 7 by 3 field, from the top side of cell (4,
      // 2), RowEnd must give cell (7, 2) and ColumnEnd cell (4, 3), both still with the top side.
      const int end = j.toFirst ? 1 : (j.alongRow ? f.width : f.height);
      const CellSide want = j.alongRow ? CellSide{end, from.yc, from.side}
                                       : CellSide{from.xc, end, from.side};
      EXPECT_EQ(to, want) << from.xc << "," << from.yc << " jump " << static_cast<int>(j.jump);
      // A second press finds the cursor at the edge already, where it stays.
      EXPECT_EQ(JumpCursor(to, j.jump, f.width, f.height), to);
    }
  }
}

// Single rows and columns leave one pair of arrows nowhere to walk, and shapes such as 7 by 3
// reveal width and height being swapped.
INSTANTIATE_TEST_SUITE_P(Fields, SideCursorFieldTest,
                         ::testing::Values(FieldSize{1, 1}, FieldSize{1, 5}, FieldSize{5, 1},
                                           FieldSize{2, 2}, FieldSize{5, 5}, FieldSize{7, 3},
                                           FieldSize{30, 1}, FieldSize{30, 30}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// One arrow from one place: where the cursor goes.
struct CursorStep {
  FieldSize field;
  CellSide from;
  Side towards;
  CellSide to;
};

// The names are indexed by the value of Side, so their order must follow that of its enumerators;
// a mismatch would still compile and merely mislabel the cases.
std::string Name(Side side) {
  static const char* const kNames[] = {"Right", "Left", "Bottom", "Top"};
  return kNames[static_cast<int>(side)];
}

// Uses only letters, digits and an underscore, as in LeftOf3_1, because the result becomes part of
// a test name.
std::string Describe(CellSide cs) {
  return Name(cs.side) + "Of" + std::to_string(cs.xc) + "_" + std::to_string(cs.yc);
}

void PrintTo(const CursorStep& step, std::ostream* out) {
  *out << step.field.width << "x" << step.field.height << " " << Describe(step.from) << " towards "
       << Name(step.towards);
}

class SideCursorStepTest : public ::testing::TestWithParam<CursorStep> {};

TEST_P(SideCursorStepTest, TheArrowTakesTheCursorWhereItShould) {
  const CursorStep step = GetParam();
  const CellSide to = MoveCursor(step.from, step.towards, step.field.width, step.field.height);
  EXPECT_EQ(to, step.to) << "went to " << Describe(to);
}

// The field, the start and the arrow make up a case's name, and GoogleTest needs unique names, so
// no two cases may agree in those three.
INSTANTIATE_TEST_SUITE_P(
    Steps, SideCursorStepTest,
    ::testing::Values(
        // One cell: every arrow turns, and towards the side already shown nothing moves.
        CursorStep{{1, 1}, {1, 1, Side::Right}, Side::Right, {1, 1, Side::Right}},
        CursorStep{{1, 1}, {1, 1, Side::Right}, Side::Left, {1, 1, Side::Left}},
        CursorStep{{1, 1}, {1, 1, Side::Right}, Side::Top, {1, 1, Side::Top}},
        CursorStep{{1, 1}, {1, 1, Side::Right}, Side::Bottom, {1, 1, Side::Bottom}},
        // One column of five: along the column, and never out of it.
        CursorStep{{1, 5}, {1, 1, Side::Top}, Side::Top, {1, 1, Side::Top}},
        CursorStep{{1, 5}, {1, 1, Side::Top}, Side::Bottom, {1, 1, Side::Bottom}},
        CursorStep{{1, 5}, {1, 1, Side::Bottom}, Side::Bottom, {1, 2, Side::Bottom}},
        CursorStep{{1, 5}, {1, 3, Side::Top}, Side::Top, {1, 2, Side::Top}},
        CursorStep{{1, 5}, {1, 3, Side::Left}, Side::Left, {1, 3, Side::Left}},
        CursorStep{{1, 5}, {1, 3, Side::Right}, Side::Right, {1, 3, Side::Right}},
        CursorStep{{1, 5}, {1, 3, Side::Left}, Side::Bottom, {1, 3, Side::Bottom}},
        CursorStep{{1, 5}, {1, 5, Side::Bottom}, Side::Bottom, {1, 5, Side::Bottom}},
        CursorStep{{1, 5}, {1, 5, Side::Bottom}, Side::Top, {1, 5, Side::Top}},
        // One row of five: along the row.
        CursorStep{{5, 1}, {1, 1, Side::Left}, Side::Left, {1, 1, Side::Left}},
        CursorStep{{5, 1}, {1, 1, Side::Right}, Side::Right, {2, 1, Side::Right}},
        CursorStep{{5, 1}, {3, 1, Side::Left}, Side::Left, {2, 1, Side::Left}},
        CursorStep{{5, 1}, {3, 1, Side::Top}, Side::Top, {3, 1, Side::Top}},
        CursorStep{{5, 1}, {3, 1, Side::Bottom}, Side::Bottom, {3, 1, Side::Bottom}},
        CursorStep{{5, 1}, {3, 1, Side::Top}, Side::Right, {3, 1, Side::Right}},
        CursorStep{{5, 1}, {5, 1, Side::Right}, Side::Right, {5, 1, Side::Right}},
        CursorStep{{5, 1}, {5, 1, Side::Left}, Side::Left, {4, 1, Side::Left}},
        // Five by five: the corners outwards and inwards, the middle of each edge, the middle.
        CursorStep{{5, 5}, {1, 1, Side::Top}, Side::Top, {1, 1, Side::Top}},
        CursorStep{{5, 5}, {1, 1, Side::Left}, Side::Left, {1, 1, Side::Left}},
        CursorStep{{5, 5}, {1, 1, Side::Right}, Side::Right, {2, 1, Side::Right}},
        CursorStep{{5, 5}, {1, 1, Side::Bottom}, Side::Bottom, {1, 2, Side::Bottom}},
        CursorStep{{5, 5}, {5, 1, Side::Right}, Side::Right, {5, 1, Side::Right}},
        CursorStep{{5, 5}, {5, 1, Side::Top}, Side::Left, {5, 1, Side::Left}},
        CursorStep{{5, 5}, {1, 5, Side::Bottom}, Side::Bottom, {1, 5, Side::Bottom}},
        CursorStep{{5, 5}, {1, 5, Side::Top}, Side::Top, {1, 4, Side::Top}},
        CursorStep{{5, 5}, {5, 5, Side::Bottom}, Side::Bottom, {5, 5, Side::Bottom}},
        CursorStep{{5, 5}, {5, 5, Side::Right}, Side::Right, {5, 5, Side::Right}},
        CursorStep{{5, 5}, {5, 5, Side::Left}, Side::Left, {4, 5, Side::Left}},
        CursorStep{{5, 5}, {3, 1, Side::Top}, Side::Top, {3, 1, Side::Top}},
        CursorStep{{5, 5}, {3, 1, Side::Top}, Side::Bottom, {3, 1, Side::Bottom}},
        CursorStep{{5, 5}, {1, 3, Side::Left}, Side::Left, {1, 3, Side::Left}},
        CursorStep{{5, 5}, {5, 3, Side::Right}, Side::Right, {5, 3, Side::Right}},
        CursorStep{{5, 5}, {3, 5, Side::Bottom}, Side::Bottom, {3, 5, Side::Bottom}},
        CursorStep{{5, 5}, {3, 3, Side::Left}, Side::Left, {2, 3, Side::Left}},
        CursorStep{{5, 5}, {3, 3, Side::Left}, Side::Right, {3, 3, Side::Right}},
        CursorStep{{5, 5}, {3, 3, Side::Left}, Side::Top, {3, 3, Side::Top}},
        CursorStep{{5, 5}, {3, 3, Side::Left}, Side::Bottom, {3, 3, Side::Bottom}},
        CursorStep{{5, 5}, {3, 3, Side::Top}, Side::Top, {3, 2, Side::Top}},
        CursorStep{{5, 5}, {3, 3, Side::Bottom}, Side::Bottom, {3, 4, Side::Bottom}},
        CursorStep{{5, 5}, {3, 3, Side::Right}, Side::Right, {4, 3, Side::Right}}),
    [](const auto& info) {
      // Gives names such as 5x5_LeftOf3_3_TowardsLeft.
      const CursorStep& step = info.param;
      return std::to_string(step.field.width) + "x" + std::to_string(step.field.height) + "_" +
             Describe(step.from) + "_Towards" + Name(step.towards);
    });

TEST(SideCursorTest, OneArrowFirstTurnsThenWalksTheParallelSidesToTheEdge) {
  // Of the four presses the first only turns, the next two walk to rows 4 and 5, and the last
  // finds the edge and changes nothing.
  const std::vector<CellSide> expected = {
      {2, 3, Side::Bottom}, {2, 4, Side::Bottom}, {2, 5, Side::Bottom}, {2, 5, Side::Bottom}};
  CellSide cursor{2, 3, Side::Left};
  for (const CellSide want : expected) {
    cursor = MoveCursor(cursor, Side::Bottom, 5, 5);
    EXPECT_EQ(cursor, want);
  }
  // The opposite arrow turns to the opposite side of the same cell: the side a cell further up.
  EXPECT_EQ(MoveCursor(cursor, Side::Top, 5, 5), (CellSide{2, 5, Side::Top}));
}

TEST(SideCursorTest, ANewGameKeepsTheCursorOrMovesItIntoASmallerField) {
  EXPECT_EQ(ClampCursor({4, 2, Side::Top}, 5, 5), (CellSide{4, 2, Side::Top}));
  // Column and row are limited separately: column 4 comes down to 2 while row 2 already fits, and
  // the side is kept.
  EXPECT_EQ(ClampCursor({4, 2, Side::Top}, 2, 2), (CellSide{2, 2, Side::Top}));
  EXPECT_EQ(ClampCursor({30, 30, Side::Right}, 1, 1), (CellSide{1, 1, Side::Right}));
}

TEST(SideCursorTest, TheMiddleOfEachHitRectangleHitsItsOwnSide) {
  // A side between two cells comes up twice here, once from each cell, and each middle must lead
  // back to the cell it was taken from.
  for (const CellSide cs : AllCursors({5, 5})) {
    const BoardPoint middle = HitMiddle(cs);
    EXPECT_EQ(SideAt(5, 5, middle.x, middle.y), cs) << middle.x << "," << middle.y;
  }
}

}  // namespace
}  // namespace tarvell
