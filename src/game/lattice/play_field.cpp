// The small lattice operations that the rules, the computer and the drawing share.
#include "game/lattice/play_field.h"

namespace tarvell {

int PlayField::GetMarks(int xc, int yc) const {
  int count = 0;
  for (int k = 0; k < 4; ++k) {
    if (values_(SidePosition(xc, yc, k)) == kDrawn) ++count;
  }
  return count;
}

void PlayField::MarkAll(int xc, int yc) {
  for (int k = 0; k < 4; ++k) values_(SidePosition(xc, yc, k)) = kDrawn;
}

int PlayField::GetPlayerCells() const {
  int count = 0;
  for (int xc = 1; xc <= fieldWidth_; ++xc) {
    for (int yc = 1; yc <= fieldHeight_; ++yc) {
      if (CellCode(xc, yc) == kHumanCell) ++count;
    }
  }
  return count;
}

void PlayField::BackupPlayField(LatticeArray& arr) const {
  const int columns = LatticeColumns();
  const int rows = LatticeRows();
  for (int i = 1; i <= columns; ++i) {
    for (int j = 1; j <= rows; ++j) arr(i, j) = values_(i, j);
  }
}

void PlayField::RestorePlayField(const LatticeArray& arr) {
  const int columns = LatticeColumns();
  const int rows = LatticeRows();
  for (int i = 1; i <= columns; ++i) {
    for (int j = 1; j <= rows; ++j) values_(i, j) = arr(i, j);
  }
}

void PlayField::ResetBlock() {
  const int columns = LatticeColumns();
  const int rows = LatticeRows();
  for (int i = 1; i <= columns; ++i) {
    for (int j = 1; j <= rows; ++j) {
      const bool border = i == 1 || i == columns || j == 1 || j == rows;
      values_(i, j) = border ? kDrawn : kEmpty;
    }
  }
}

}  // namespace tarvell
