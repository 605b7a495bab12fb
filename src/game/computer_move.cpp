// The computer's choice of side.
#include "computer_move.h"

namespace tarvell {
namespace {

// A side is safe when drawing it leaves no untaken cell around with more than two sides.
bool IsSafe(PlayField& field, int xc, int yc, int k) {
  if (field.GetMarks(xc, yc) >= 2) return false;
  const LatticePos p = SidePosition(xc, yc, k);
  if (field(p) != kEmpty) return false;
  field(p) = kDrawn;
  bool safe = true;
  for (int nx = xc - 1; nx <= xc + 1; ++nx) {
    for (int ny = yc - 1; ny <= yc + 1; ++ny) {
      if (nx < 1 || nx > field.FieldWidth() || ny < 1 || ny > field.FieldHeight()) continue;
      if (field.CellCode(nx, ny) == kEmpty && field.GetMarks(nx, ny) > 2) safe = false;
    }
  }
  field(p) = kEmpty;
  return safe;
}

bool AnySafeSide(PlayField& field) {
  for (int xc = 1; xc <= field.FieldWidth(); ++xc) {
    for (int yc = 1; yc <= field.FieldHeight(); ++yc) {
      for (int k = 0; k < 4; ++k) {
        if (IsSafe(field, xc, yc, k)) return true;
      }
    }
  }
  return false;
}

LatticePos RandomSafeSide(PlayField& field, RandomSource& random) {
  for (;;) {
    const int xc = random.NextBelow(field.FieldWidth()) + 1;
    const int yc = random.NextBelow(field.FieldHeight()) + 1;
    const int k = random.NextBelow(4);
    if (IsSafe(field, xc, yc, k)) return SidePosition(xc, yc, k);
  }
}

void MarkPlayerCells(PlayField& field) {
  bool claimed = true;
  while (claimed) {
    claimed = false;
    for (int xc = 1; xc <= field.FieldWidth(); ++xc) {
      for (int yc = 1; yc <= field.FieldHeight(); ++yc) {
        const int marks = field.GetMarks(xc, yc);
        if ((field.CellCode(xc, yc) == kEmpty && marks == 4) || marks == 3) {
          field.MarkAll(xc, yc);
          field.SetCellCode(xc, yc, kHumanCell);
          claimed = true;
        }
      }
    }
  }
}

std::optional<LatticePos> LeastDamageSide(PlayField& field) {
  LatticeArray backup;
  field.BackupPlayField(backup);
  int bestGain = field.FieldWidth() * field.FieldHeight() + 1;
  std::optional<LatticePos> best;
  for (int xc = 1; xc <= field.FieldWidth(); ++xc) {
    for (int yc = 1; yc <= field.FieldHeight(); ++yc) {
      for (int k = 0; k < 4; ++k) {
        const LatticePos p = SidePosition(xc, yc, k);
        if (field(p) != kEmpty) continue;
        field(p) = kDrawn;
        const int before = field.GetPlayerCells();
        MarkPlayerCells(field);
        const int gain = field.GetPlayerCells() - before;
        if (gain < bestGain) {
          bestGain = gain;
          best = p;
        }
        field.RestorePlayField(backup);
      }
    }
  }
  return best;
}

}  // namespace

std::optional<LatticePos> ChooseComputerSide(const PlayField& playField, RandomSource& random) {
  PlayField scratch = playField;
  if (AnySafeSide(scratch)) return RandomSafeSide(scratch, random);
  return LeastDamageSide(scratch);
}

}  // namespace tarvell
