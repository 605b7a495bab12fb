// The computer's choice of side.
#pragma once

#include <optional>

#include "game/lattice/play_field.h"
#include "game/computer/random_source.h"

namespace tarvell {

// The side the computer draws: a random safe side (one that leaves no untaken cell near it with a
// third side) when one exists, otherwise the side whose chain of captures gives the human the
// fewest cells, the first reached in scan order on a tie. Nothing when every side is drawn. The
// lattice is not changed. Makes the same choice, from the same random draws, as trying every
// side on the lattice with the captures played out would, in every sound position (border
// drawn, sides 0 or 1, taken cells closed), in time linear in the number of cells.
std::optional<LatticePos> ChooseComputerSide(const PlayField& playField, RandomSource& random);

}  // namespace tarvell
