// The keyboard cursor drawn over the board: a frame round its side in the highlight colour.
#pragma once

#include <QRect>
#include <QWidget>

namespace tarvell {
class Game;
}

namespace tarvell::ui {

class BoardView;

// A transparent child laid over the whole board. Qt paints it after the board's own picture in
// every repaint, so no redraw of the board can wipe the cursor out, and when it is hidden the
// board's picture shows through untouched.
class CursorOverlay : public QWidget {
 public:
  CursorOverlay(BoardView& board, const Game& game);

  bool cursorShown() const { return shown_; }
  void setCursorShown(bool shown);
  // The cursor moved, or the board changed size: repaints where it was and where it is now.
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The frame's rectangle in pixels, with room for its pen.
  QRectF frame() const;
  QRect frameArea() const;
  // Grows with the board, as its other lines do.
  int FramePen() const;

  BoardView& board_;
  const Game& game_;
  bool shown_ = false;
  // Where the frame has been painted since it was last taken away.
  QRect painted_;
};

}  // namespace tarvell::ui
