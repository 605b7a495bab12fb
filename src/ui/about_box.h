// frmAbout: the modeless box with the program's icon, title, version and the rules of the game.
#pragma once

#include <QDialog>

namespace tarvell::ui {

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  // Shows the main window's icon and belongs to it, so that it stays out of the taskbar and goes
  // when the program does; it deletes itself when closed.
  explicit AboutBox(QWidget* mainWindow);
};

}  // namespace tarvell::ui
