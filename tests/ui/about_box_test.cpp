// The About box: its texts and icon, its layout and place, and opening it again or together
// with the field-size dialog. The ways to close it are tried in modeless_dialog_test, beside the
// field-size dialog's.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ui/main_window.h"
#include "window_test_support.h"

using tarvell::testing::ClickBoard;
using tarvell::testing::OpenAboutBox;
using tarvell::ui::AboutBox;
using tarvell::ui::FieldSizeDialog;
using tarvell::ui::MainWindow;

namespace {

// Compared with the label character for character, so the space that ends each piece belongs to
// the text: the pieces are joined with nothing between them.
const QString kRules = QStringLiteral(
    "За один ход можно обвести одну сторону любой клетки. Если в результате его вся клетка "
    "обведена, то игрок берет ее себе и может сделать еще один ход. Побеждает тот, у кого по "
    "окончании игры (когда все клетки заняты) будет больше клеток.");

// Finds a label by its object name at any depth in the box; the result is null when no label has
// that name.
QLabel* Label(QWidget* box, const char* name) { return box->findChild<QLabel*>(name); }

}  // namespace

// Every slot opens the box itself through the fixture's window, so none relies on a box another
// slot left open.
class AboutBoxTest : public tarvell::testing::MainWindowFixture {
  Q_OBJECT

 private slots:
  void showsCaptionTitleNoticeAndRules();
  void showsTheMainWindowsIcon();
  void layout_data();
  void layout();
  void opensCentredOnTheMainWindowWithTheFocusOnOk();
  void openingAgainBringsTheSameBoxForwardAndAfterClosingAFreshOne();
  void staysOpenBesideTheFieldSizeDialogAndLeavesTheGameAlone();
};

void AboutBoxTest::showsCaptionTitleNoticeAndRules() {
  MainWindow& window = mainWindow();
  AboutBox* box = OpenAboutBox(window);
  QVERIFY(box);
  QCOMPARE(box->windowTitle(), QStringLiteral("О Tarvell"));

  QLabel* title = Label(box, "lblTitle");
  QCOMPARE(title->text(), QStringLiteral("Tarvell 1.5.25"));
  QCOMPARE(title->font().pointSizeF(), 13.5);
  QVERIFY(title->font().bold());
  QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::black));

  QLabel* notice = Label(box, "Label2");
  QVERIFY(!notice->text().isEmpty());
  // With neither a line break nor wrapping the notice is a single line, so the width check at the
  // end is enough to show that it is not cut.
  QVERIFY(!notice->text().contains('\n'));
  QVERIFY(!notice->wordWrap());

  QLabel* rules = Label(box, "Label1");
  QCOMPARE(rules->text(), kRules);
  QVERIFY(rules->wordWrap());
  // A wrapped label needs more height as it gets narrower, so the height is checked against the
  // width the label really has.
  QVERIFY2(rules->height() >= rules->heightForWidth(rules->width()), "no line cut off");

  // Every label shows its whole text inside the box.
  for (QLabel* label : {title, notice, rules}) {
    QVERIFY2(box->rect().contains(label->geometry()), qPrintable(label->objectName()));
    QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(label->objectName()));
  }
}

void AboutBoxTest::showsTheMainWindowsIcon() {
  MainWindow& window = mainWindow();
  AboutBox* box = OpenAboutBox(window);
  QVERIFY(box);
  QLabel* picIcon = Label(box, "picIcon");
  const QImage shown = picIcon->pixmap().toImage();
  QVERIFY(!shown.isNull());
  // The window's icon is asked for a pixmap of the size shown, so that the two images can be
  // compared pixel by pixel.
  QCOMPARE(shown, window.windowIcon().pixmap(shown.size()).toImage());
  // Equal cache keys mean that both windows share one icon, not two that look alike.
  QCOMPARE(box->windowIcon().cacheKey(), window.windowIcon().cacheKey());
}

// Qt Test runs layout() once for each row here. A width or height of 0 means that this dimension
// is not checked.
void AboutBoxTest::layout_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");  // labels fitted to their text: their place only
  QTest::addColumn<bool>("belowTheRules");  // moves down when the rules need more lines

  QTest::newRow("picIcon") << "picIcon" << QRect(12, 8, 33, 29) << false;
  QTest::newRow("lblTitle") << "lblTitle" << QRect(52, 8, 0, 0) << false;
  QTest::newRow("Label2") << "Label2" << QRect(64, 32, 0, 0) << false;
  QTest::newRow("Label1") << "Label1" << QRect(8, 56, 221, 0) << false;
  QTest::newRow("Line1") << "Line1" << QRect(4, 144, 221, 1) << true;
  QTest::newRow("Line2") << "Line2" << QRect(4, 145, 221, 1) << true;
  QTest::newRow("cmdOK") << "cmdOK" << QRect(136, 152, 85, 25) << true;
}

void AboutBoxTest::layout() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(bool, belowTheRules);

  MainWindow& window = mainWindow();
  AboutBox* box = OpenAboutBox(window);
  QVERIFY(box);
  QLabel* rules = Label(box, "Label1");
  // The rules' height depends on the font, and what lies below them moves by the excess over 77.
  // Rules 90 pixels high give 13 extra: the box is then 200 high and cmdOK is at y 165.
  const int extra = rules->height() - 77;
  QVERIFY2(extra >= 0, "the rules keep at least their drawn height");
  QCOMPARE(box->size(), QSize(235, 187 + extra));

  auto* widget = box->findChild<QWidget*>(name);
  QVERIFY(widget);
  const QRect expected = belowTheRules ? geometry.translated(0, extra) : geometry;
  QCOMPARE(widget->pos(), expected.topLeft());
  if (expected.width() > 0) QCOMPARE(widget->width(), expected.width());
  if (expected.height() > 0) QCOMPARE(widget->height(), expected.height());
  // Only the cmdOK row gets in here; for the other widgets the cast gives null.
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QCOMPARE(button->text(), QStringLiteral("OK"));
    QVERIFY(button->isDefault());
  }
}

void AboutBoxTest::opensCentredOnTheMainWindowWithTheFocusOnOk() {
  MainWindow& window = mainWindow();
  AboutBox* box = OpenAboutBox(window);
  QVERIFY(box);
  // Frames are compared, title bars included. Centres are whole pixels, so being one off both
  // across and down still passes.
  const QPoint offCentre = box->frameGeometry().center() - window.frameGeometry().center();
  QVERIFY2(offCentre.manhattanLength() <= 2, "centred on the main window");
  QCOMPARE(QApplication::focusWidget(), box->findChild<QPushButton*>("cmdOK"));
}

void AboutBoxTest::openingAgainBringsTheSameBoxForwardAndAfterClosingAFreshOne() {
  MainWindow& window = mainWindow();
  // The pointer turns null when the box is deleted, which is how the test sees below that it has
  // gone.
  QPointer<AboutBox> box = OpenAboutBox(window);
  QVERIFY(box);
  QCOMPARE(OpenAboutBox(window), box.data());
  // The same pointer alone would not rule out a second box left under the window.
  QCOMPARE(window.findChildren<AboutBox*>().size(), 1);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // Deletion may wait for the event loop, so this keeps processing events until the box is gone.
  QTRY_VERIFY(box.isNull());
  AboutBox* fresh = OpenAboutBox(window);
  QVERIFY(fresh);
  QCOMPARE(QApplication::focusWidget(), fresh->findChild<QPushButton*>("cmdOK"));
}

void AboutBoxTest::staysOpenBesideTheFieldSizeDialogAndLeavesTheGameAlone() {
  MainWindow& window = mainWindow();
  // Draws the side between the first two cells of the third row, so that a game started anew by
  // mistake would differ from the saved lattice.
  ClickBoard(window.board(), {20.5, 35});
  const tarvell::LatticeArray before = window.game().playField().Values();

  window.findChild<QAction*>("mnuGameFieldSize")->trigger();
  // Opened after the dialog so that it has the focus: the Return below must close this box and not
  // accept the field size.
  QPointer<AboutBox> box = OpenAboutBox(window);
  QVERIFY(box);
  QPointer<FieldSizeDialog> dialog = window.findChild<FieldSizeDialog*>();
  QVERIFY(dialog && dialog->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTRY_VERIFY(box.isNull());
  // The dialog is tested for null first, since closing it could have deleted it.
  QVERIFY(dialog && dialog->isVisible());
  QVERIFY(window.game().playField().Values() == before);
}

// Supplies a main() with the QApplication that widgets need.
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
