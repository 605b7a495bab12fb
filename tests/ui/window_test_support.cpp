// What the window tests share: a main window for every test, showing a window for real input,
// clicking the board in board units, and telling a fresh game from one in progress.
#include "window_test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "support/fresh_field.h"

namespace tarvell::testing {

void MainWindowFixture::init() {
  window_ = std::make_unique<ui::MainWindow>();
  QVERIFY(ShowActive(*window_));
}

void MainWindowFixture::cleanup() { window_.reset(); }

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  // A dialog counts as active for Qt as soon as its main window is; wait for the dialog itself.
  return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

QPoint PixelOf(const ui::BoardView& board, QPointF units) {
  const QPointF topLeft = board.ToBoardUnits(QPointF(0, 0));
  const QPointF bottomRight = board.ToBoardUnits(QPointF(board.width(), board.height()));
  return QPointF((units.x() - topLeft.x()) / (bottomRight.x() - topLeft.x()) * board.width(),
                 (units.y() - topLeft.y()) / (bottomRight.y() - topLeft.y()) * board.height())
      .toPoint();
}

QImage ShownBoard(ui::MainWindow& window) {
  QCoreApplication::processEvents();
  const QPoint at = window.board().mapTo(&window, QPoint(0, 0));
  return window.screen()
      ->grabWindow(window.winId(), at.x(), at.y(), window.board().width(),
                   window.board().height())
      .toImage();
}

int CountFrom(const QImage& image, QPoint from, QPoint step, int reach, QRgb colour) {
  int count = 0;
  for (int k = 1; k <= reach; ++k) {
    count += (image.pixel(from + k * step) & 0xFFFFFF) == (colour & 0xFFFFFF);
  }
  return count;
}

void ClickBoard(ui::BoardView& board, QPointF units) {
  QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, PixelOf(board, units));
}

void Press(ui::MainWindow& window, Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

bool IsFreshGame(const Game& game) {
  const PlayField& field = game.playField();
  const PlayField fresh = FreshField(field.FieldWidth(), field.FieldHeight());
  for (int i = 1; i <= field.LatticeColumns(); ++i) {
    for (int j = 1; j <= field.LatticeRows(); ++j) {
      if (field(i, j) != fresh(i, j)) return false;
    }
  }
  return true;
}

}  // namespace tarvell::testing
