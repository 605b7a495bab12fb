// The game's toolkit on Qt: the board view as surface, Qt's message box, event pump and clock.
#include "qt_toolkit.h"

#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <thread>

#include "board_view.h"
#include "message_boxes.h"

namespace tarvell::ui {

Surface& QtToolkit::BoardSurface() { return board_; }

void QtToolkit::ShowInformation(const std::string& text) {
  ui::ShowInformation(boxParent_, QString::fromStdString(text));
}

void QtToolkit::PumpEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // The computer's pause pumps in a loop; a short sleep keeps it from spinning a core.
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

double QtToolkit::MonotonicSeconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

std::string QtToolkit::ProgramFolder() {
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace tarvell::ui
