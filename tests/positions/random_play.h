// Play with a random human, for the differential test and the benchmark's middle game.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "game/lattice/play_field.h"

namespace tarvell::positions {

// An empty side chosen uniformly, nothing when every side is drawn.
std::optional<LatticePos> RandomEmptySide(const PlayField& field, std::mt19937_64& random);

// The human's move: draws the side and gives the human every untaken cell with four sides.
// Returns how many cells the human took.
int DrawHumanSide(PlayField& field, LatticePos side);

// A game of width by height played by a random human and the computer until about half of the
// inner sides are drawn, stopped when the computer is about to choose its side.
PlayField MiddleGame(int width, int height, std::uint64_t seed);

}  // namespace tarvell::positions
