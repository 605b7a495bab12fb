// The computer's captures and choice of side the straightforward way, pass after pass over the
// whole lattice: slow, kept only as the reference that the fast versions are checked and timed
// against.
#pragma once

#include <optional>

#include "game/lattice/play_field.h"
#include "game/computer/random_source.h"

namespace tarvell::oracle {

// Passes over the field, taking every untaken cell with three or four drawn sides, until a pass
// takes nothing. Returns how many cells were taken.
int LiteralMarkCompCells(PlayField& playField);

// First whether any side is safe; if so, random attempts, three draws each, until one is;
// if not, the least-damage search: every empty side tried on the lattice, with the human's
// captures played out and undone from a backup. Works on a copy; nothing when no side is empty.
std::optional<LatticePos> LiteralChooseComputerSide(const PlayField& playField,
                                                    RandomSource& random);

}  // namespace tarvell::oracle
