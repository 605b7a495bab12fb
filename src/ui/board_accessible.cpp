// What assistive technology learns of the board: its name and the state at the keyboard cursor.
#include "board_accessible.h"

#include "board_view.h"
#include "game/board_description.h"
#include "main_window.h"

namespace tarvell::ui {

BoardAccessible::BoardAccessible(BoardView* board)
    : QAccessibleWidget(board, QAccessible::Canvas) {}

QString BoardAccessible::text(QAccessible::Text t) const {
  auto* window = qobject_cast<MainWindow*>(widget()->window());
  if (window == nullptr) return QAccessibleWidget::text(t);
  const Game& game = window->game();
  const PlayField& field = game.playField();
  switch (t) {
    case QAccessible::Name:
      return QString::fromStdString(BoardName(field.FieldWidth(), field.FieldHeight()));
    case QAccessible::Description:
      return QString::fromStdString(CursorDescription(field, game.cursor()));
    default:
      return QAccessibleWidget::text(t);
  }
}

QAccessibleInterface* BoardAccessible::Create(const QString& /*key*/, QObject* object) {
  auto* board = qobject_cast<BoardView*>(object);
  return board != nullptr ? new BoardAccessible(board) : nullptr;
}

void AnnounceBoardChange(BoardView& board, QAccessible::Event change) {
  QAccessibleEvent event(&board, change);
  QAccessible::updateAccessibility(&event);
}

}  // namespace tarvell::ui
