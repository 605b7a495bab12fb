// What assistive technology reads of the board, the result box and the dialogs.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "message_box_answer.h"
#include "ui/about_box.h"
#include "ui/field_size_dialog.h"
#include "window_test_support.h"

using tarvell::testing::Press;
using tarvell::ui::MainWindow;

namespace {

QString Read(QObject* object, QAccessible::Text text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face != nullptr ? face->text(text) : QStringLiteral("<no interface>");
}

// Every name and value a reader finds in a window, its own and its children's.
QStringList TextsOf(QAccessibleInterface* window) {
  QStringList texts;
  QList<QAccessibleInterface*> toRead{window};
  while (!toRead.isEmpty()) {
    QAccessibleInterface* face = toRead.takeFirst();
    if (face == nullptr) continue;
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Value}) {
      if (!face->text(kind).isEmpty()) texts << face->text(kind);
    }
    for (int k = 0; k < face->childCount(); ++k) toRead << face->child(k);
  }
  return texts;
}

}  // namespace

class BoardAccessibleTest : public tarvell::testing::MainWindowFixture {
  Q_OBJECT

 private slots:
  void theBoardIsAFocusedCanvasNamedAfterTheField();
  void theDescriptionFollowsTheCursorAndTheMoves();
  void aNewFieldSizeRenamesTheBoard();
  void theResultBoxAndTheDialogsAreReadable();
};

void BoardAccessibleTest::theBoardIsAFocusedCanvasNamedAfterTheField() {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&mainWindow().board());
  QVERIFY(board);
  QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Игровое поле 5 на 5"));
  QCOMPARE(board->role(), QAccessible::Canvas);
  QVERIFY(board->state().focusable);
  QVERIFY(board->state().focused);
  QCOMPARE(board->childCount(), 1);
  QCOMPARE(board->child(0)->role(), QAccessible::Indicator);
}

void BoardAccessibleTest::theDescriptionFollowsTheCursorAndTheMoves() {
  MainWindow& window = mainWindow();
  QObject* board = &window.board();
  Press(window, Qt::Key_Right);  // shows the cursor on the right side of (1, 1)
  QCOMPARE(Read(board, QAccessible::Description),
           QStringLiteral("Клетка в столбце 1, строке 1. Правая сторона не проведена. "
                          "Вы: 0, компьютер: 0."));
  Press(window, Qt::Key_Right);
  QCOMPARE(Read(board, QAccessible::Description),
           QStringLiteral("Клетка в столбце 2, строке 1. Правая сторона не проведена. "
                          "Вы: 0, компьютер: 0."));
  Press(window, Qt::Key_Space);  // closes nothing, and the computer's reply hands out no cell
  QCOMPARE(Read(board, QAccessible::Description),
           QStringLiteral("Клетка в столбце 2, строке 1. Правая сторона проведена. "
                          "Вы: 0, компьютер: 0."));
}

void BoardAccessibleTest::aNewFieldSizeRenamesTheBoard() {
  MainWindow& window = mainWindow();
  QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
  auto* dialog = window.findChild<tarvell::ui::FieldSizeDialog*>();
  QVERIFY(dialog);
  dialog->findChild<QLineEdit*>(QStringLiteral("txtX"))->setText(QStringLiteral("7"));
  dialog->findChild<QLineEdit*>(QStringLiteral("txtY"))->setText(QStringLiteral("3"));
  QTest::keyClick(dialog, Qt::Key_Return);
  QCOMPARE(Read(&window.board(), QAccessible::Name), QStringLiteral("Игровое поле 7 на 3"));
}

void BoardAccessibleTest::theResultBoxAndTheDialogsAreReadable() {
  MainWindow& window = mainWindow();
  window.game().ChangeFieldSize(1, 2);
  QStringList resultBox;
  QTimer poll;
  connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = tarvell::testing::OpenMessageBox();
    if (box == nullptr) return;
    resultBox = TextsOf(QAccessible::queryAccessibleInterface(box));
    QTest::keyClick(box, Qt::Key_Return);
  });
  poll.start(10);
  Press(window, Qt::Key_Down);
  Press(window, Qt::Key_Down);   // the one inner side: the bottom of (1, 1)
  Press(window, Qt::Key_Space);  // both cells are the human's, and the game is over
  QVERIFY2(resultBox.contains(QStringLiteral("Вы выиграли!\nСчет 2:0 в вашу пользу.")),
           qPrintable(resultBox.join(QStringLiteral(" | "))));
  QVERIFY(resultBox.contains(QStringLiteral("OK")));

  QVERIFY(tarvell::testing::ShowActive(window));
  QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
  auto* dialog = window.findChild<tarvell::ui::FieldSizeDialog*>();
  QVERIFY(dialog);
  const QStringList fieldSize = TextsOf(QAccessible::queryAccessibleInterface(dialog));
  for (const char* text : {"Размер поля", "Ширина:", "Высота:", "5", "OK", "Отмена"}) {
    QVERIFY2(fieldSize.contains(QString::fromUtf8(text)), text);
  }

  window.findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
  auto* about = window.findChild<tarvell::ui::AboutBox*>();
  QVERIFY(about);
  const QStringList aboutTexts = TextsOf(QAccessible::queryAccessibleInterface(about));
  QVERIFY2(aboutTexts.size() >= 3, qPrintable(aboutTexts.join(QStringLiteral(" | "))));
  QVERIFY(aboutTexts.contains(QStringLiteral("OK")));
}

QTEST_MAIN(BoardAccessibleTest)
#include "board_accessible_test.moc"
