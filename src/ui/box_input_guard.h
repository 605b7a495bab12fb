// What makes an open message box modal for the player without making it modal to Qt.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QKeyEvent;
class QWidget;

namespace tarvell::ui {

// While it lives, every other window of the program takes no input and looks as always: keys
// that reach another window go to the box, a click on another window gives the keyboard back to
// the box, and the pointer moving over another window changes nothing there. Auto-repeats of a
// key held down since before the box opened are dropped, so a held key never answers it. The
// window system can still close any window; a box opened later over this one takes over.
class BoxInputGuard : public QObject {
 public:
  explicit BoxInputGuard(QWidget& box);
  ~BoxInputGuard() override;

  // Gives the box the keyboard, also when no window manager does so for newly shown windows.
  void Activate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the receiver belongs to this box or to one opened after it.
  bool ForABox(const QObject* watched) const;
  // A key that the player pressed while the box was up, as opposed to a held key's repeats.
  bool PressedHere(const QKeyEvent& key);

  QPointer<QWidget> box_;
  QSet<int> keysPressedHere_;
  bool activating_ = false;
};

}  // namespace tarvell::ui
