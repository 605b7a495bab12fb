// Outlines of ellipses drawn once for each size and sub-pixel place, then copied pixel for pixel.
#include "ellipse_stamps.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tarvell::ui {
namespace {

// Beyond this many, the stamps of boards drawn earlier (other sizes, other scales) are dropped.
constexpr std::size_t kMostStamps = 4096;

}  // namespace

void EllipseStamps::Draw(QPainter& painter, QImage& picture, QPointF centre, double rx, double ry) {
  const QPen& pen = painter.pen();
  const qreal ratio = picture.devicePixelRatio();
  if (ratio != std::round(ratio)) {
    // Between whole ratios the painter rounds the outline's box differently from one place to
    // the next, so the outline is drawn where it stands.
    painter.drawEllipse(centre, rx, ry);
    return;
  }
  const QPointF device = centre * ratio;
  const QPoint origin(static_cast<int>(std::floor(device.x())),
                      static_cast<int>(std::floor(device.y())));
  const QPointF phase = device - QPointF(origin);
  const Key key{phase.x(), phase.y(), rx, ry, pen.widthF(), ratio};
  const QRgb colour = pen.color().rgb();
  for (const Span& span : Stamp(key, centre, origin, rx, ry, pen, ratio)) {
    const int y = origin.y() + span.dy;
    if (y < 0 || y >= picture.height()) continue;
    const int from = std::max(0, origin.x() + span.x0);
    const int to = std::min(picture.width() - 1, origin.x() + span.x1);
    if (from > to) continue;  // wholly beside the picture
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    std::fill(row + from, row + to + 1, colour);
  }
}

const std::vector<EllipseStamps::Span>& EllipseStamps::Stamp(const Key& key, QPointF centre,
                                                             QPoint origin, double rx, double ry,
                                                             const QPen& pen, qreal ratio) {
  if (const auto found = stamps_.find(key); found != stamps_.end()) return found->second;
  if (stamps_.size() >= kMostStamps) stamps_.clear();
  // Drawn as the painter on the picture would draw it, on a transparent image with room for the
  // pen: the same centre and scale, moved by whole device pixels only.
  const int margin =
      static_cast<int>(std::ceil((std::max(rx, ry) + pen.widthF()) * ratio)) + 2;
  QImage image(2 * margin + 1, 2 * margin + 1, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setTransform(
        QTransform(ratio, 0, 0, ratio, margin - origin.x(), margin - origin.y()));
    painter.setPen(pen);
    painter.drawEllipse(centre, rx, ry);
  }
  std::vector<Span> spans;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width();) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < image.width() && qAlpha(row[x]) != 0) ++x;
      spans.push_back({y - margin, start - margin, x - 1 - margin});
    }
  }
  return stamps_.emplace(key, std::move(spans)).first->second;
}

}  // namespace tarvell::ui
