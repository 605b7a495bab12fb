// What both dialogs are: windows of the main window, fixed in size and modeless, with a close
// button only, that close by Esc, by their closing button (clicked, or pressed with Enter) and
// by the close button, leaving the game as it was.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ui/main_window.h"
#include "window_test_support.h"

using tarvell::testing::GameInProgress;
using tarvell::testing::OpenAboutBox;
using tarvell::testing::OpenFieldSizeDialog;
using tarvell::testing::TypeInto;
using tarvell::ui::MainWindow;

namespace {

const QString kAboutBox = QStringLiteral("About box");
const QString kFieldSizeDialog = QStringLiteral("field-size dialog");

QDialog* Open(MainWindow& window, const QString& dialog) {
  if (dialog == kAboutBox) return OpenAboutBox(window);
  return OpenFieldSizeDialog(window);
}

// The button that closes the dialog without anything else happening.
const char* ClosingButton(const QString& dialog) {
  return dialog == kAboutBox ? "cmdOK" : "cmdCancel";
}

}  // namespace

class ModelessDialogTest : public tarvell::testing::MainWindowFixture {
  Q_OBJECT

 private slots:
  void belongsToTheMainWindowFixedAndModeless_data();
  void belongsToTheMainWindowFixedAndModeless();
  void closesLeavingTheGameAsItWas_data();
  void closesLeavingTheGameAsItWas();
};

void ModelessDialogTest::belongsToTheMainWindowFixedAndModeless_data() {
  QTest::addColumn<QString>("dialog");
  QTest::newRow("About box") << kAboutBox;
  QTest::newRow("field-size dialog") << kFieldSizeDialog;
}

void ModelessDialogTest::belongsToTheMainWindowFixedAndModeless() {
  QFETCH(QString, dialog);

  MainWindow& window = mainWindow();
  QDialog* shown = Open(window, dialog);
  QVERIFY(shown);
  // Belonging to the main window keeps it out of the taskbar and closes it with the program.
  QCOMPARE(shown->parentWidget(), &window);
  QCOMPARE(shown->windowType(), Qt::Dialog);
  QCOMPARE(shown->windowModality(), Qt::NonModal);
  QCOMPARE(shown->minimumSize(), shown->maximumSize());
  const Qt::WindowFlags flags = shown->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

void ModelessDialogTest::closesLeavingTheGameAsItWas_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<QString>("how");
  for (const QString& dialog : {kAboutBox, kFieldSizeDialog}) {
    const QString button = QString::fromLatin1(ClosingButton(dialog));
    QTest::addRow("%s: Esc", qPrintable(dialog)) << dialog << "Esc";
    QTest::addRow("%s: %s clicked", qPrintable(dialog), qPrintable(button)) << dialog << "click";
    QTest::addRow("%s: Enter on %s", qPrintable(dialog), qPrintable(button)) << dialog << "Enter";
    QTest::addRow("%s: close button", qPrintable(dialog)) << dialog << "close";
  }
}

void ModelessDialogTest::closesLeavingTheGameAsItWas() {
  QFETCH(QString, dialog);
  QFETCH(QString, how);

  MainWindow& window = mainWindow();
  const tarvell::LatticeArray before = GameInProgress(window);
  QPointer<QDialog> shown = Open(window, dialog);
  QVERIFY(shown);
  // What was typed is dropped with the dialog.
  if (shown->findChild<QLineEdit*>("txtX")) TypeInto(shown, "txtX", QStringLiteral("3"));
  auto* button = shown->findChild<QPushButton*>(ClosingButton(dialog));
  if (how == "Esc") {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  } else if (how == "click") {
    QTest::mouseClick(button, Qt::LeftButton);
  } else if (how == "Enter") {
    for (int tabs = 0; tabs < 4 && QApplication::focusWidget() != button; ++tabs) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Return);
  } else {
    shown->close();
  }
  QTRY_VERIFY(shown.isNull());
  QVERIFY(window.game().playField().Values() == before);
  QCOMPARE(window.game().playField().FieldWidth(), 10);
  QCOMPARE(window.game().playField().FieldHeight(), 8);
}

QTEST_MAIN(ModelessDialogTest)
#include "modeless_dialog_test.moc"
