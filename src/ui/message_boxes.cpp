// The program's own message boxes, titled with the program's name and with Russian buttons.
#include "message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "program_info.h"

namespace tarvell::ui {

void ShowError(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, kProgramTitle, text, QMessageBox::NoButton, parent);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, kProgramTitle, text, QMessageBox::NoButton, parent);
  QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace tarvell::ui
