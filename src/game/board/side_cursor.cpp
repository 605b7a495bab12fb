// The keyboard cursor: one side of one cell, moved by the arrow keys.
#include "game/board/side_cursor.h"

#include <algorithm>

namespace tarvell {

CellSide MoveCursor(CellSide cursor, Side towards, int fieldWidth, int fieldHeight) {
  if (cursor.side != towards) return {cursor.xc, cursor.yc, towards};
  const Offset step = SideOffset[static_cast<int>(towards)];
  const int xc = cursor.xc + step.di;
  const int yc = cursor.yc + step.dj;
  if (xc < 1 || xc > fieldWidth || yc < 1 || yc > fieldHeight) return cursor;
  return {xc, yc, towards};
}

CellSide ClampCursor(CellSide cursor, int fieldWidth, int fieldHeight) {
  return {std::clamp(cursor.xc, 1, fieldWidth), std::clamp(cursor.yc, 1, fieldHeight),
          cursor.side};
}

}  // namespace tarvell
