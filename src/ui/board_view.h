// picGame: the board surface of the main window, drawn in board units and kept as a picture.
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <QWidget>

#include "game/toolkit.h"

namespace tarvell::ui {

// The game draws on it at any time, not only while Qt paints, so what it draws goes into a
// picture that paint events copy to the screen. When the window system asks for a part of the
// board that the game did not just draw, the picture is erased and repaintNeeded is emitted, as
// if the surface kept no drawing of its own.
class BoardView : public QWidget, public Surface {
  Q_OBJECT

 public:
  static constexpr int kSidePixels = 257;

  explicit BoardView(QWidget* parent = nullptr);

  void ClearSurface() override;
  void SetUserCoordinates(float left, float top, float width, float height) override;
  void SetPenWidth(int pixels) override;
  void DrawLine(float x1, float y1, float x2, float y2, Colour colour) override;
  void Circle(double centreX, double centreY, double radius, Colour colour,
              double aspect) override;

  QPointF ToBoardUnits(QPointF widgetPosition) const;
  QTransform UnitsToPixels() const;
  const QImage& picture() const { return picture_; }

 signals:
  void repaintNeeded();
  void pressed(float x, float y);
  void moved(float x, float y);
  void left();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Drew(QRectF pixelArea);

  QImage picture_;
  QRectF units_;
  int penWidth_ = 2;
  QRect drawnSinceLastPaint_;
  bool repainting_ = false;
};

}  // namespace tarvell::ui
