// The lattice operations on fields of every shape.
#include "game/lattice/play_field.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fresh_field.h"

namespace tarvell {
namespace {

using testing::FreshField;

struct Shape {
  int width;
  int height;
};

class FreshFieldTest : public ::testing::TestWithParam<Shape> {};

// The count of border sides a cell starts with follows from where it lies on the field.
TEST_P(FreshFieldTest, EveryCellStartsWithItsBorderSides) {
  const auto [w, h] = GetParam();
  const PlayField field = FreshField(w, h);
  for (const auto [xc, yc] : field.Cells()) {
    const int expected = (xc == 1) + (xc == w) + (yc == 1) + (yc == h);
    EXPECT_EQ(field.GetMarks(xc, yc), expected) << "cell " << xc << "," << yc;
    EXPECT_EQ(field.CellCode(xc, yc), kEmpty);
  }
}

TEST_P(FreshFieldTest, ResetDrawsTheBorderAndEmptiesTheInside) {
  const auto [w, h] = GetParam();
  const PlayField field = FreshField(w, h);
  // Written out rather than with OnBorder, which the reset itself uses.
  for (const LatticePos p : field.Positions()) {
    const bool border = p.i == 1 || p.j == 1 || p.i == 2 * w + 1 || p.j == 2 * h + 1;
    EXPECT_EQ(field(p), border ? kDrawn : kEmpty) << "position " << p.i << "," << p.j;
  }
}

TEST_P(FreshFieldTest, SharedSidesReadTheSamePosition) {
  const auto [w, h] = GetParam();
  PlayField field = FreshField(w, h);
  // Every side drawn, then the bottom sides of every other row taken back.
  for (const auto [xc, yc] : field.Cells()) field.MarkAll(xc, yc);
  for (const auto [xc, yc] : field.Cells()) {
    if (yc % 2 == 1) field(SidePosition(xc, yc, Side::Bottom)) = kEmpty;
  }
  for (const auto [xc, yc] : field.Cells()) {
    if (xc >= 2) {
      EXPECT_EQ(field.IsDrawn({xc, yc, Side::Left}), field.IsDrawn({xc - 1, yc, Side::Right}));
    }
    if (yc >= 2) {
      EXPECT_EQ(field.IsDrawn({xc, yc, Side::Top}), field.IsDrawn({xc, yc - 1, Side::Bottom}));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FreshFieldTest,
                         ::testing::Values(Shape{1, 1}, Shape{1, 4}, Shape{4, 1}, Shape{2, 2},
                                           Shape{5, 5}, Shape{7, 3}, Shape{30, 30}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

TEST(PlayFieldTest, SideQueriesReadTheirOwnPositionsAndOnlyTheValueOne) {
  PlayField field = FreshField(3, 3);
  field(3, 4) = kDrawn;  // left of cell (2, 2)
  field(4, 3) = kComputerCell;  // top of cell (2, 2), but not a drawn side
  EXPECT_TRUE(field.IsDrawn({2, 2, Side::Left}));
  EXPECT_FALSE(field.IsDrawn({2, 2, Side::Right}));
  EXPECT_FALSE(field.IsDrawn({2, 2, Side::Top}));
  EXPECT_FALSE(field.IsDrawn({2, 2, Side::Bottom}));
  EXPECT_EQ(field.GetMarks(2, 2), 1);
}

TEST(PlayFieldTest, MarkAllRaisesUndrawnNeighboursOnceAndKeepsTheCentre) {
  PlayField field = FreshField(3, 3);
  field.SetCellCode(2, 2, kHumanCell);
  field(SidePosition(2, 2, Side::Top)) = kDrawn;
  field.MarkAll(2, 2);
  EXPECT_EQ(field.GetMarks(2, 2), 4);
  EXPECT_EQ(field.CellCode(2, 2), kHumanCell);
  EXPECT_EQ(field.GetMarks(1, 2), 2);  // border plus the shared side
  EXPECT_EQ(field.GetMarks(3, 2), 2);
  EXPECT_EQ(field.GetMarks(2, 3), 2);
  EXPECT_EQ(field.GetMarks(2, 1), 2);  // its shared side was drawn before
  const PlayField once = field;
  field.MarkAll(2, 2);
  EXPECT_EQ(field.Values(), once.Values());
}

TEST(PlayFieldTest, ResetLeavesPositionsOutsideTheBlockAlone) {
  PlayField field = FreshField(6, 6);
  field.MarkAll(5, 5);
  field.SetCellCode(5, 5, kComputerCell);
  field.SetFieldSize(2, 2);
  field.ResetBlock();
  EXPECT_EQ(field.CellCode(5, 5), kComputerCell);
  EXPECT_EQ(field(SidePosition(5, 5, Side::Left)), kDrawn);
}

}  // namespace
}  // namespace tarvell
