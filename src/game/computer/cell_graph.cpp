// The untaken cells and the empty sides between them, and captures played out on them.
#include "game/computer/cell_graph.h"

namespace tarvell {

CellGraph::CellGraph(const PlayField& playField)
    : width_(playField.FieldWidth()), height_(playField.FieldHeight()) {
  // The loops over the cells of the computer's search are written out: through the lattice's
  // walk they cost it about a tenth more time in the benchmark.
  for (int xc = 1; xc <= width_; ++xc) {
    for (int yc = 1; yc <= height_; ++yc) {
      if (playField.CellCode(xc, yc) != kEmpty) continue;  // taken cells have no open side
      std::uint8_t state = kInPlay;
      for (int k = 0; k < 4; ++k) {
        if (playField(SidePosition(xc, yc, k)) == kEmpty) state |= 1u << k;
      }
      state_[CellAt(xc, yc)] = state;
    }
  }
}

std::vector<int> CellGraph::TakeLooseCells() {
  std::vector<int> pending;
  for (int xc = 1; xc <= width_; ++xc) {
    for (int yc = 1; yc <= height_; ++yc) {
      if (IsLoose(CellAt(xc, yc))) pending.push_back(CellAt(xc, yc));
    }
  }
  std::vector<int> taken;
  while (!pending.empty()) {
    const int cell = pending.back();
    pending.pop_back();
    if (!InPlay(cell)) continue;
    taken.push_back(cell);
    const unsigned open = OpenSides(cell);
    state_[cell] = 0;
    for (unsigned rest = open; rest != 0; rest &= rest - 1) {
      const int k = std::countr_zero(rest);
      const int next = Neighbour(cell, k);
      state_[next] &= ~(1u << Opposite(k));
      // Counts fall one side at a time, so a cell is queued once, when it comes down to one.
      if (InPlay(next) && OpenCount(next) == 1) pending.push_back(next);
    }
  }
  return taken;
}

}  // namespace tarvell
