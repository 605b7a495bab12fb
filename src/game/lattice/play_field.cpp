// The small lattice operations that the turns, the computer and the drawing share.
#include "game/lattice/play_field.h"

namespace tarvell {

void PlayField::MarkAll(int xc, int yc) {
  for (int k = 0; k < 4; ++k) values_(SidePosition(xc, yc, k)) = kDrawn;
}

void PlayField::ResetBlock() {
  for (const LatticePos p : Positions()) {
    values_(p) = OnBorder(p, fieldWidth_, fieldHeight_) ? kDrawn : kEmpty;
  }
}

}  // namespace tarvell
