// The program's own message boxes, titled with the program's name and with Russian buttons.
#include "message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "program_info.h"

namespace tarvell::ui {

namespace {

void ShowWithOk(QMessageBox::Icon icon, QWidget* parent, const QString& text) {
  QMessageBox box(icon, kProgramTitle, text, QMessageBox::NoButton, parent);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace

void ShowInformation(QWidget* parent, const QString& text) {
  ShowWithOk(QMessageBox::Information, parent, text);
}

void ShowError(QWidget* parent, const QString& text) {
  ShowWithOk(QMessageBox::Critical, parent, text);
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
