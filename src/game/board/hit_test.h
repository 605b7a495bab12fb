// Which side a pointer position in board units would draw.
#pragma once

#include <optional>

#include "game/lattice/cell_geometry.h"

namespace tarvell {

// The side whose hit rectangle holds (x, y), drawn or not. Each side of a cell has a strict
// rectangle beside its grid line; the grid lines themselves, the zones around the dots, the
// middle of a cell and everything outside the field hit nothing. No point lies in two rectangles.
std::optional<CellSide> SideAt(int fieldWidth, int fieldHeight, float x, float y);

struct BoardPoint {
  float x, y;
};

// The middle of the side's hit rectangle in its cell: a pointer-down there draws that side.
BoardPoint HitMiddle(CellSide cs);

}  // namespace tarvell
