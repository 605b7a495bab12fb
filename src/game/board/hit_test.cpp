// Which side a pointer position in board units would draw.
#include "game/board/hit_test.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/board/board_geometry.h"

namespace tarvell {
namespace {

// Bounds relative to the cell's top left corner; all strict. Left and right, top and bottom are
// deliberately not mirror images of each other.
struct HitRectangle {
  Side side;
  double xFrom, xTo, yFrom, yTo;
};

constexpr HitRectangle kHitRectangles[] = {
    {Side::Left, 0, 3, 3, 7},
    {Side::Right, 7, 10, 2, 8},
    {Side::Top, 3, 8, 0, 2},
    {Side::Bottom, 2, 8, 8, 10},
};

}  // namespace

std::optional<CellSide> SideAt(int fieldWidth, int fieldHeight, float x, float y) {
  const double px = x;
  const double py = y;
  // Every rectangle lies strictly inside its cell, so only the cell under the point can be hit.
  // The range test also turns away positions that are not finite.
  if (!(px > kCellUnits && px < kCellUnits * (fieldWidth + 1))) return std::nullopt;
  if (!(py > kCellUnits && py < kCellUnits * (fieldHeight + 1))) return std::nullopt;
  const int xc = static_cast<int>(std::floor(px / kCellUnits));
  const int yc = static_cast<int>(std::floor(py / kCellUnits));
  const double dx = px - kCellUnits * xc;
  const double dy = py - kCellUnits * yc;
  for (const HitRectangle& r : kHitRectangles) {
    if (dx > r.xFrom && dx < r.xTo && dy > r.yFrom && dy < r.yTo) return CellSide{xc, yc, r.side};
  }
  return std::nullopt;
}

BoardPoint HitMiddle(CellSide cs) {
  const auto* r = std::find_if(std::begin(kHitRectangles), std::end(kHitRectangles),
                               [cs](const HitRectangle& h) { return h.side == cs.side; });
  return {static_cast<float>(kCellUnits * cs.xc + (r->xFrom + r->xTo) / 2),
          static_cast<float>(kCellUnits * cs.yc + (r->yFrom + r->yTo) / 2)};
}

}  // namespace tarvell
