// Windows that the window system destroys from outside count as closed by their close button.
#include "destroyed_window_watcher.h"

#include <QApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace tarvell::ui {

bool DestroyedWindowWatcher::nativeEventFilter(const QByteArray& eventType, void* message,
                                               qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only says the event was sent by a client.
  if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
  const auto destroyed = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
  // A window Qt destroyed itself belongs to no widget any more, or the widget has a new one.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->internalWinId() != destroyed || !window->isVisible()) continue;
    // From the event loop, not from inside Qt's reading of the window system's events.
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
  }
  return false;
}

}  // namespace tarvell::ui
