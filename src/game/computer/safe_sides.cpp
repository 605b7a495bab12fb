// The sides the computer may draw without handing the human a cell, and the random pick of one.
#include "game/computer/safe_sides.h"

#include <array>
#include <cstdint>

namespace tarvell {
namespace {

// Direct attempts before every cell is judged once and each further attempt is a look-up: most
// positions have plenty of safe sides and the first attempts find one.
constexpr int kDirectAttempts = 32;

bool InField(const PlayField& field, int xc, int yc) {
  return xc >= 1 && xc <= field.FieldWidth() && yc >= 1 && yc <= field.FieldHeight();
}

// GetMarks through the four inline side queries: the test runs on every cell in phase 1, and
// GetMarks is not inlined across files.
int DrawnSides(const PlayField& field, int xc, int yc) {
  return field.LeftMark(xc, yc) + field.RightMark(xc, yc) + field.UpMark(xc, yc) +
         field.DownMark(xc, yc);
}

bool UntakenWithAtLeast(const PlayField& field, int xc, int yc, int drawn) {
  return field.CellCode(xc, yc) == kEmpty && DrawnSides(field, xc, yc) >= drawn;
}

struct Candidate {
  int xc;
  int yc;
  int k;
};

Candidate Draw(const PlayField& field, RandomSource& random) {
  const int xc = random.NextBelow(field.FieldWidth()) + 1;
  const int yc = random.NextBelow(field.FieldHeight()) + 1;
  const int k = random.NextBelow(4);
  return {xc, yc, k};
}

// Every cell judged once, and whether a column has any safe candidate at all.
class SafeDirectionTable {
 public:
  explicit SafeDirectionTable(const PlayField& field) {
    for (int xc = 1; xc <= field.FieldWidth(); ++xc) {
      for (int yc = 1; yc <= field.FieldHeight(); ++yc) {
        const unsigned directions = SafeDirections(field, xc, yc);
        directions_[Index(xc, yc)] = static_cast<std::uint8_t>(directions);
        if (directions != 0) columnHasSafe_[xc - 1] = true;
      }
    }
  }
  bool ColumnHasSafe(int xc) const { return columnHasSafe_[xc - 1]; }
  unsigned Directions(int xc, int yc) const { return directions_[Index(xc, yc)]; }

 private:
  static std::size_t Index(int xc, int yc) {
    return static_cast<std::size_t>(xc - 1) * kMaxFieldSize + static_cast<std::size_t>(yc - 1);
  }
  std::array<std::uint8_t, std::size_t{kMaxFieldSize} * kMaxFieldSize> directions_{};
  std::array<bool, kMaxFieldSize> columnHasSafe_{};
};

}  // namespace

unsigned SafeDirections(const PlayField& field, int xc, int yc) {
  if (DrawnSides(field, xc, yc) >= 2) return 0;  // else one more leaves the cell at two at most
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
  for (int attempt = 0; attempt < kDirectAttempts; ++attempt) {
    const Candidate c = Draw(field, random);
    if ((SafeDirections(field, c.xc, c.yc) >> c.k) & 1u) return SidePosition(c.xc, c.yc, c.k);
  }
  // The same attempts, each draw that can no longer matter stepped over rather than worked out.
  const SafeDirectionTable table(field);
  for (;;) {
    const int xc = random.NextBelow(field.FieldWidth()) + 1;
    if (!table.ColumnHasSafe(xc)) {
      random.Discard(2);
      continue;
    }
    const int yc = random.NextBelow(field.FieldHeight()) + 1;
    const unsigned directions = table.Directions(xc, yc);
    if (directions == 0) {
      random.Discard(1);
      continue;
    }
    const int k = random.NextBelow(4);
    if ((directions >> k) & 1u) return SidePosition(xc, yc, k);
  }
}

}  // namespace tarvell
