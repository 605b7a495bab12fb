// A field as a new game leaves it: the border drawn, everything inside empty.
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

}  // namespace tarvell::testing
