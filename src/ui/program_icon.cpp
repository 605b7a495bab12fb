// The program's icon, drawn for this game and built into the program.
#include "program_icon.h"

#include <QString>

namespace tarvell::ui {

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/icons/tarvell.svg")); }

}  // namespace tarvell::ui
