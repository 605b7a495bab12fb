// The open sides of the cells left in play, grouped into chains, and what each chain costs.
#include "game/computer/side_chains.h"

namespace tarvell {
namespace {

constexpr std::int16_t kNoChain = -1;

}  // namespace

SideChains::SideChains(const CellGraph& graph) : graph_(graph) {
  label_.fill(kNoChain);
  // Chains with an end cell first, so that the sides left over lie on closed loops.
  for (const bool onLoops : {false, true}) {
    // Written out like the cell graph's loops, for the search's speed.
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
  loss_.reserve(chains_.size());
  for (std::size_t chain = 0; chain < chains_.size(); ++chain) {
    loss_.push_back(LossOf(static_cast<int>(chain)));
  }
}

// Labels sides from `start` out through side k, through cells with two open sides, until a cell
// with more, or the start again.
void SideChains::Follow(int start, int k) {
  const auto label = static_cast<std::int16_t>(chains_.size());
  int cell = start;
  int inner = 0;
  for (;;) {
    label_[SideKey(cell, k)] = label;
    const int next = Neighbour(cell, k);
    if (next == start || graph_.OpenCount(next) != 2) {
      chains_.push_back({start, next, inner});
      return;
    }
    ++inner;
    k = std::countr_zero(graph_.OpenSides(next) & ~(1u << Opposite(k)));
    cell = next;
  }
}

int SideChains::LossOf(int chain) const {
  const Chain& c = chains_[chain];
  if (graph_.OpenCount(c.start) == 2) return c.inner + 1;  // a closed loop: every cell of it
  if (c.end != c.start || graph_.OpenCount(c.start) > 3) return c.inner;
  // A loop whose end cell had three open sides: the end cell and its third chain go as well.
  for (unsigned open = graph_.OpenSides(c.start); open != 0; open &= open - 1) {
    const int third = ChainOf(c.start, std::countr_zero(open));
    if (third != chain) return c.inner + 1 + chains_[third].inner;
  }
  return c.inner;  // not reached: three open sides, two of them this loop's
}

}  // namespace tarvell
