// How many sides of a field hold a value: what tests count to see how far a game has got.
#pragma once

#include <algorithm>

#include "game/lattice/play_field.h"

namespace tarvell::testing {

// Every side of the field, the border included.
inline int CountSides(const PlayField& field, Value value) {
  return static_cast<int>(std::ranges::count_if(field.Positions(), [&](LatticePos p) {
    return KindAt(p) == PositionKind::Side && field(p) == value;
  }));
}

// The sides between two cells only: the border is always drawn.
inline int CountInnerSides(const PlayField& field, Value value) {
  return static_cast<int>(std::ranges::count_if(field.Positions(), [&](LatticePos p) {
    return KindAt(p) == PositionKind::Side &&
           !OnBorder(p, field.FieldWidth(), field.FieldHeight()) && field(p) == value;
  }));
}

}  // namespace tarvell::testing
