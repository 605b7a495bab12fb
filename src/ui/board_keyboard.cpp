// Playing on the board from the keyboard: the arrows, Home, End and the page keys move the
// cursor, Enter and Space play it, F5 and F6 ask the screen reader to tell again.
#include "board_keyboard.h"

#include <QEvent>
#include <QKeyEvent>
#include <optional>

#include "board_view.h"
#include "game/board/board_geometry.h"
#include "game/game.h"

namespace tarvell::ui {
namespace {

std::optional<Side> ArrowDirection(int key) {
  switch (key) {
    case Qt::Key_Left:
      return Side::Left;
    case Qt::Key_Right:
      return Side::Right;
    case Qt::Key_Up:
      return Side::Top;
    case Qt::Key_Down:
      return Side::Bottom;
    default:
      return std::nullopt;
  }
}

std::optional<CursorJump> JumpOf(int key) {
  switch (key) {
    case Qt::Key_Home:
      return CursorJump::RowStart;
    case Qt::Key_End:
      return CursorJump::RowEnd;
    case Qt::Key_PageUp:
      return CursorJump::ColumnStart;
    case Qt::Key_PageDown:
      return CursorJump::ColumnEnd;
    default:
      return std::nullopt;
  }
}

// Keys that ask the screen reader to tell again, without moving the cursor or showing it.
bool TellsOnRequest(Game& game, int key) {
  switch (key) {
    case Qt::Key_F5:
      game.TellLastComputerTurn();
      return true;
    case Qt::Key_F6:
      game.TellScore();
      return true;
    default:
      return false;
  }
}

bool IsPlayKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

BoardKeyboard::BoardKeyboard(BoardView& board, Game& game)
    : board_(board), game_(game) {
  board.setFocusPolicy(Qt::StrongFocus);
  board.SetCursorSide([&game] {
    const Line side = SideLine(game.cursor());
    return QLineF(side.x1, side.y1, side.x2, side.y2);
  });
  board.installEventFilter(this);
}

bool BoardKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &board_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return keyPressed(static_cast<const QKeyEvent&>(*event));
    case QEvent::MouseMove:
      board_.ShowCursor(false);
      return false;
    default:
      return false;
  }
}

bool BoardKeyboard::keyPressed(const QKeyEvent& key) {
  // Keys with Ctrl, Alt or Shift are left to the window and its shortcuts.
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  if (TellsOnRequest(game_, key.key())) return true;
  const std::optional<Side> arrow = ArrowDirection(key.key());
  const std::optional<CursorJump> jump = JumpOf(key.key());
  const bool play = IsPlayKey(key.key());
  if (!arrow && !jump && !play) return false;
  if (!board_.cursorShown()) {
    board_.ShowCursor(true);
    game_.TellCursorPlace();
  } else if (arrow) {
    game_.MoveCursor(*arrow);
    board_.ShowCursor(true);
  } else if (jump) {
    game_.JumpCursor(*jump);
    board_.ShowCursor(true);
  } else if (!key.isAutoRepeat()) {  // a held key plays one side, not a run of them
    game_.PlayCursorSide();
  }
  return true;
}

}  // namespace tarvell::ui
