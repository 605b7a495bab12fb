// Answers the next message box from inside its own event loop, as the user would, and notes
// what it showed; a test is never left blocking on a box.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace tarvell::testing {

// The message box that is up, if any. The program's boxes are not modal to Qt, so they are looked
// for among the windows shown.
QMessageBox* OpenMessageBox();

class MessageBoxAnswer : public QObject {
 public:
  // Presses the button captioned buttonText of the first message box that opens from now on.
  explicit MessageBoxAnswer(QString buttonText);

  bool answered() const { return answered_; }
  QString title() const { return title_; }
  QString text() const { return text_; }
  QMessageBox::Icon icon() const { return icon_; }
  QStringList buttons() const { return buttons_; }
  QString defaultButton() const { return defaultButton_; }

 private:
  void lookForBox();

  QString buttonText_;
  QTimer poll_;
  bool answered_ = false;
  QString title_;
  QString text_;
  QMessageBox::Icon icon_ = QMessageBox::NoIcon;
  QStringList buttons_;
  QString defaultButton_;
};

}  // namespace tarvell::testing
