// The computer's captures and choice of side exactly as the rules word them, loop for loop:
// slow, kept only as the reference that the fast versions are checked and timed against.
#pragma once

#include <optional>

#include "game/lattice/play_field.h"
#include "game/computer/random_source.h"

namespace tarvell::oracle {

// Passes over the field, taking every untaken cell with three or four drawn sides, until a pass
// takes nothing. Returns how many cells were taken.
int LiteralMarkCompCells(PlayField& playField);

// Phase 1 (is there a safe side?), then phase 2a (random attempts, three draws each) or
// phase 2b (every empty side tried on the lattice with the human's captures played out and
// undone from a backup). Works on a copy; nothing when no side is empty.
std::optional<LatticePos> LiteralChooseComputerSide(const PlayField& playField,
                                                    RandomSource& random);

}  // namespace tarvell::oracle
