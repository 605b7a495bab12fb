// What the board tells a screen reader: the texts the game tells, and the board's own face.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <array>

namespace tarvell {
class Game;
}

namespace tarvell::ui {

class BoardView;

// Lives as a child of the board, where the board's accessible object finds it. Each text told
// becomes the name of the cursor, the board's one accessible child, and the screen reader
// learns of it as the focus moving to that child. Orca 43 speaks a focused object only when the
// focus moves to another object, so the cursor takes turns between two accessible objects, and
// every text reaches the reader as a new focus (see the README's section on screen readers).
// Qt 6.8 and later announce the text instead, and keep one cursor object.
// While the board has no keyboard focus (a dialog, the result box), the last text waits and is
// told after the board has the focus back and the reader has read the board.
class BoardNarrator : public QObject {
  Q_OBJECT

 public:
  // Makes the board's accessible object, from now on, the one that reads from this narrator.
  BoardNarrator(BoardView& board, const Game& game);

  // The narrator of a board, if it has one.
  static BoardNarrator* Of(QObject* board);

  void Tell(const QString& text);

  // What the board's accessible object says of the board.
  QString BoardName() const;
  QString BoardDescription() const;
  static QString KeysHelp();

  // The cursor's two accessible objects: which one the reader is on, and what each was told.
  int CurrentCursor() const { return current_; }
  const QString& Told(int cursor) const { return told_.at(static_cast<std::size_t>(cursor)); }
  // Where the cursor's side is, in screen pixels, for a magnifier to follow.
  QRect CursorRect() const;
  BoardView& board() const { return board_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MoveReaderToCursor();

  BoardView& board_;
  const Game& game_;
  std::array<QString, 2> told_;
  int current_ = 0;
  bool waiting_ = false;
};

}  // namespace tarvell::ui
