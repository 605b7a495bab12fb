// The untaken cells and the empty sides between them, and captures played out on them.
#include "cell_graph.h"

namespace tarvell {

CellGraph::CellGraph(const PlayField& playField)
    : width_(playField.FieldWidth()), height_(playField.FieldHeight()) {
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

std::vector<int> CellGraph::LooseCells() const {
  std::vector<int> loose;
  for (int xc = 1; xc <= width_; ++xc) {
    for (int yc = 1; yc <= height_; ++yc) {
      const int cell = CellAt(xc, yc);
      if (InPlay(cell) && OpenCount(cell) <= 1) loose.push_back(cell);
    }
  }
  return loose;
}

void CellGraph::ClearOpen(int cell, int k, std::vector<int>& pending, UndoLog* undo) {
  Log(cell, undo);
  state_[cell] &= ~(1u << k);
  // Counts fall one side at a time, so each cell is queued once, when it reaches one.
  if (InPlay(cell) && OpenCount(cell) == 1) pending.push_back(cell);
}

void CellGraph::CloseSide(int cell, int k, std::vector<int>& pending, UndoLog* undo) {
  ClearOpen(cell, k, pending, undo);
  ClearOpen(Neighbour(cell, k), Opposite(k), pending, undo);
}

int CellGraph::TakeLooseCells(std::vector<int>& pending, std::vector<int>* taken,
                              UndoLog* undo) {
  int count = 0;
  while (!pending.empty()) {
    const int cell = pending.back();
    pending.pop_back();
    if (!InPlay(cell)) continue;
    ++count;
    if (taken) taken->push_back(cell);
    unsigned open = OpenSides(cell);
    Log(cell, undo);
    state_[cell] = 0;
    for (; open != 0; open &= open - 1) {
      const int k = std::countr_zero(open);
      ClearOpen(Neighbour(cell, k), Opposite(k), pending, undo);
    }
  }
  return count;
}

void CellGraph::Undo(UndoLog& undo) {
  for (auto change = undo.rbegin(); change != undo.rend(); ++change) {
    state_[change->cell] = change->state;
  }
  undo.clear();
}

}  // namespace tarvell
