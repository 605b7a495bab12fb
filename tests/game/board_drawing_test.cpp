// Painting the board: the lines, their colours and order, the marks and the pen widths.
#include "game/board/board_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/fresh_field.h"
#include "support/recording_toolkit.h"

namespace tarvell {
namespace {

using testing::FreshField;

TEST(DrawFieldTest, DrawsEverySideThenTheMarksOfATwoByOneBoard) {
  PlayField field = FreshField(2, 1);
  field.MarkAll(1, 1);
  field.SetCellCode(1, 1, kHumanCell);
  field.SetCellCode(2, 1, kComputerCell);  // a circle needs no closed cell to be drawn
  testing::RecordingToolkit surface;
  DrawField(field, surface);
  const std::vector<std::string> expected = {
      "begin redraw",
      "line 10 10 10 20 000000",
      "line 20 10 20 20 000000",
      "line 10 10 20 10 000000",
      "line 10 20 20 20 000000",
      "line 20 10 20 20 000000",
      "line 30 10 30 20 000000",
      "line 20 10 30 10 000000",
      "line 20 20 30 20 000000",
      "pen 2",
      "line 13 13 17 17 000000",
      "line 17 13 13 17 000000",
      "circle 25 15 2 000000 1",
      "pen 1",
      "end redraw",
  };
  EXPECT_EQ(surface.calls(), expected);
}

TEST(DrawFieldTest, InnerSidesAreGreyUntilDrawnAndMarksSitInTheirCells) {
  PlayField field = FreshField(5, 5);
  testing::RecordingToolkit surface;
  DrawField(field, surface);
  // 100 lines in all: each of the 40 inner sides twice in grey, the 20 border sides once in black.
  EXPECT_EQ(surface.CountCalls("line"), 100);
  int grey = 0;
  for (const auto& call : surface.CallsStartingWith("line")) grey += call.ends_with("C0C0C0");
  EXPECT_EQ(grey, 80);

  field.SetCellCode(2, 3, kHumanCell);
  field.SetCellCode(4, 1, kComputerCell);
  surface.calls().clear();
  DrawField(field, surface);
  const auto lines = surface.CallsStartingWith("line");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"line 23 33 27 37 000000", "line 27 33 23 37 000000"}));
  EXPECT_EQ(surface.CallsStartingWith("circle"),
            std::vector<std::string>{"circle 45 15 2 000000 1"});
}

// Where a grey side meets a black one they share pixels: drawn last, black keeps them.
TEST(DrawFieldTest, EveryGreySideComesBeforeEveryBlackOneInTheOrderOfTheCells) {
  PlayField field = FreshField(3, 2);
  field(SidePosition(2, 1, Side::Right)) = kDrawn;
  field(SidePosition(1, 2, Side::Top)) = kDrawn;
  testing::RecordingToolkit surface;
  DrawField(field, surface);
  const auto lines = surface.CallsStartingWith("line");
  ASSERT_EQ(lines.size(), 24u);
  const auto firstBlack = std::ranges::find_if(
      lines, [](const std::string& call) { return call.ends_with("000000"); });
  EXPECT_TRUE(std::all_of(lines.begin(), firstBlack,
                          [](const std::string& call) { return call.ends_with("C0C0C0"); }));
  EXPECT_TRUE(std::all_of(firstBlack, lines.end(),
                          [](const std::string& call) { return call.ends_with("000000"); }));
  EXPECT_EQ(firstBlack - lines.begin(), 10);  // 5 undrawn inner sides, each from both cells
  // Within each colour, column by column and top to bottom: cell (1, 1) first.
  EXPECT_EQ(lines.front(), "line 20 10 20 20 C0C0C0");  // its right side
  EXPECT_EQ(*firstBlack, "line 10 10 10 20 000000");    // its left side, the frame
  EXPECT_EQ(*(firstBlack + 1), "line 10 10 20 10 000000");
  EXPECT_EQ(*(firstBlack + 2), "line 10 20 20 20 000000");  // its bottom, drawn
}

TEST(DrawFieldTest, ASizeBelowOneDrawsNothingButStillEndsOnAOnePixelPen) {
  PlayField field;
  field.SetFieldSize(0, 3);
  testing::RecordingToolkit surface;
  DrawField(field, surface);
  EXPECT_EQ(surface.calls(),
            (std::vector<std::string>{"begin redraw", "pen 2", "pen 1", "end redraw"}));
}

struct EllipseCase {
  int left, top, right, bottom;
  const char* expected;
};

class DrawEllipseTest : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(DrawEllipseTest, InscribesTheEllipseInItsBox) {
  const EllipseCase c = GetParam();
  testing::RecordingToolkit surface;
  DrawEllipse(surface, c.left, c.top, c.right, c.bottom, 0x123456);
  EXPECT_EQ(surface.calls(), std::vector<std::string>{c.expected});
}

INSTANTIATE_TEST_SUITE_P(Boxes, DrawEllipseTest,
                         ::testing::Values(EllipseCase{13, 13, 17, 17, "circle 15 15 2 123456 1"},
                                           EllipseCase{10, 10, 15, 12, "circle 12.5 11 2.5 123456 0.4"},
                                           EllipseCase{0, 0, 2, 8, "circle 1 4 4 123456 4"}));

}  // namespace
}  // namespace tarvell
