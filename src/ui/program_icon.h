// The program's icon, drawn for this game and built into the program.
#pragma once

#include <QIcon>

namespace tarvell::ui {

// A vector picture; it needs Qt's SVG icon plugin to load.
QIcon ProgramIcon();

}  // namespace tarvell::ui
