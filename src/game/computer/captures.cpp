// Cells changing hands when their sides are drawn.
#include "game/computer/captures.h"

namespace tarvell {
namespace {

// Both tests made, with no branch between them, so that the count of a row below can run on
// several cells at once.
bool Qualifies(const PlayField& field, int xc, int yc) {
  const int threeOrMore = static_cast<int>(field.GetMarks(xc, yc) >= 3);
  const int untaken = static_cast<int>(field.CellCode(xc, yc) == kEmpty);
  return (threeOrMore & untaken) != 0;
}

// How many cells of the row qualify, counted with no early way out, so that the compiler makes the
// loop work on several cells at once: most rows hold no cell to take.
int QualifyingInRow(const PlayField& field, int yc) {
  int count = 0;
  for (int xc = 1; xc <= field.FieldWidth(); ++xc) count += Qualifies(field, xc, yc);
  return count;
}

bool InField(const PlayField& field, int xc, int yc) {
  return xc >= 1 && xc <= field.FieldWidth() && yc >= 1 && yc <= field.FieldHeight();
}

// Takes the cell, which qualifies, and every cell that this makes qualify in turn. A cell that
// qualifies has at most one side missing, and drawing it changes no cell but the one across, so
// the chain has only one way to go on.
int TakeChainFrom(PlayField& field, int xc, int yc) {
  int taken = 0;
  do {
    int missing = -1;
    for (int k = 0; k < 4; ++k) {
      if (field(SidePosition(xc, yc, k)) == kEmpty) missing = k;
    }
    field.MarkAll(xc, yc);
    field.SetCellCode(xc, yc, kComputerCell);
    ++taken;
    if (missing < 0) break;
    xc += SideOffset[missing].di;
    yc += SideOffset[missing].dj;
  } while (InField(field, xc, yc) && Qualifies(field, xc, yc));
  return taken;
}

}  // namespace

int MarkCompCells(PlayField& playField) {
  int taken = 0;
  for (int yc = 1; yc <= playField.FieldHeight(); ++yc) {
    if (QualifyingInRow(playField, yc) == 0) continue;
    for (int xc = 1; xc <= playField.FieldWidth(); ++xc) {
      if (Qualifies(playField, xc, yc)) taken += TakeChainFrom(playField, xc, yc);
    }
  }
  return taken;
}

}  // namespace tarvell
