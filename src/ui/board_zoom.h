// A bigger board on request: Ctrl+Plus and Ctrl+Minus scale it by whole steps.
#pragma once

#include <QObject>

class QMainWindow;

namespace tarvell::ui {

class BoardView;

// The shortcuts belong to the window but to none of its menus. The scale lasts for the run and
// starts at 1; a step that would make the window larger than its screen is not taken, so the
// window always stays whole on the screen.
class BoardZoom : public QObject {
 public:
  static constexpr int kLargestScale = 4;

  BoardZoom(QMainWindow& window, BoardView& board);

 private:
  void step(int by);

  QMainWindow& window_;
  BoardView& board_;
};

}  // namespace tarvell::ui
