// frmAbout: the modeless box with the program's icon, title, version and the rules of the game.
#pragma once

#include "modeless_dialog.h"

namespace tarvell::ui {

class AboutBox : public ModelessDialog {
  Q_OBJECT

 public:
  // Shows the main window's icon.
  explicit AboutBox(QWidget* mainWindow);
};

}  // namespace tarvell::ui
