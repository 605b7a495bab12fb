// picGame: the board surface of the main window, drawn in board units and kept as a picture.
#include "board_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace tarvell::ui {
namespace {

QColor ToQColor(Colour colour) {
  return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
          static_cast<int>((colour >> 16) & 0xFF)};
}

// A pen of a whole number of device pixels, so that every line of one width is equally wide
// whatever the screen's scale.
QPen DevicePen(Colour colour, int widgetPixels, qreal ratio) {
  const qreal devicePixels = std::max<qreal>(1, std::round(widgetPixels * ratio));
  QPen pen(ToQColor(colour), devicePixels / ratio);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

}  // namespace

BoardView::BoardView(QWidget* parent)
    : QWidget(parent), units_(0, 0, kSidePixels, kSidePixels) {
  setFixedSize(kSidePixels, kSidePixels);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  ErasePicture();
}

void BoardView::BeginRedraw() {
  inRedraw_ = true;
  strokes_.clear();  // all of it is drawn over now
}

void BoardView::EndRedraw() {
  inRedraw_ = false;
  Drew(rect());
}

void BoardView::ClearSurface() {
  strokes_.clear();
  clearFirst_ = true;
  Drew(rect());
}

void BoardView::SetUserCoordinates(float left, float top, float width, float height) {
  units_ = QRectF(left, top, width, height);
}

void BoardView::SetPenWidth(int pixels) { penWidth_ = pixels; }

void BoardView::DrawLine(float x1, float y1, float x2, float y2, Colour colour) {
  const QLineF line = UnitsToPixels().map(QLineF(x1, y1, x2, y2));
  Add({false, line.p1(), line.p2(), colour, PenPixels()},
      QRectF(line.p1(), line.p2()).normalized());
}

void BoardView::Circle(double centreX, double centreY, double radius, Colour colour,
                       double aspect) {
  // The radius is in units of the axis that gives a unit fewer pixels, so the mark stays round
  // on a field that is not square and no larger than the cross beside it: never outside its cell.
  const QPointF centre = UnitsToPixels().map(QPointF(centreX, centreY));
  const double longAxis = radius * std::min(width() / units_.width(), height() / units_.height());
  const double rx = aspect <= 1 ? longAxis : longAxis / aspect;
  const double ry = aspect <= 1 ? longAxis * aspect : longAxis;
  Add({true, centre, QPointF(rx, ry), colour, PenPixels()},
      QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
}

void BoardView::SetScale(int scale) {
  // The picture no longer fits, so the next paint has the whole board drawn again at this size.
  setFixedSize(kSidePixels * scale, kSidePixels * scale);
}

QPointF BoardView::ToBoardUnits(QPointF widgetPosition) const {
  return UnitsToPixels().inverted().map(widgetPosition);
}

const QImage& BoardView::picture() const {
  PutStrokesIntoPicture();
  return picture_;
}

QTransform BoardView::UnitsToPixels() const {
  const double sx = width() / units_.width();
  const double sy = height() / units_.height();
  return {sx, 0, 0, sy, -units_.left() * sx, -units_.top() * sy};
}

void BoardView::Add(const Stroke& stroke, QRectF pixelArea) {
  strokes_.push_back(stroke);
  if (!inRedraw_) Drew(pixelArea);  // a whole redraw asks for the screen once, at its end
}

void BoardView::Drew(QRectF pixelArea) {
  // Drawing done before the board is first shown does not count as on screen: the first paint
  // then redraws everything, with the pen that the game has left by then.
  if (repainting_ || !isVisible()) return;
  const int margin = PenPixels() + 1;
  const QRect area = pixelArea.toAlignedRect().adjusted(-margin, -margin, margin, margin);
  drawnSinceLastPaint_ = drawnSinceLastPaint_.united(area);
  update(area);
}

bool BoardView::PictureFits() const {
  const qreal ratio = PictureRatio();
  return picture_.devicePixelRatio() == ratio &&
         picture_.size() == (QSizeF(size()) * ratio).toSize();
}

void BoardView::ErasePicture() const {
  const qreal ratio = PictureRatio();
  if (!PictureFits()) {
    picture_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
  }
  picture_.fill(ToQColor(kBoardBackground));
  clearFirst_ = false;
}

void BoardView::PutStrokesIntoPicture() const {
  if (clearFirst_) ErasePicture();
  if (strokes_.empty()) return;
  const qreal ratio = picture_.devicePixelRatio();
  QPainter painter(&picture_);
  Colour colour = strokes_.front().colour;
  int penWidth = strokes_.front().penWidth;
  painter.setPen(DevicePen(colour, penWidth, ratio));
  for (const Stroke& stroke : strokes_) {
    if (stroke.colour != colour || stroke.penWidth != penWidth) {
      colour = stroke.colour;
      penWidth = stroke.penWidth;
      painter.setPen(DevicePen(colour, penWidth, ratio));
    }
    if (stroke.ellipse) {
      painter.drawEllipse(stroke.from, stroke.to.x(), stroke.to.y());
    } else {
      painter.drawLine(stroke.from, stroke.to);
    }
  }
  strokes_.clear();
}

void BoardView::paintEvent(QPaintEvent* event) {
  if (!PictureFits() ||
      !QRegion(event->region()).subtracted(drawnSinceLastPaint_).isEmpty()) {
    ErasePicture();
    strokes_.clear();
    repainting_ = true;
    emit repaintNeeded();
    repainting_ = false;
  }
  drawnSinceLastPaint_ = QRect();
  PutStrokesIntoPicture();
  const QRect area = event->rect();
  const qreal ratio = picture_.devicePixelRatio();
  QPainter(this).drawImage(area, picture_,
                           QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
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
