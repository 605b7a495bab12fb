// The end of a game: whether every cell is taken, and what the result box says.
#pragma once

#include <optional>
#include <string>

#include "game/lattice/play_field.h"

namespace tarvell {

// The result text once every cell of the field is taken, nothing before. The human's count
// always comes first in the score.
std::optional<std::string> ResultMessage(const PlayField& playField);

}  // namespace tarvell
