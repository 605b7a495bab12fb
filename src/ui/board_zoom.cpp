// A bigger board on request: Ctrl+Plus and Ctrl+Minus scale it by whole steps.
#include "board_zoom.h"

#include <QAction>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>

#include "board_view.h"

namespace tarvell::ui {

BoardZoom::BoardZoom(QMainWindow& window, BoardView& board)
    : QObject(&window), window_(window), board_(board) {
  // Plus comes with Shift on many layouts, so Ctrl+= zooms in as well.
  auto* zoomIn = new QAction(this);
  zoomIn->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  connect(zoomIn, &QAction::triggered, this, [this] { step(+1); });
  auto* zoomOut = new QAction(this);
  zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  connect(zoomOut, &QAction::triggered, this, [this] { step(-1); });
  window.addActions({zoomIn, zoomOut});
}

void BoardZoom::step(int by) {
  const int now = board_.Scale();
  const int scale = std::clamp(now + by, 1, kLargestScale);
  if (scale == now) return;
  const QRect screen = window_.screen()->availableGeometry();
  const QSize growth = QSize(BoardView::kSidePixels, BoardView::kSidePixels) * (scale - now);
  const QSize frame = window_.frameGeometry().size() + growth;
  if (frame.width() > screen.width() || frame.height() > screen.height()) return;
  board_.SetScale(scale);
  // The window's size is fixed to its contents: it follows the board now, not at the next
  // turn of the event loop.
  window_.layout()->activate();
  QRect place = window_.frameGeometry();
  place.moveRight(std::min(place.right(), screen.right()));
  place.moveBottom(std::min(place.bottom(), screen.bottom()));
  place.moveLeft(std::max(place.left(), screen.left()));
  place.moveTop(std::max(place.top(), screen.top()));
  window_.move(place.topLeft());
}

}  // namespace tarvell::ui
