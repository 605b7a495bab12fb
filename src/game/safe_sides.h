// The sides the computer may draw without handing the human a cell, and the random pick of one.
#pragma once

#include <array>
#include <cstdint>

#include "cell_graph.h"
#include "random_source.h"

namespace tarvell {

// Every candidate (cell, direction) of the safety test, judged once from a graph read fresh
// from the lattice. A candidate is safe exactly when its cell and the cell across its side
// both have at most one drawn side, the side is empty, and no untaken cell with three or more
// drawn sides lies in the 3 by 3 block around the candidate's cell: that block is what the
// test looks at, whether or not the side touches the offending cell.
class SafeSides {
 public:
  explicit SafeSides(const CellGraph& graph);

  bool Any() const { return any_; }

  // Random attempts, three draws each (column, row, direction), until one is safe; the same
  // draws as the search by the rules, one table look-up per attempt. Any() must hold.
  LatticePos Pick(RandomSource& random) const;

 private:
  int width_;
  int height_;
  bool any_ = false;
  std::array<std::uint8_t, kCellSlots> safe_{};  // bit k: side k of the cell is safe
};

}  // namespace tarvell
