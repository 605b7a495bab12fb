// The windows are laid out in twips and point sizes; these turn them into Qt's logical pixels
// and fonts.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace tarvell::ui {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips) { return twips / kTwipsPerPixel; }

inline QRect TwipsRect(int left, int top, int width, int height) {
  return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

// The windows were drawn for a plain sans-serif face; whichever the system has comes nearest.
inline QFont SansSerifFont(double points, QFont::Weight weight = QFont::Normal) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setWeight(weight);
  return font;
}

}  // namespace tarvell::ui
