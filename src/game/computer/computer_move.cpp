// The computer's choice of side: a random safe side, else the side that costs the fewest cells.
#include "game/computer/computer_move.h"

#include "game/computer/cell_graph.h"
#include "game/computer/least_damage.h"
#include "game/computer/safe_sides.h"

namespace tarvell {

std::optional<LatticePos> ChooseComputerSide(const PlayField& playField, RandomSource& random) {
  if (AnySafeSide(playField)) return RandomSafeSide(playField, random);
  CellGraph graph(playField);
  return LeastDamageSide(playField, graph);
}

}  // namespace tarvell
