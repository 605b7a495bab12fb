// Playing on the real board with the keyboard alone: the cursor's moves, Enter and Space, keys
// during the computer's pause and under the result box, and the cursor's frame on screen.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "message_box_answer.h"
#include "support/side_counts.h"
#include "window_test_support.h"

using tarvell::CellSide;
using tarvell::Side;
using tarvell::testing::IsFreshGame;
using tarvell::testing::CountFrom;
using tarvell::testing::PixelOf;
using tarvell::testing::ShownBoard;
using tarvell::testing::Press;
using tarvell::ui::MainWindow;

Q_DECLARE_METATYPE(tarvell::CellSide)

namespace {


Qt::Key ArrowTowards(Side side) {
  switch (side) {
    case Side::Left:
      return Qt::Key_Left;
    case Side::Right:
      return Qt::Key_Right;
    case Side::Top:
      return Qt::Key_Up;
    case Side::Bottom:
      break;
  }
  return Qt::Key_Down;
}

// With the cursor shown: across to the cell's column, along it to its row, then a turn.
void WalkTo(MainWindow& window, CellSide target) {
  const tarvell::Game& game = window.game();
  for (int presses = 0; presses < 100 && game.cursor().xc != target.xc; ++presses) {
    Press(window, game.cursor().xc < target.xc ? Qt::Key_Right : Qt::Key_Left);
  }
  for (int presses = 0; presses < 100 && game.cursor().yc != target.yc; ++presses) {
    Press(window, game.cursor().yc < target.yc ? Qt::Key_Down : Qt::Key_Up);
  }
  if (game.cursor().side != target.side) Press(window, ArrowTowards(target.side));
  QVERIFY(game.cursor() == target);
}

QString Describe(CellSide cs) {
  static const char* const kNames[] = {"right", "left", "bottom", "top"};
  return QStringLiteral("%1 of (%2, %3)")
      .arg(kNames[static_cast<int>(cs.side)])
      .arg(cs.xc)
      .arg(cs.yc);
}

int DrawnInnerSides(const tarvell::PlayField& field) {
  return tarvell::testing::CountInnerSides(field, tarvell::kDrawn);
}

int CountColour(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
  }
  return count;
}

}  // namespace

class KeyboardPlayTest : public tarvell::testing::MainWindowFixture {
  Q_OBJECT

 private slots:
  void theBoardHasTheKeyboardFromTheStartAndAfterADialog();
  void aWholeTwoByTwoGameWithTheKeyboardAlone();
  void arrowsMoveTheCursor_data();
  void arrowsMoveTheCursor();
  void enterAndSpacePlayTheCursorsSide_data();
  void enterAndSpacePlayTheCursorsSide();
  void keysDuringTheComputersPauseAreTheHumansNextMove();
  void keysUnderTheResultBoxDoNothingOnTheBoard();
  void theCursorShowsAfterAKeyAndLeavesNoTraceAfterAPointerMove();
  void aNewFieldSizeLeavesNoFrameBehind();
  void onANarrowFieldTheFrameStaysClearOfTheNeighbouringSides_data();
  void onANarrowFieldTheFrameStaysClearOfTheNeighbouringSides();
};

void KeyboardPlayTest::theBoardHasTheKeyboardFromTheStartAndAfterADialog() {
  MainWindow& window = mainWindow();
  QCOMPARE(QApplication::focusWidget(), &window.board());
  QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::ControlModifier);
  QTRY_VERIFY(QApplication::activeWindow() != &window);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // The window manager gives the main window back the keyboard; the board has it then.
  QVERIFY(tarvell::testing::ShowActive(window));
  QCOMPARE(QApplication::focusWidget(), &window.board());
}

void KeyboardPlayTest::aWholeTwoByTwoGameWithTheKeyboardAlone() {
  MainWindow& window = mainWindow();
  // The field size through the dialog, by keys: Ctrl+F, then from OK past Cancel into the boxes.
  QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::ControlModifier);
  QTRY_VERIFY(QApplication::activeWindow() != &window);
  for (const char* digit : {"2", "2"}) {
    QLineEdit* box = nullptr;
    for (int tabs = 0; tabs < 4 && box == nullptr; ++tabs) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }
    QVERIFY(box);
    QTest::keyClicks(box, digit);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QVERIFY(tarvell::testing::ShowActive(window));  // as the window manager does
  QCOMPARE(QApplication::focusWidget(), &window.board());
  QCOMPARE(window.game().playField().FieldWidth(), 2);
  QCOMPARE(window.game().playField().FieldHeight(), 2);

  // The four inner sides, each played unless the computer drew it first; the result box is
  // answered by Enter.
  bool boxSeen = false;
  QTimer poll;
  connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = tarvell::testing::OpenMessageBox();
    if (box == nullptr) return;
    boxSeen = true;
    QTest::keyClick(box, Qt::Key_Return);
  });
  poll.start(10);
  Press(window, Qt::Key_Right);  // the first key only shows the cursor
  const CellSide inner[] = {{1, 1, Side::Right}, {1, 1, Side::Bottom}, {2, 1, Side::Bottom},
                            {1, 2, Side::Right}};
  for (const CellSide side : inner) {
    if (boxSeen) break;
    if (window.game().playField().IsDrawn(side)) continue;
    WalkTo(window, side);
    Press(window, Qt::Key_Space);
  }
  QVERIFY2(boxSeen, "the game ended with its result box");
  QTRY_VERIFY(tarvell::testing::OpenMessageBox() == nullptr);
  QVERIFY(DrawnInnerSides(window.game().playField()) <= 1);  // the computer may have opened
  QVERIFY(tarvell::testing::ShowActive(window));  // as the window manager does
  QCOMPARE(QApplication::focusWidget(), &window.board());
}

void KeyboardPlayTest::arrowsMoveTheCursor_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<CellSide>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<CellSide>("to");
  struct Row {
    int width, height;
    CellSide from;
    Qt::Key key;
    CellSide to;
  };
  // Each arrow once, from the middle of a 5 by 5 field: the key reaches the cursor's rule, which
  // the model's tests check in full.
  const Row rows[] = {
      {5, 5, {3, 3, Side::Left}, Qt::Key_Left, {2, 3, Side::Left}},
      {5, 5, {3, 3, Side::Left}, Qt::Key_Right, {3, 3, Side::Right}},
      {5, 5, {3, 3, Side::Left}, Qt::Key_Up, {3, 3, Side::Top}},
      {5, 5, {3, 3, Side::Left}, Qt::Key_Down, {3, 3, Side::Bottom}},
  };
  for (const Row& r : rows) {
    const QString name = QStringLiteral("%1x%2 %3 key %4")
                             .arg(r.width)
                             .arg(r.height)
                             .arg(Describe(r.from))
                             .arg(QKeySequence(r.key).toString());
    QTest::newRow(qPrintable(name)) << r.width << r.height << r.from << static_cast<int>(r.key)
                                    << r.to;
  }
}

void KeyboardPlayTest::arrowsMoveTheCursor() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(CellSide, from);
  QFETCH(int, key);
  QFETCH(CellSide, to);
  MainWindow& window = mainWindow();
  window.game().ChangeFieldSize(static_cast<std::int16_t>(width),
                                static_cast<std::int16_t>(height));
  Press(window, Qt::Key_Left);  // the first key only shows the cursor
  QVERIFY(window.game().cursor() == tarvell::kCursorStart);
  WalkTo(window, from);
  Press(window, static_cast<Qt::Key>(key));
  QVERIFY2(window.game().cursor() == to, qPrintable(Describe(window.game().cursor())));
}

void KeyboardPlayTest::enterAndSpacePlayTheCursorsSide_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<CellSide>("side");
  QTest::addColumn<bool>("plays");
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    const QString keyName = QKeySequence(key).toString();
    QTest::newRow(qPrintable(keyName + " on an empty side"))
        << static_cast<int>(key) << CellSide{2, 3, Side::Left} << true;
    QTest::newRow(qPrintable(keyName + " on the border"))
        << static_cast<int>(key) << CellSide{1, 3, Side::Left} << false;
  }
}

void KeyboardPlayTest::enterAndSpacePlayTheCursorsSide() {
  QFETCH(int, key);
  QFETCH(CellSide, side);
  QFETCH(bool, plays);
  MainWindow& window = mainWindow();
  Press(window, Qt::Key_Right);
  WalkTo(window, side);
  const tarvell::LatticeArray before = window.game().playField().Values();
  Press(window, static_cast<Qt::Key>(key));
  const tarvell::PlayField& field = window.game().playField();
  if (plays) {
    QVERIFY(field.IsDrawn(side));
    QCOMPARE(DrawnInnerSides(field), 2);  // the human's side and the computer's reply
  } else {
    QVERIFY(field.Values() == before);
  }
  // A side drawn a moment ago is now a drawn side too: playing it again changes nothing.
  const tarvell::LatticeArray after = field.Values();
  Press(window, static_cast<Qt::Key>(key));
  QVERIFY(field.Values() == after);
}

void KeyboardPlayTest::keysDuringTheComputersPauseAreTheHumansNextMove() {
  // The same two moves by keys in one window and by clicks in another: the second one made
  // while the computer pauses after the first. The computer draws the same in both.
  MainWindow& keyed = mainWindow();
  MainWindow clicked;
  QVERIFY(tarvell::testing::ShowActive(clicked));
  bool clickedInThePause = false;
  QTimer::singleShot(20, &clicked, [&] {
    clickedInThePause = true;
    tarvell::testing::ClickBoard(clicked.board(), {15, 29});  // the bottom of (1, 2)
  });
  tarvell::testing::ClickBoard(clicked.board(), {18.5, 15});  // the right side of (1, 1)
  QVERIFY(clickedInThePause);

  QVERIFY(tarvell::testing::ShowActive(keyed));
  Press(keyed, Qt::Key_Right);  // shows the cursor on the right side of (1, 1)
  bool pressedInThePause = false;
  QTimer::singleShot(20, &keyed, [&] {
    pressedInThePause = true;
    Press(keyed, Qt::Key_Down);  // the bottom of (1, 1)
    Press(keyed, Qt::Key_Down);  // the bottom of (1, 2)
    Press(keyed, Qt::Key_Space);
  });
  Press(keyed, Qt::Key_Space);
  QVERIFY(pressedInThePause);
  QVERIFY(keyed.game().playField().IsDrawn({1, 2, Side::Bottom}));
  QVERIFY(keyed.game().playField().Values() == clicked.game().playField().Values());
}

void KeyboardPlayTest::keysUnderTheResultBoxDoNothingOnTheBoard() {
  MainWindow& window = mainWindow();
  window.game().ChangeFieldSize(1, 2);  // its one inner side ends the game
  Press(window, Qt::Key_Down);          // shows the cursor on the right side of (1, 1)
  Press(window, Qt::Key_Down);          // the bottom of (1, 1)
  CellSide underTheBox{};
  bool boxSeen = false;
  bool answeredBySpace = false;
  QTimer poll;
  connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = tarvell::testing::OpenMessageBox();
    if (box == nullptr || boxSeen) return;
    boxSeen = true;
    // The box holds the keyboard, as it holds the pointer: the board sees neither, and the
    // keys that reach the window go to the box, whose button Space presses.
    Press(window, Qt::Key_Up);
    underTheBox = window.game().cursor();
    Press(window, Qt::Key_Space);
    answeredBySpace = tarvell::testing::OpenMessageBox() == nullptr;
    if (QWidget* still = tarvell::testing::OpenMessageBox()) QTest::keyClick(still, Qt::Key_Return);
  });
  poll.start(10);
  Press(window, Qt::Key_Space);
  QVERIFY(boxSeen);
  QVERIFY(answeredBySpace);
  QVERIFY(underTheBox == (CellSide{1, 1, Side::Bottom}));
  QVERIFY2(IsFreshGame(window.game()), "the next game begins untouched");
  QVERIFY(window.game().cursor() == (CellSide{1, 1, Side::Bottom}));
}

void KeyboardPlayTest::theCursorShowsAfterAKeyAndLeavesNoTraceAfterAPointerMove() {
  MainWindow& window = mainWindow();
  tarvell::ui::BoardView& board = window.board();
  const QRgb highlight = board.palette().highlight().color().rgb();
  QTest::mouseMove(&board, PixelOf(board, {25, 25}));  // a cell's middle: no hover highlight
  const QImage before = ShownBoard(window);
  QCOMPARE(CountColour(before, highlight), 0);

  Press(window, Qt::Key_Right);  // the right side of (1, 1): the line x = 20 from y = 10 to 20
  const QImage shown = ShownBoard(window);
  QVERIFY(CountColour(shown, highlight) > 0);
  // The frame stands on both sides of the line, not on the dots at its ends.
  const QPoint middle = PixelOf(board, {20, 15});
  auto frameAround = [&](const QImage& image) {
    return CountFrom(image, middle, {-1, 0}, 8, highlight) > 0 &&
           CountFrom(image, middle, {1, 0}, 8, highlight) > 0;
  };
  QVERIFY(frameAround(shown));
  QCOMPARE(shown.pixel(PixelOf(board, {20, 10})) & 0xFFFFFF, 0x000000U);

  // It outlives a full redraw of the board and a move.
  board.repaint();
  QVERIFY(frameAround(ShownBoard(window)));
  Press(window, Qt::Key_Space);
  QVERIFY(frameAround(ShownBoard(window)));

  Press(window, Qt::Key_Left);  // the left border of (1, 1)
  Press(window, Qt::Key_Right);  // back to the side just drawn
  QTest::mouseMove(&board, PixelOf(board, {25, 26}));
  const QImage after = ShownBoard(window);
  QCOMPARE(CountColour(after, highlight), 0);
  board.repaint();  // the board as drawn from the lattice, without any cursor
  QVERIFY(ShownBoard(window) == after);
}

void KeyboardPlayTest::aNewFieldSizeLeavesNoFrameBehind() {
  MainWindow& window = mainWindow();
  tarvell::ui::BoardView& board = window.board();
  const QRgb highlight = board.palette().highlight().color().rgb() & 0xFFFFFF;
  Press(window, Qt::Key_Right);  // the right side of (1, 1) on the 5 by 5 field
  window.game().ChangeFieldSize(1, 2);  // repainted where that side now lies: x = 20, y 10 to 20
  QVERIFY(CountColour(ShownBoard(window), highlight) > 0);
  Press(window, Qt::Key_Down);  // the bottom of (1, 1): y = 20, x 10 to 20
  const QImage shown = ShownBoard(window);
  const QRect around = QRect(PixelOf(board, {10, 17}), PixelOf(board, {20, 23}));
  int outside = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      outside += (shown.pixel(x, y) & 0xFFFFFF) == highlight && !around.contains(x, y);
    }
  }
  QCOMPARE(outside, 0);
  QVERIFY(CountColour(shown, highlight) > 0);
}

void KeyboardPlayTest::onANarrowFieldTheFrameStaysClearOfTheNeighbouringSides_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<CellSide>("side");  // its line at x or y = 30
  QTest::newRow("30 by 1, a vertical side") << 30 << 1 << CellSide{2, 1, Side::Right};
  QTest::newRow("1 by 30, a horizontal side") << 1 << 30 << CellSide{1, 2, Side::Bottom};
  QTest::newRow("30 by 30, a vertical side") << 30 << 30 << CellSide{2, 1, Side::Right};
}

void KeyboardPlayTest::onANarrowFieldTheFrameStaysClearOfTheNeighbouringSides() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(CellSide, side);
  MainWindow& window = mainWindow();
  tarvell::ui::BoardView& board = window.board();
  window.game().ChangeFieldSize(static_cast<std::int16_t>(width),
                                static_cast<std::int16_t>(height));
  Press(window, Qt::Key_Left);  // shows the cursor
  WalkTo(window, side);
  const bool vertical = side.side == Side::Right;
  const QRgb highlight = board.palette().highlight().color().rgb() & 0xFFFFFF;
  const QImage shown = ShownBoard(window);
  // Strictly between the lines at 20 and 40, the neighbouring parallel sides.
  const int from = vertical ? PixelOf(board, {20, 0}).x() : PixelOf(board, {0, 20}).y();
  const int to = vertical ? PixelOf(board, {40, 0}).x() : PixelOf(board, {0, 40}).y();
  int inside = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if ((shown.pixel(x, y) & 0xFFFFFF) != highlight) continue;
      const int across = vertical ? x : y;
      QVERIFY2(across > from + 1 && across < to - 1, qPrintable(QString::number(across)));
      ++inside;
    }
  }
  QVERIFY(inside > 0);
}

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
