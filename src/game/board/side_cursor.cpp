// The keyboard cursor: one side of one cell, moved by the arrows, Home, End and the page keys.
#include "game/board/side_cursor.h"

#include <algorithm>

namespace tarvell {

// Each function takes a cursor and returns a new one in 1-based cell coordinates, keeping no
// state, so the caller must store the result.
CellSide MoveCursor(CellSide cursor, Side towards, int fieldWidth, int fieldHeight) {
  if (cursor.side != towards) return {cursor.xc, cursor.yc, towards};
  const Offset step = SideOffset[static_cast<int>(towards)];
  const int xc = cursor.xc + step.di;
  const int yc = cursor.yc + step.dj;
  // At the edge the cursor comes back unchanged: on a field 5 wide, Right from {5, 2, Right} gives
  // xc 6, which is refused.
  if (xc < 1 || xc > fieldWidth || yc < 1 || yc > fieldHeight) return cursor;
  return {xc, yc, towards};
}

CellSide JumpCursor(CellSide cursor, CursorJump jump, int fieldWidth, int fieldHeight) {
  switch (jump) {
    case CursorJump::RowStart:
      return {1, cursor.yc, cursor.side};
    case CursorJump::RowEnd:
      return {fieldWidth, cursor.yc, cursor.side};
    case CursorJump::ColumnStart:
      return {cursor.xc, 1, cursor.side};
    case CursorJump::ColumnEnd:
      break;
  }
  return {cursor.xc, fieldHeight, cursor.side};
}

CellSide ClampCursor(CellSide cursor, int fieldWidth, int fieldHeight) {
  // std::clamp needs both field sizes to be at least 1, or its bounds would cross.
  return {std::clamp(cursor.xc, 1, fieldWidth), std::clamp(cursor.yc, 1, fieldHeight),
          cursor.side};
}

}  // namespace tarvell
