// Windows that the window system destroys from outside count as closed by their close button.
#pragma once

#include <QAbstractNativeEventFilter>

namespace tarvell::ui {

// Another X client can destroy a window of the program (XDestroyWindow, as xdotool's windowclose
// does); Qt then goes on as if it were still on screen. This closes such a window as its close
// button would: the main window ends the program, a message box gives its close button's answer.
class DestroyedWindowWatcher : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

}  // namespace tarvell::ui
