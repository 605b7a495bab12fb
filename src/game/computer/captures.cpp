// Cells changing hands when their sides are drawn.
#include "game/computer/captures.h"

#include <vector>

#include "game/computer/cell_graph.h"

namespace tarvell {

int MarkCompCells(PlayField& playField) {
  CellGraph graph(playField);
  const std::vector<int> taken = graph.TakeLooseCells();
  for (const int cell : taken) {
    playField.MarkAll(CellColumn(cell), CellRow(cell));
    playField.SetCellCode(CellColumn(cell), CellRow(cell), kComputerCell);
  }
  return static_cast<int>(taken.size());
}

}  // namespace tarvell
