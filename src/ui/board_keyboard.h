// Playing on the board from the keyboard: the arrows, Home, End and the page keys move the
// cursor, Enter and Space play it, F5 and F6 ask the screen reader to tell again.
#pragma once

#include <QObject>

class QKeyEvent;

namespace tarvell {
class Game;
}

namespace tarvell::ui {

class BoardView;

// Watches the board's events beside its own handling, which it leaves untouched. The board takes
// the keyboard focus, being the window's only control. The cursor shows from the first key on
// the board and hides at the next pointer move over it; a key that finds it hidden only shows
// it, so nothing is ever played on a side the player cannot see.
class BoardKeyboard : public QObject {
 public:
  // The board draws the cursor's frame round the game's cursor side.
  BoardKeyboard(BoardView& board, Game& game);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the key was one of the board's.
  bool keyPressed(const QKeyEvent& key);

  BoardView& board_;
  Game& game_;
};

}  // namespace tarvell::ui
