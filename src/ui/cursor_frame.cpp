// Where the keyboard cursor's frame goes round its side, in the board view's pixels.
#include "cursor_frame.h"

#include <algorithm>

#include "game/board/board_geometry.h"

namespace tarvell::ui {
namespace {

// Along the side the frame keeps clear of the dots at both ends; across it stands off the line
// enough to leave the side's own colour, drawn or not, visible inside it, but never near the
// parallel sides beside it, which on a long narrow field lie much closer than the side is long.
constexpr double kAlongFromEnd = 0.15;
constexpr double kAcrossOfSide = 0.12;
constexpr double kAcrossAtLeast = 3;
constexpr double kAcrossOfCellAtMost = 0.3;

}  // namespace

QRectF CursorFrame(const QTransform& unitsToPixels, QLineF side, int scale) {
  const QLineF line = unitsToPixels.map(side);
  const QRectF span = QRectF(line.p1(), line.p2()).normalized();
  const bool vertical = side.x1() == side.x2();
  const double cellAcross = kCellUnits * (vertical ? unitsToPixels.m11() : unitsToPixels.m22());
  const double along = line.length() * kAlongFromEnd;
  const double across = std::min(std::max(kAcrossAtLeast * scale, line.length() * kAcrossOfSide),
                                 cellAcross * kAcrossOfCellAtMost);
  if (vertical) return span.adjusted(-across, along, across, -along);
  return span.adjusted(along, -across, -along, across);
}

}  // namespace tarvell::ui
