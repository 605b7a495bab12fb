// frmMain: the one long-lived window, whose client area is the board.
#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>

#include "program_info.h"

namespace tarvell::ui {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), board_(new BoardView(this)), toolkit_(*board_, this), game_(toolkit_) {
  setWindowTitle(kProgramTitle);
  setCentralWidget(board_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  connect(board_, &BoardView::repaintNeeded, this, [this] { game_.Paint(); });
  connect(board_, &BoardView::pressed, this, [this](float x, float y) { game_.PointerDown(x, y); });
  connect(board_, &BoardView::moved, this, [this](float x, float y) { game_.PointerMove(x, y); });
  game_.NewGame();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the window ends the program at once, even in the middle of the computer's move.
  game_.Stop();
  event->accept();
  QCoreApplication::exit(0);  // leaves every event loop, also those nested in a move
}

}  // namespace tarvell::ui
