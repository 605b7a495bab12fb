// The program's own message boxes, titled with the program's name and with Russian buttons.
#include "message_boxes.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "program_info.h"

namespace tarvell::ui {

namespace {

// On the heap, not the stack: events handled while a box is up may delete its parent, and with
// it the box, which Qt then takes out of exec() safely.
QPointer<QMessageBox> MakeBox(QMessageBox::Icon icon, QWidget* parent, const QString& text) {
  return new QMessageBox(icon, kProgramTitle, text, QMessageBox::NoButton, parent);
}

void ShowWithOk(QMessageBox::Icon icon, QWidget* parent, const QString& text) {
  QPointer<QMessageBox> box = MakeBox(icon, parent, text);
  box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box->exec();
  delete box;
}

}  // namespace

void ShowInformation(QWidget* parent, const QString& text) {
  ShowWithOk(QMessageBox::Information, parent, text);
}

void ShowError(QWidget* parent, const QString& text) {
  ShowWithOk(QMessageBox::Critical, parent, text);
}

bool AskYesNo(QWidget* parent, const QString& text) {
  QPointer<QMessageBox> box = MakeBox(QMessageBox::Question, parent, text);
  QPushButton* yes = box->addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  box->addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  box->setDefaultButton(yes);
  box->exec();
  const bool answeredYes = box && box->clickedButton() == yes;
  delete box;
  return answeredYes;
}

}  // namespace tarvell::ui
