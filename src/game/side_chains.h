// The open sides of the cells left in play, grouped into chains that each hand over one set of
// cells whichever of their sides is drawn.
#pragma once

#include <array>
#include <cstdint>

#include "cell_graph.h"

namespace tarvell {

// Needs a graph in which every cell in play has at least two open sides. A chain runs through
// cells with exactly two open sides, from a cell with more to a cell with more (possibly the
// same one), or all the way round a loop of such cells. Drawing any side of a chain takes all
// of the chain's inner cells and leaves the graph in one and the same state, so the cells the
// human wins are a property of the chain, not of the side.
class SideChains {
 public:
  explicit SideChains(const CellGraph& graph);

  int Count() const { return count_; }
  // The chain of an open side of a cell in play.
  int ChainOf(int cell, int k) const { return chain_[SideKey(cell, k)]; }

 private:
  void Follow(int start, int k);

  const CellGraph& graph_;
  int count_ = 0;
  std::array<std::int16_t, kSideKeys> chain_;
};

}  // namespace tarvell
