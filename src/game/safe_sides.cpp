// The sides the computer may draw without handing the human a cell, and the random pick of one.
#include "safe_sides.h"

namespace tarvell {
namespace {

// At most one side drawn, so that one more leaves it two short of a capture.
bool HasRoom(const CellGraph& graph, int cell) { return graph.OpenCount(cell) >= 3; }

// Cells whose 3 by 3 block holds an untaken cell with three or four drawn sides.
std::array<bool, kCellSlots> BlockedCells(const CellGraph& graph) {
  std::array<bool, kCellSlots> blocked{};
  for (int xc = 1; xc <= graph.FieldWidth(); ++xc) {
    for (int yc = 1; yc <= graph.FieldHeight(); ++yc) {
      const int cell = CellAt(xc, yc);
      if (!graph.InPlay(cell) || graph.OpenCount(cell) > 1) continue;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) blocked[CellAt(xc + dx, yc + dy)] = true;
      }
    }
  }
  return blocked;
}

}  // namespace

SafeSides::SafeSides(const CellGraph& graph)
    : width_(graph.FieldWidth()), height_(graph.FieldHeight()) {
  const auto blocked = BlockedCells(graph);
  for (int xc = 1; xc <= width_; ++xc) {
    for (int yc = 1; yc <= height_; ++yc) {
      const int cell = CellAt(xc, yc);
      if (!graph.InPlay(cell) || !HasRoom(graph, cell) || blocked[cell]) continue;
      std::uint8_t sides = 0;
      for (unsigned open = graph.OpenSides(cell); open != 0; open &= open - 1) {
        const int k = std::countr_zero(open);
        if (HasRoom(graph, Neighbour(cell, k))) sides |= 1u << k;
      }
      safe_[cell] = sides;
      any_ = any_ || sides != 0;
    }
  }
}

LatticePos SafeSides::Pick(RandomSource& random) const {
  for (;;) {
    const int xc = random.NextBelow(width_) + 1;
    const int yc = random.NextBelow(height_) + 1;
    const int k = random.NextBelow(4);
    if ((safe_[CellAt(xc, yc)] >> k) & 1u) return SidePosition(xc, yc, k);
  }
}

}  // namespace tarvell
