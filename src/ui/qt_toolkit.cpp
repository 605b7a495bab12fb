// The game's toolkit on Qt: the board view as surface, Qt's message box, event pump and clock.
#include "qt_toolkit.h"

#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <thread>

#include "board_view.h"
#include "message_boxes.h"

namespace tarvell::ui {

void QtToolkit::ClearSurface() { board_.ClearSurface(); }

void QtToolkit::SetUserCoordinates(float left, float top, float width, float height) {
  board_.SetUserCoordinates(left, top, width, height);
}

void QtToolkit::SetPenWidth(int pixels) { board_.SetPenWidth(pixels); }

void QtToolkit::DrawLine(float x1, float y1, float x2, float y2, Colour colour) {
  board_.DrawLine(x1, y1, x2, y2, colour);
}

void QtToolkit::Circle(double centreX, double centreY, double radius, Colour colour,
                       double aspect) {
  board_.Circle(centreX, centreY, radius, colour, aspect);
}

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
