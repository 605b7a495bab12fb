// What assistive technology learns of the board: its name and the state at the keyboard cursor.
#pragma once

#include <QAccessibleWidget>

namespace tarvell::ui {

class BoardView;

// A canvas named after the field's size, whose description is the cell and side under the
// keyboard cursor and the score, read live from the game of the board's main window.
class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(BoardView* board);

  QString text(QAccessible::Text t) const override;
  // The cursor's frame is a child widget, but nothing a reader should visit.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }

  // For QAccessible::installFactory.
  static QAccessibleInterface* Create(const QString& key, QObject* object);
};

// Tells assistive technology that the board's name or description may read differently now.
void AnnounceBoardChange(BoardView& board, QAccessible::Event change);

}  // namespace tarvell::ui
