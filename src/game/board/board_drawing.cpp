// Painting the whole board from the lattice.
#include "game/board/board_drawing.h"

namespace tarvell {
namespace {

constexpr int kMarkPenWidth = 2;
constexpr int kSidePenWidth = 1;

void DrawCross(Surface& surface, MarkBox box) {
  DrawBoardLine(surface, {box.left, box.top, box.right, box.bottom}, kBlack);
  DrawBoardLine(surface, {box.right, box.top, box.left, box.bottom}, kBlack);
}

// The sides that are drawn, or those that are not, column by column and top to bottom; a
// marked side is left to be drawn last.
void DrawSides(const PlayField& playField, Surface& surface, bool drawn,
               std::optional<LatticePos> marked) {
  const Colour colour = drawn ? kBlack : kUndrawnSideGrey;
  for (int xc = 1; xc <= playField.FieldWidth(); ++xc) {
    for (int yc = 1; yc <= playField.FieldHeight(); ++yc) {
      for (Side side : kDrawingOrder) {
        const CellSide cs{xc, yc, side};
        if (playField.IsDrawn(cs) != drawn || SidePosition(cs) == marked) continue;
        DrawBoardLine(surface, SideLine(cs), colour);
      }
    }
  }
}

}  // namespace

void MapOntoField(Surface& surface, int fieldWidth, int fieldHeight) {
  surface.SetUserCoordinates(static_cast<float>(kViewOrigin), static_cast<float>(kViewOrigin),
                             static_cast<float>(ViewUnitsAcross(fieldWidth)),
                             static_cast<float>(ViewUnitsAcross(fieldHeight)));
}

void DrawBoardLine(Surface& surface, Line line, Colour colour) {
  surface.DrawLine(static_cast<float>(line.x1), static_cast<float>(line.y1),
                   static_cast<float>(line.x2), static_cast<float>(line.y2), colour);
}

void DrawField(const PlayField& playField, Surface& surface, std::optional<LatticePos> lastSide) {
  surface.BeginRedraw();
  // Every grey side before every black one: where an undrawn side meets the frame or a drawn
  // side, the black line keeps the pixels the two share. The marked side goes over both.
  DrawSides(playField, surface, false, lastSide);
  DrawSides(playField, surface, true, lastSide);
  if (lastSide) DrawBoardLine(surface, SideLine(*lastSide), kLastSideColour);
  surface.SetPenWidth(kMarkPenWidth);
  for (int xc = 1; xc <= playField.FieldWidth(); ++xc) {
    for (int yc = 1; yc <= playField.FieldHeight(); ++yc) {
      const MarkBox box = CellMarkBox(xc, yc);
      switch (playField.CellCode(xc, yc)) {
        case kComputerCell:
          DrawEllipse(surface, box.left, box.top, box.right, box.bottom, kBlack);
          break;
        case kHumanCell:
          DrawCross(surface, box);
          break;
        default:
          break;
      }
    }
  }
  surface.SetPenWidth(kSidePenWidth);
  surface.EndRedraw();
}

void DrawEllipse(Surface& surface, int left, int top, int right, int bottom, Colour colour) {
  const int width = right - left;
  const int height = bottom - top;
  const double centreX = (left + right) / 2.0;
  const double centreY = (top + bottom) / 2.0;
  const double radius = (width > height ? width : height) / 2.0;
  const double aspect = static_cast<double>(height) / width;
  surface.Circle(centreX, centreY, radius, colour, aspect);
}

}  // namespace tarvell
