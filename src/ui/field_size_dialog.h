// frmFieldSize: the modeless dialog in which the user types the field's width and height.
#pragma once

#include "modeless_dialog.h"

class QLineEdit;

namespace tarvell::ui {

// Opens with "5" and "5" whatever the current size, and holds nothing but the two texts. An
// accepted size closes the dialog and is handed on through sizeChosen; refused texts stay for
// the user to correct.
class FieldSizeDialog : public ModelessDialog {
  Q_OBJECT

 public:
  explicit FieldSizeDialog(QWidget* mainWindow);

 signals:
  // Sent after the dialog has closed; a size below 1 is passed on for the new game to replace.
  void sizeChosen(qint16 width, qint16 height);

 private:
  void confirm();

  QLineEdit* txtX_;
  QLineEdit* txtY_;
};

}  // namespace tarvell::ui
