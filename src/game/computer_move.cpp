// The computer's choice of side: a random safe side, else the side that costs the fewest cells.
#include "computer_move.h"

#include "cell_graph.h"
#include "least_damage.h"
#include "safe_sides.h"

namespace tarvell {

std::optional<LatticePos> ChooseComputerSide(const PlayField& playField, RandomSource& random) {
  if (AnySafeSide(playField)) return RandomSafeSide(playField, random);
  CellGraph graph(playField);
  return LeastDamageSide(playField, graph);
}

}  // namespace tarvell
