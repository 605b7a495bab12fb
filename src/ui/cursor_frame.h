// Where the keyboard cursor's frame goes round its side, in the board view's pixels.
#pragma once

#include <QLineF>
#include <QRectF>
#include <QTransform>

namespace tarvell::ui {

// The frame's pen in pixels of the board as shown: thin at every size, so that it never hides
// the side it frames or the dots at its ends.
inline constexpr int kCursorFramePen = 2;

// The frame round a side given in board units, at a board `scale` times its usual size: it keeps
// clear of the dots at both ends and of the parallel sides beside it, and its long edges stand
// off the side's line by more than the line is wide.
QRectF CursorFrame(const QTransform& unitsToPixels, QLineF side, int scale);

}  // namespace tarvell::ui
