// Fields as a game leaves them: fresh, with the border drawn and everything inside empty, and
// finished, with every side drawn and every cell taken.
#pragma once

#include <cstdint>

#include "game/lattice/play_field.h"

namespace tarvell::testing {

inline PlayField FreshField(int width, int height) {
  PlayField field;
  field.SetFieldSize(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
  field.ResetBlock();
  return field;
}

// The cells of the first `humanColumns` columns are the human's, the others the computer's.
inline PlayField FinishedField(int width, int height, int humanColumns) {
  PlayField field = FreshField(width, height);
  for (const auto [xc, yc] : field.Cells()) {
    field.MarkAll(xc, yc);
    field.SetCellCode(xc, yc, xc <= humanColumns ? kHumanCell : kComputerCell);
  }
  return field;
}

}  // namespace tarvell::testing
