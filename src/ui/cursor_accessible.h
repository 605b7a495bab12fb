// The keyboard cursor as assistive technology sees it: the board's one child, named by what
// the board told last.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace tarvell::ui {

class BoardNarrator;

// One of the cursor's two accessible objects (see BoardNarrator): its name is the text told
// while it was the current one, its rectangle the cursor's side on the screen.
class CursorAccessible : public QAccessibleInterface {
 public:
  CursorAccessible(const BoardNarrator& narrator, int index)
      : narrator_(&narrator), index_(index) {}

  // Until its board, with the narrator, is gone.
  bool isValid() const override { return !narrator_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

 private:
  bool IsCurrent() const;

  QPointer<const BoardNarrator> narrator_;
  int index_;
};

}  // namespace tarvell::ui
