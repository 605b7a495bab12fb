// picGame: the board surface of the main window, drawn in board units and kept as a picture.
#include "board_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

namespace tarvell::ui {
namespace {

QColor ToQColor(Colour colour) {
  return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
          static_cast<int>((colour >> 16) & 0xFF)};
}

}  // namespace

BoardView::BoardView(QWidget* parent)
    : QWidget(parent),
      picture_(kSidePixels, kSidePixels, QImage::Format_RGB32),
      units_(0, 0, kSidePixels, kSidePixels) {
  setFixedSize(kSidePixels, kSidePixels);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  picture_.fill(ToQColor(kBoardBackground));
}

void BoardView::ClearSurface() {
  picture_.fill(ToQColor(kBoardBackground));
  Drew(rect());
}

void BoardView::SetUserCoordinates(float left, float top, float width, float height) {
  units_ = QRectF(left, top, width, height);
}

void BoardView::SetPenWidth(int pixels) { penWidth_ = pixels; }

void BoardView::DrawLine(float x1, float y1, float x2, float y2, Colour colour) {
  const QTransform toPixels = UnitsToPixels();
  const QLineF line = toPixels.map(QLineF(x1, y1, x2, y2));
  QPainter painter(&picture_);
  QPen pen(ToQColor(colour), penWidth_);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.drawLine(line);
  Drew(QRectF(line.p1(), line.p2()).normalized());
}

void BoardView::Circle(double centreX, double centreY, double radius, Colour colour,
                       double aspect) {
  // The radius is in units across, whatever the vertical scale, so the mark stays round on a
  // field that is not square.
  const QPointF centre = UnitsToPixels().map(QPointF(centreX, centreY));
  const double longAxis = radius * width() / units_.width();
  const double rx = aspect <= 1 ? longAxis : longAxis / aspect;
  const double ry = aspect <= 1 ? longAxis * aspect : longAxis;
  QPainter painter(&picture_);
  painter.setPen(QPen(ToQColor(colour), penWidth_));
  painter.drawEllipse(centre, rx, ry);
  Drew(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
}

QPointF BoardView::ToBoardUnits(QPointF widgetPosition) const {
  return UnitsToPixels().inverted().map(widgetPosition);
}

QTransform BoardView::UnitsToPixels() const {
  const double sx = width() / units_.width();
  const double sy = height() / units_.height();
  return {sx, 0, 0, sy, -units_.left() * sx, -units_.top() * sy};
}

void BoardView::Drew(QRectF pixelArea) {
  // Drawing done before the board is first shown does not count as on screen: the first paint
  // then redraws everything, with the pen that the game has left by then.
  if (repainting_ || !isVisible()) return;
  const int margin = penWidth_ + 1;
  const QRect area = pixelArea.toAlignedRect().adjusted(-margin, -margin, margin, margin);
  drawnSinceLastPaint_ = drawnSinceLastPaint_.united(area);
  update(area);
}

void BoardView::paintEvent(QPaintEvent* event) {
  if (!QRegion(event->region()).subtracted(drawnSinceLastPaint_).isEmpty()) {
    picture_.fill(ToQColor(kBoardBackground));
    repainting_ = true;
    emit repaintNeeded();
    repainting_ = false;
  }
  drawnSinceLastPaint_ = QRect();
  QPainter(this).drawImage(event->rect(), picture_, event->rect());
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  const QPointF at = ToBoardUnits(event->position());
  emit pressed(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = ToBoardUnits(event->position());
  emit moved(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void BoardView::leaveEvent(QEvent* /*event*/) { emit left(); }

}  // namespace tarvell::ui
