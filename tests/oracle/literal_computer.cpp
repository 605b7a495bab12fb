// The computer's captures and choice of side the straightforward way, pass after pass.
#include "literal_computer.h"

#include <cmath>

#include "literal_lattice.h"

namespace tarvell::oracle {
namespace {

// floor(r * n) + offset for the next value r of the source.
int Scaled(RandomSource& random, int n, int offset) {
  const double r = random.NextUniform();
  return static_cast<int>(std::floor(r * n)) + offset;
}

// A candidate is a side of a cell with at most one drawn side. Rejected: not such a candidate,
// nothing changed. Otherwise the side is drawn on trial and stays drawn, for the caller to keep
// or take back; it is unsafe when some untaken cell of the 3 by 3 block around the cell then has
// three or more sides.
enum class Safety { Rejected, Unsafe, Safe };

Safety SafetyTest(PlayField& field, int xc, int yc, int k) {
  const int w = field.FieldWidth();
  const int h = field.FieldHeight();
  if (field.GetMarks(xc, yc) >= 2) return Safety::Rejected;
  const LatticePos p = SidePosition(xc, yc, k);
  if (field(p) != kEmpty) return Safety::Rejected;
  field(p) = kDrawn;
  bool unsafe = false;
  for (int nx = xc - 1; nx <= xc + 1; ++nx) {
    for (int ny = yc - 1; ny <= yc + 1; ++ny) {
      if (nx < 1 || nx > w || ny < 1 || ny > h) continue;
      if (field.CellCode(nx, ny) == kEmpty && field.GetMarks(nx, ny) > 2) unsafe = true;
    }
  }
  return unsafe ? Safety::Unsafe : Safety::Safe;
}

bool AnySideIsSafe(PlayField& field) {
  for (int xc = 1; xc <= field.FieldWidth(); ++xc) {
    for (int yc = 1; yc <= field.FieldHeight(); ++yc) {
      for (int k = 0; k <= 3; ++k) {
        const Safety safety = SafetyTest(field, xc, yc, k);
        if (safety != Safety::Rejected) field(SidePosition(xc, yc, k)) = kEmpty;
        if (safety == Safety::Safe) return true;
      }
    }
  }
  return false;
}

LatticePos RandomSafeSide(PlayField& field, RandomSource& random) {
  for (;;) {
    const int xc = Scaled(random, field.FieldWidth(), 1);
    const int yc = Scaled(random, field.FieldHeight(), 1);
    const int k = Scaled(random, 4, 0);
    const Safety safety = SafetyTest(field, xc, yc, k);
    if (safety == Safety::Safe) return SidePosition(xc, yc, k);
    if (safety == Safety::Unsafe) field(SidePosition(xc, yc, k)) = kEmpty;
  }
}

void MarkPlayerCells(PlayField& field) {
  bool claimed = true;
  while (claimed) {
    claimed = false;
    for (int xc = 1; xc <= field.FieldWidth(); ++xc) {
      for (int yc = 1; yc <= field.FieldHeight(); ++yc) {
        const int m = field.GetMarks(xc, yc);
        if ((field.CellCode(xc, yc) == kEmpty && m == 4) || m == 3) {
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
  BackupPlayField(field, backup);
  int bestGain = field.FieldWidth() * field.FieldHeight() + 1;
  std::optional<LatticePos> bestSide;
  for (int xc = 1; xc <= field.FieldWidth(); ++xc) {
    for (int yc = 1; yc <= field.FieldHeight(); ++yc) {
      for (int k = 0; k <= 3; ++k) {
        const LatticePos p = SidePosition(xc, yc, k);
        if (field(p) != kEmpty) continue;
        field(p) = kDrawn;
        const int before = GetPlayerCells(field);
        MarkPlayerCells(field);
        const int gain = GetPlayerCells(field) - before;
        if (gain < bestGain) {
          bestGain = gain;
          bestSide = p;
        }
        RestorePlayField(field, backup);
      }
    }
  }
  return bestSide;
}

}  // namespace

int LiteralMarkCompCells(PlayField& playField) {
  int taken = 0;
  bool noChange = false;
  while (!noChange) {
    noChange = true;
    for (int xc = 1; xc <= playField.FieldWidth(); ++xc) {
      for (int yc = 1; yc <= playField.FieldHeight(); ++yc) {
        const int m = playField.GetMarks(xc, yc);
        if (playField.CellCode(xc, yc) != kEmpty || (m != 3 && m != 4)) continue;
        noChange = false;
        playField.MarkAll(xc, yc);
        playField.SetCellCode(xc, yc, kComputerCell);
        ++taken;
      }
    }
  }
  return taken;
}

std::optional<LatticePos> LiteralChooseComputerSide(const PlayField& playField,
                                                    RandomSource& random) {
  PlayField field = playField;
  if (AnySideIsSafe(field)) return RandomSafeSide(field, random);
  return LeastDamageSide(field);
}

}  // namespace tarvell::oracle
