// The program's own message boxes, titled with the program's name and with Russian buttons.
#pragma once

class QString;
class QWidget;

namespace tarvell::ui {

// Both block until "OK" is pressed.
void ShowInformation(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);

// Blocks until answered; true for "Да", the default button.
bool AskYesNo(QWidget* parent, const QString& text);

}  // namespace tarvell::ui
