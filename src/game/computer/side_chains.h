// The open sides of the cells left in play, grouped into chains, and what drawing a side of each
// chain hands the human.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/computer/cell_graph.h"

namespace tarvell {

// Needs a graph in which every cell in play has at least two open sides. A chain runs through
// cells with exactly two open sides, from an end cell with more to an end cell with more
// (possibly the same one), or all the way round a loop of such cells.
//
// Drawing a side of a chain takes the chain's inner cells one after the other from the drawn
// side outwards, and each end cell loses one open side (two, when both ends are the same cell).
// An end cell keeps two or more, and stops the captures, unless it is the single end of a loop
// and had three: then it falls too, and so do the inner cells of its third chain, whose far end
// is another cell and loses only one side. So the loss belongs to the chain, not to the side.
class SideChains {
 public:
  explicit SideChains(const CellGraph& graph);

  // How many cells the human takes after drawing this open side of a cell in play.
  int Loss(int cell, int k) const { return loss_[ChainOf(cell, k)]; }

 private:
  struct Chain {
    int start;
    int end;    // the start again for a loop
    int inner;  // cells passed through, ends not counted
  };

  int ChainOf(int cell, int k) const { return label_[SideKey(cell, k)]; }
  void Follow(int start, int k);
  int LossOf(int chain) const;

  const CellGraph& graph_;
  std::array<std::int16_t, kSideKeys> label_;
  std::vector<Chain> chains_;
  std::vector<int> loss_;
};

}  // namespace tarvell
