// Showing, before the click, which side the pointer would draw.
#include "game/board/hover_highlight.h"

#include "game/board/board_drawing.h"
#include "game/board/hit_test.h"

namespace tarvell {
namespace {

void DrawUndrawnSideAt(const PlayField& playField, Surface& surface, float x, float y,
                       Colour colour) {
  const auto hit = SideAt(playField.FieldWidth(), playField.FieldHeight(), x, y);
  if (!hit || playField.IsDrawn(*hit)) return;
  DrawBoardLine(surface, SideLine(*hit), colour);
}

}  // namespace

void HoverHighlight::PointerMove(const PlayField& playField, Surface& surface, float x, float y) {
  DrawUndrawnSideAt(playField, surface, prevMouseX_, prevMouseY_, kUndrawnSideGrey);
  DrawUndrawnSideAt(playField, surface, x, y, kBlack);
  prevMouseX_ = x;
  prevMouseY_ = y;
}

void HoverHighlight::PointerLeft(const PlayField& playField, Surface& surface) const {
  DrawUndrawnSideAt(playField, surface, prevMouseX_, prevMouseY_, kUndrawnSideGrey);
}

}  // namespace tarvell
