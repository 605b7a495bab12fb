// Outlines of ellipses drawn once for each size and sub-pixel place, then copied pixel for pixel.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <map>
#include <tuple>
#include <vector>

namespace tarvell::ui {

// Stroking an ellipse's curve is the dearest thing the board draws, and a board shows hundreds
// of circles that differ only in where they stand. Without antialiasing, an outline moved by a
// whole device pixel covers the same pixels moved by that pixel, so the pixels a painter covers
// are kept for each size, pen and place within a pixel, and written straight into the picture.
class EllipseStamps {
 public:
  // The outline that the painter, open on the picture with a solid pen and no antialiasing,
  // draws round `centre` (in the picture's logical pixels) with the two radii.
  void Draw(QPainter& painter, QImage& picture, QPointF centre, double rx, double ry);

 private:
  // A run of covered pixels in one row, from the stamp's origin.
  struct Span {
    int dy, x0, x1;
  };
  using Key = std::tuple<double, double, double, double, double, double>;

  // The spans of the outline round `centre`, from the device pixel `origin`.
  const std::vector<Span>& Stamp(const Key& key, QPointF centre, QPoint origin, double rx,
                                 double ry, const QPen& pen, qreal ratio);

  std::map<Key, std::vector<Span>> stamps_;
};

}  // namespace tarvell::ui
