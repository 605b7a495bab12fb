// The open sides of the cells left in play, grouped into chains.
#include "side_chains.h"

namespace tarvell {
namespace {

constexpr std::int16_t kNoChain = -1;

}  // namespace

SideChains::SideChains(const CellGraph& graph) : graph_(graph) {
  chain_.fill(kNoChain);
  // Chains between cells with three or four open sides first, so that what is left are loops.
  for (const bool onLoops : {false, true}) {
    for (int xc = 1; xc <= graph.FieldWidth(); ++xc) {
      for (int yc = 1; yc <= graph.FieldHeight(); ++yc) {
        const int cell = CellAt(xc, yc);
        if (!graph.InPlay(cell) || (graph.OpenCount(cell) == 2) != onLoops) continue;
        for (unsigned open = graph.OpenSides(cell); open != 0; open &= open - 1) {
          const int k = std::countr_zero(open);
          if (ChainOf(cell, k) == kNoChain) Follow(cell, k);
        }
      }
    }
  }
}

// Labels sides from `start` out through side k, through cells with two open sides, until a cell
// with more, or the start again.
void SideChains::Follow(int start, int k) {
  const auto label = static_cast<std::int16_t>(count_++);
  int cell = start;
  for (;;) {
    chain_[SideKey(cell, k)] = label;
    const int next = Neighbour(cell, k);
    if (next == start || graph_.OpenCount(next) != 2) return;
    k = std::countr_zero(graph_.OpenSides(next) & ~(1u << Opposite(k)));
    cell = next;
  }
}

}  // namespace tarvell
