// The end of a game: whether every cell is taken, and what the result box says.
#pragma once

#include <optional>
#include <string>

#include "game/lattice/play_field.h"

namespace tarvell {

struct CellCounts {
  int human = 0;
  int computer = 0;
  int untaken = 0;
};

// How many cells each player holds and how many are still free.
CellCounts CountCells(const PlayField& playField);

// The result text once every cell of the field is taken, nothing before. The human's count
// always comes first in the score.
std::optional<std::string> ResultMessage(const PlayField& playField);

}  // namespace tarvell
