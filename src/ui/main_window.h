// frmMain: the one long-lived window, whose client area is the board.
#pragma once

#include <QMainWindow>

#include "board_view.h"
#include "game/game.h"
#include "qt_toolkit.h"

namespace tarvell::ui {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  BoardView& board() { return *board_; }
  Game& game() { return game_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  BoardView* board_;
  QtToolkit toolkit_;
  Game game_;
};

}  // namespace tarvell::ui
