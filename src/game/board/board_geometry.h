// Where the field's cells, sides and marks lie in board units: 10 units a cell, y growing down.
#pragma once

#include "game/lattice/cell_geometry.h"

namespace tarvell {

inline constexpr int kCellUnits = 10;

// The board view shows a margin of 2 units left and above the field and 3 right and below.
inline constexpr int kViewOrigin = 8;
inline constexpr int kViewExtraUnits = 5;

// The board units the view spans along an axis of `cells` cells: the field and its margins.
constexpr int ViewUnitsAcross(int cells) { return kCellUnits * cells + kViewExtraUnits; }

struct Line {
  int x1, y1, x2, y2;
  friend bool operator==(Line, Line) = default;
};

// The grid line of one side of a cell.
constexpr Line SideLine(CellSide cs) {
  const int x0 = kCellUnits * cs.xc;
  const int y0 = kCellUnits * cs.yc;
  switch (cs.side) {
    case Side::Left:
      return {x0, y0, x0, y0 + kCellUnits};
    case Side::Right:
      return {x0 + kCellUnits, y0, x0 + kCellUnits, y0 + kCellUnits};
    case Side::Top:
      return {x0, y0, x0 + kCellUnits, y0};
    case Side::Bottom:
      break;
  }
  return {x0, y0 + kCellUnits, x0 + kCellUnits, y0 + kCellUnits};
}

// The grid line of a side given by its lattice position: a dot with lattice index k lies on the
// grid line at 5 (k + 1) units.
constexpr Line SideLine(LatticePos side) {
  const auto units = [](int index) { return kCellUnits * (index + 1) / 2; };
  if (side.i % 2 != 0) return {units(side.i), units(side.j - 1), units(side.i), units(side.j + 1)};
  return {units(side.i - 1), units(side.j), units(side.i + 1), units(side.j)};
}

// The box that a cell's cross or circle is drawn in: 4 by 4 units in the middle of the cell.
struct MarkBox {
  int left, top, right, bottom;
};

constexpr MarkBox CellMarkBox(int xc, int yc) {
  const int x0 = kCellUnits * xc;
  const int y0 = kCellUnits * yc;
  return {x0 + 3, y0 + 3, x0 + 7, y0 + 7};
}

}  // namespace tarvell
