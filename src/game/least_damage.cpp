// The computer's choice when no side is safe: the side that hands the human the fewest cells.
#include "least_damage.h"

#include <vector>

#include "side_chains.h"

namespace tarvell {

std::optional<LatticePos> LeastDamageSide(const PlayField& playField, CellGraph& graph) {
  // Cells that already have three or four sides go to the human whatever is drawn; once they are
  // out, every cell left has two or more open sides and the rest is a matter of chains.
  std::vector<int> pending = graph.LooseCells();
  const int alwaysLost = graph.TakeLooseCells(pending, nullptr, nullptr);
  const SideChains chains(graph);

  std::vector<int> chainLoss(chains.Count(), -1);
  UndoLog undo;
  const auto lossOf = [&](int cell, int k) {
    // A side that touches a cell already lost changes nothing more.
    if (!graph.InPlay(cell) || !graph.InPlay(Neighbour(cell, k))) return alwaysLost;
    int& loss = chainLoss[chains.ChainOf(cell, k)];
    if (loss < 0) {
      graph.CloseSide(cell, k, pending, &undo);
      loss = graph.TakeLooseCells(pending, nullptr, &undo);
      graph.Undo(undo);
    }
    return alwaysLost + loss;
  };

  // Every side of the field is first reached from the cell on its left or above it, as its right
  // or bottom side; a later visit cannot win a tie.
  std::optional<LatticePos> best;
  int bestLoss = playField.FieldWidth() * playField.FieldHeight() + 1;
  for (int xc = 1; xc <= playField.FieldWidth(); ++xc) {
    for (int yc = 1; yc <= playField.FieldHeight(); ++yc) {
      for (const Side side : {Side::Right, Side::Bottom}) {
        const LatticePos p = SidePosition(xc, yc, side);
        if (playField(p) != kEmpty) continue;
        const int loss = lossOf(CellAt(xc, yc), static_cast<int>(side));
        if (loss < bestLoss) {
          bestLoss = loss;
          best = p;
        }
      }
    }
  }
  return best;
}

}  // namespace tarvell
