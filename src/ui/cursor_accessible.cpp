// The keyboard cursor as assistive technology sees it: the board's one child, named by what
// the board told last.
#include "cursor_accessible.h"

#include <QWidget>

#include "board_narrator.h"
#include "board_view.h"

namespace tarvell::ui {

QWindow* CursorAccessible::window() const {
  return isValid() ? narrator_->board().window()->windowHandle() : nullptr;
}

QAccessibleInterface* CursorAccessible::parent() const {
  return isValid() ? QAccessible::queryAccessibleInterface(&narrator_->board()) : nullptr;
}

QString CursorAccessible::text(QAccessible::Text t) const {
  return isValid() && t == QAccessible::Name ? narrator_->Told(index_) : QString();
}

QRect CursorAccessible::rect() const { return isValid() ? narrator_->CursorRect() : QRect(); }

// An indicator that points at the current item: Orca 43 speaks the name alone for it, without a
// role word after every move.
QAccessible::Role CursorAccessible::role() const { return QAccessible::Indicator; }

QAccessible::State CursorAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.focusable = true;
  state.focused = IsCurrent() && narrator_->board().hasFocus();
  state.invisible = !IsCurrent();
  return state;
}

bool CursorAccessible::IsCurrent() const { return narrator_->CurrentCursor() == index_; }

}  // namespace tarvell::ui
