// Cells changing hands when their sides are drawn.
#include "captures.h"

namespace tarvell {

// Sweeps the field until a sweep takes nothing, since closing a cell can give a neighbour already
// passed its third side.
int MarkCompCells(PlayField& playField) {
  int taken = 0;
  bool changed = true;
  while (changed) {
    changed = false;
    for (int xc = 1; xc <= playField.FieldWidth(); ++xc) {
      for (int yc = 1; yc <= playField.FieldHeight(); ++yc) {
        if (playField.CellCode(xc, yc) != kEmpty || playField.GetMarks(xc, yc) < 3) continue;
        changed = true;
        playField.MarkAll(xc, yc);
        // No longer kEmpty, the cell cannot be counted twice.
        playField.SetCellCode(xc, yc, kComputerCell);
        ++taken;
      }
    }
  }
  return taken;
}

}  // namespace tarvell
