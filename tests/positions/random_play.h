// Play with a random human, for the differential test and the benchmark's games.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

#include "game/lattice/play_field.h"

namespace tarvell::positions {

// An empty side chosen uniformly, nothing when every side is drawn.
std::optional<LatticePos> RandomEmptySide(const PlayField& field, std::mt19937_64& random);

// The human's move: draws the side and gives the human every untaken cell with four sides.
// Returns how many cells the human took.
int DrawHumanSide(PlayField& field, LatticePos side);

// Whether the computer's turn is to decide: given the lattice before and after its captures.
using StopRule = std::function<bool(const PlayField& beforeCaptures, const PlayField& field)>;

// A game of width by height played by a random human (from `seed`) and the computer (from the
// random source's fixed start), up to the first of the computer's turns at which `stop` holds,
// stopped once its captures are made, before it chooses its side; or to the end of the game.
PlayField PlayOut(int width, int height, std::uint64_t seed, const StopRule& stop);

// At least half of the inner sides of the field drawn.
bool InSecondHalf(const PlayField& field);

// A game played out until about half of the inner sides are drawn.
PlayField MiddleGame(int width, int height, std::uint64_t seed);

// How many sides the computer could draw without handing the human a cell.
int SafeSideCount(const PlayField& field);

// A game played out until the computer has exactly `safeSides` safe sides to choose from; a game
// that never comes to that is played to its end.
PlayField LateGame(int width, int height, std::uint64_t seed, int safeSides);

// A late 30 by 30 game with two safe sides left, in four cells: a choice from the random source's
// fixed start takes thousands of attempts.
PlayField FewSafeSides();

}  // namespace tarvell::positions
