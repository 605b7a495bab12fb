// Qt's own texts, such as a text box's context menu, in Russian like the rest of the program.
#pragma once

class QCoreApplication;

namespace tarvell::ui {

// Loads Qt's Russian translation from the system's Qt translations; without it, Qt's few texts
// of its own stay in English and nothing else changes. Returns whether it was loaded.
bool InstallRussianQtTexts(QCoreApplication& app);

}  // namespace tarvell::ui
