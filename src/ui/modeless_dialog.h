// What both of the program's dialogs are: a modeless window with a close button only that
// belongs to the main window and deletes itself when closed.
#pragma once

#include <QDialog>
#include <QString>

namespace tarvell::ui {

// Belonging to the main window keeps the dialog out of the taskbar and closes it with the
// program; deleting it on close makes the next opening start afresh.
class ModelessDialog : public QDialog {
 public:
  ModelessDialog(QWidget* mainWindow, const QString& title)
      : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
  }
};

}  // namespace tarvell::ui
