// The sides the computer may draw without handing the human a cell, and the random pick of one.
#include "game/computer/safe_sides.h"

#include <cassert>

namespace tarvell {
namespace {

bool InField(const PlayField& field, int xc, int yc) {
  return xc >= 1 && xc <= field.FieldWidth() && yc >= 1 && yc <= field.FieldHeight();
}

bool UntakenWithAtLeast(const PlayField& field, int xc, int yc, int drawn) {
  return field.CellCode(xc, yc) == kEmpty && field.GetMarks(xc, yc) >= drawn;
}

#ifndef NDEBUG
// The safety test as a move would see it, on a copy: the cell has fewer than two sides, the side
// is empty, and once it is drawn no untaken cell of the cell's 3 by 3 block has three or more.
bool PassesTheSafetyTest(PlayField field, int xc, int yc, int k) {
  const LatticePos side = SidePosition(xc, yc, k);
  if (field.GetMarks(xc, yc) >= 2 || field(side) != kEmpty) return false;
  field(side) = kDrawn;
  for (int nx = xc - 1; nx <= xc + 1; ++nx) {
    for (int ny = yc - 1; ny <= yc + 1; ++ny) {
      if (InField(field, nx, ny) && UntakenWithAtLeast(field, nx, ny, 3)) return false;
    }
  }
  return true;
}
#endif

}  // namespace

unsigned SafeDirections(const PlayField& field, int xc, int yc) {
  if (field.GetMarks(xc, yc) >= 2) return 0;  // else one more leaves the cell at two at most
  unsigned directions = 0;
  for (int k = 0; k < 4; ++k) {
    if (field(SidePosition(xc, yc, k)) != kEmpty) continue;
    const int acrossX = xc + SideOffset[k].di;
    const int acrossY = yc + SideOffset[k].dj;
    if (InField(field, acrossX, acrossY) && UntakenWithAtLeast(field, acrossX, acrossY, 2)) {
      continue;
    }
    directions |= 1u << k;
  }
  if (directions == 0) return 0;
  for (int nx = xc - 1; nx <= xc + 1; ++nx) {
    for (int ny = yc - 1; ny <= yc + 1; ++ny) {
      if (InField(field, nx, ny) && UntakenWithAtLeast(field, nx, ny, 3)) return 0;
    }
  }
  return directions;
}

bool AnySafeSide(const PlayField& field) {
  for (int xc = 1; xc <= field.FieldWidth(); ++xc) {
    for (int yc = 1; yc <= field.FieldHeight(); ++yc) {
      if (SafeDirections(field, xc, yc) != 0) return true;
    }
  }
  return false;
}

LatticePos RandomSafeSide(const PlayField& field, RandomSource& random) {
  // The random pick among safe sides. Every attempt draws its column, row and direction before
  // anything is looked at, so the draws never depend on the position.
  for (;;) {
    const int xc = random.NextBelow(field.FieldWidth()) + 1;
    const int yc = random.NextBelow(field.FieldHeight()) + 1;
    const int k = random.NextBelow(4);
    if ((SafeDirections(field, xc, yc) >> k) & 1u) {
      assert(PassesTheSafetyTest(field, xc, yc, k));
      return SidePosition(xc, yc, k);
    }
  }
}

}  // namespace tarvell
