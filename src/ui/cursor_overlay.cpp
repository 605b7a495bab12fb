// The keyboard cursor drawn over the board: a frame round its side in the highlight colour.
#include "cursor_overlay.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "board_view.h"
#include "game/board/board_geometry.h"
#include "game/game.h"

namespace tarvell::ui {
namespace {

constexpr int kFramePen = 2;
// Along the side the frame keeps clear of the dots at both ends; across it stands off the line
// enough to leave the side's own colour, drawn or not, visible inside it, but never near the
// parallel sides beside it, which on a long narrow field lie much closer than the side is long.
constexpr double kAlongFromEnd = 0.15;
constexpr double kAcrossOfSide = 0.12;
constexpr double kAcrossAtLeast = 3;
constexpr double kAcrossOfCellAtMost = 0.3;

}  // namespace

int CursorOverlay::FramePen() const { return kFramePen * board_.Scale(); }

CursorOverlay::CursorOverlay(BoardView& board, const Game& game)
    : QWidget(&board), board_(board), game_(game) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(board.rect());
}

void CursorOverlay::setCursorShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  refresh();
}

void CursorOverlay::refresh() {
  if (geometry() != board_.rect()) setGeometry(board_.rect());
  update(painted_);
  painted_ = QRect();
  if (shown_) update(frameArea());
}

QRect CursorOverlay::frameArea() const {
  const int pen = FramePen();
  return frame().toAlignedRect().adjusted(-pen, -pen, pen, pen);
}

QRectF CursorOverlay::frame() const {
  const Line side = SideLine(game_.cursor());
  const QTransform toPixels = board_.UnitsToPixels();
  const QLineF line = toPixels.map(QLineF(side.x1, side.y1, side.x2, side.y2));
  const QRectF span = QRectF(line.p1(), line.p2()).normalized();
  const bool vertical = side.x1 == side.x2;
  const double cellAcross = kCellUnits * (vertical ? toPixels.m11() : toPixels.m22());
  const double along = line.length() * kAlongFromEnd;
  const double across =
      std::min(std::max(kAcrossAtLeast * board_.Scale(), line.length() * kAcrossOfSide),
               cellAcross * kAcrossOfCellAtMost);
  if (vertical) return span.adjusted(-across, along, across, -along);
  return span.adjusted(along, -across, -along, across);
}

void CursorOverlay::paintEvent(QPaintEvent* /*event*/) {
  if (!shown_) return;
  // Wherever the frame was painted must be repainted when it goes, also where a new game of
  // another size or a full repaint put it.
  painted_ = painted_.united(frameArea());
  QPainter painter(this);
  painter.setPen(QPen(palette().highlight().color(), FramePen()));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame().toRect());  // on whole pixels, so that it stays crisp
}

}  // namespace tarvell::ui
