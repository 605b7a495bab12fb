// The keyboard cursor: one side of one cell, moved by the arrows, Home, End and the page keys.
#pragma once

#include "game/lattice/cell_geometry.h"

namespace tarvell {

// Where the cursor sits in a new run: the right side of the top left cell, the first side in
// reading order that is not the border on a field two or more cells wide.
inline constexpr CellSide kCursorStart{1, 1, Side::Right};

// An arrow names a direction by the side of a cell that lies that way. Towards a side the cursor
// is not on, the cursor turns to that side of its cell; towards the side it is on, it moves on to
// the same side of the neighbouring cell that way, and stays put at the edge of the field. So a
// run of presses of one arrow first turns, then walks the parallel sides a cell at a time.
CellSide MoveCursor(CellSide cursor, Side towards, int fieldWidth, int fieldHeight);

// Home and End take the cursor to the first and last cell of its row, Page Up and Page Down to
// the first and last cell of its column; it keeps its side.
enum class CursorJump { RowStart, RowEnd, ColumnStart, ColumnEnd };
CellSide JumpCursor(CellSide cursor, CursorJump jump, int fieldWidth, int fieldHeight);

// The cursor after a new game: the same place, or the nearest cell of a field that shrank.
CellSide ClampCursor(CellSide cursor, int fieldWidth, int fieldHeight);

}  // namespace tarvell
