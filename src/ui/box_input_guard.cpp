// What makes an open message box modal for the player without making it modal to Qt.
#include "box_input_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace tarvell::ui {
namespace {

// The boxes up now, the latest last.
std::vector<QPointer<QWidget>>& OpenBoxes() {
  // Shared by every guard. An entry turns null by itself when its box is destroyed, so readers
  // must test it before use.
  static std::vector<QPointer<QWidget>> boxes;
  return boxes;
}

// Close and Paint are not listed, so the other windows still close and redraw while a box is up.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

bool IsPress(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
         type == QEvent::NonClientAreaMouseButtonPress || type == QEvent::TouchBegin ||
         type == QEvent::TabletPress;
}

}  // namespace

BoxInputGuard::BoxInputGuard(QWidget& box) : box_(&box) {
  OpenBoxes().emplace_back(&box);
  // A filter on the application object sees events before their receivers do, and the filter
  // installed last runs first, so the newest box's guard decides first.
  QCoreApplication::instance()->installEventFilter(this);
}

BoxInputGuard::~BoxInputGuard() {
  auto& boxes = OpenBoxes();
  // If the box died before its guard, box_ and its entry are both null, and the first test removes
  // the entry.
  boxes.erase(std::remove_if(boxes.begin(), boxes.end(),
                             [this](const QPointer<QWidget>& box) { return !box || box == box_; }),
              boxes.end());
}

void BoxInputGuard::Activate() {
  if (!box_) return;
  box_->raise();
  box_->activateWindow();
}

bool BoxInputGuard::ForABox(const QObject* watched) const {
  const auto& boxes = OpenBoxes();
  // With boxes A and B opened in that order, A's guard accepts events for A and B, B's guard only
  // those for B.
  const auto mine = std::find(boxes.begin(), boxes.end(), box_);
  return std::any_of(mine, boxes.end(), [watched](const QPointer<QWidget>& box) {
    if (!box) return false;
    if (const auto* widget = qobject_cast<const QWidget*>(watched)) return widget->window() == box;
    // Key and mouse events reach the native QWindow before any widget, so the box's own handle has
    // to count too.
    return watched == box->windowHandle();
  });
}

bool BoxInputGuard::PressedHere(const QKeyEvent& key) {
  // Keys are never taken out of the set, so the release that follows a counted press passes as
  // well.
  if (key.type() == QEvent::KeyPress && !key.isAutoRepeat()) keysPressedHere_.insert(key.key());
  return keysPressedHere_.contains(key.key());
}

bool BoxInputGuard::eventFilter(QObject* watched, QEvent* event) {
  if (!box_) return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::WindowActivate && !ForABox(watched)) {
    // Another window of the program took the keyboard, as a window manager gives it on a click:
    // it goes back to the box once that is done.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // Child widgets are told of the activation too; testing for a window avoids a timer for each
    // of them.
    if (widget && widget->isWindow()) QTimer::singleShot(0, this, &BoxInputGuard::Activate);
    return false;
  }
  if (!IsInput(type)) return false;
  const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
  // Tested before the receiver, so that a held key's repeats are dropped even when they reach the
  // box itself.
  if (key && !PressedHere(static_cast<const QKeyEvent&>(*event))) return true;
  if (ForABox(watched)) return false;
  if (type == QEvent::ShortcutOverride) {
    // Taken as a plain key, so that no shortcut of another window runs: the key then goes to
    // the box below.
    event->accept();
    return true;
  }
  if (key) {
    const auto& pressed = static_cast<const QKeyEvent&>(*event);
    QKeyEvent toBox(type, pressed.key(), pressed.modifiers(), pressed.text(),
                    pressed.isAutoRepeat(), pressed.count());
    QWidget* focus = box_->focusWidget();
    // The copy passes through this filter again; its key is already in the set and its receiver is
    // the box, so it is let through instead of being forwarded once more.
    QCoreApplication::sendEvent(focus ? focus : box_.data(), &toBox);
  } else if (IsPress(type)) {
    Activate();
  }
  return true;
}

}  // namespace tarvell::ui
