// Answers the next message box from inside its own event loop, as the user would.
#include "message_box_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <utility>

namespace tarvell::testing {

QMessageBox* OpenMessageBox() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (box && box->isVisible()) return box;
  }
  return nullptr;
}

MessageBoxAnswer::MessageBoxAnswer(QString buttonText) : buttonText_(std::move(buttonText)) {
  poll_.setInterval(10);
  connect(&poll_, &QTimer::timeout, this, &MessageBoxAnswer::lookForBox);
  poll_.start();
}

void MessageBoxAnswer::lookForBox() {
  QMessageBox* box = OpenMessageBox();
  if (!box) return;
  poll_.stop();
  title_ = box->windowTitle();
  text_ = box->text();
  icon_ = box->icon();
  for (QAbstractButton* button : box->buttons()) buttons_ << button->text();
  if (box->defaultButton()) defaultButton_ = box->defaultButton()->text();
  answered_ = true;
  for (QAbstractButton* button : box->buttons()) {
    if (button->text() == buttonText_) {
      button->click();
      return;
    }
  }
  box->reject();  // no such button: the test fails on what it noted, without blocking
}

}  // namespace tarvell::testing
