// The computer's pause on the real Qt toolkit: it waits in an event loop instead of polling,
// lasts at least its tenth of a second on the toolkit's clock, and handles input inside it.
#include <QTest>
#include <QTimer>
#include <vector>

#include "game/board/hit_test.h"
#include "support/side_counts.h"
#include "ui/board_view.h"
#include "ui/qt_toolkit.h"
#include "window_test_support.h"

using tarvell::testing::ClickBoard;
using tarvell::testing::IsFreshGame;

namespace {

// The real toolkit, with every clock reading and every pump noted.
class WatchedQtToolkit : public tarvell::ui::QtToolkit {
 public:
  using QtToolkit::QtToolkit;
  double MonotonicSeconds() override {
    readings.push_back(QtToolkit::MonotonicSeconds());
    return readings.back();
  }
  void PumpEventsFor(double seconds) override {
    ++pumps;
    QtToolkit::PumpEventsFor(seconds);
  }

  std::vector<double> readings;
  int pumps = 0;
};

// Inner sides drawn: a fresh board has none.
int InnerSidesDrawn(const tarvell::Game& game) {
  return tarvell::testing::CountInnerSides(game.playField(), tarvell::kDrawn);
}

// The middle of the hit band of an undrawn vertical side whose two cells have at most one side
// drawn: a press there closes nothing and gives no cell a third side.
QPointF QuietSide(const tarvell::Game& game) {
  const tarvell::PlayField& field = game.playField();
  for (int xc = 2; xc <= field.FieldWidth(); ++xc) {
    for (int yc = 1; yc <= field.FieldHeight(); ++yc) {
      const tarvell::CellSide left{xc, yc, tarvell::Side::Left};
      if (!field.IsDrawn(left) && field.GetMarks(xc, yc) <= 1 && field.GetMarks(xc - 1, yc) <= 1) {
        const tarvell::BoardPoint middle = tarvell::HitMiddle(left);
        return {middle.x, middle.y};
      }
    }
  }
  return {};
}

}  // namespace

class ComputerPauseTest : public tarvell::testing::MainWindowFixture {
  Q_OBJECT

 private slots:
  void waitsATenthOfASecondOnTheToolkitsClockWithoutPolling();
  void inputDuringThePauseIsHandledInsideIt_data();
  void inputDuringThePauseIsHandledInsideIt();
};

void ComputerPauseTest::waitsATenthOfASecondOnTheToolkitsClockWithoutPolling() {
  tarvell::ui::BoardView board;
  WatchedQtToolkit toolkit(board, nullptr);
  tarvell::Game game(toolkit);
  game.NewGame();
  board.show();
  game.PointerDown(20.5f, 35);  // a side that closes nothing: the computer answers and pauses
  QCOMPARE(InnerSidesDrawn(game), 2);
  // Only the pause reads the clock: from its first reading to its last.
  QVERIFY(toolkit.readings.size() >= 2);
  const double paused = toolkit.readings.back() - toolkit.readings.front();
  QVERIFY2(paused >= 0.1, qPrintable(QString::number(paused)));
  // One wait, not a loop of short ones; a wait may come back early now and then.
  QVERIFY2(toolkit.pumps >= 1 && toolkit.pumps <= 3, qPrintable(QString::number(toolkit.pumps)));
}

void ComputerPauseTest::inputDuringThePauseIsHandledInsideIt_data() {
  QTest::addColumn<bool>("click");
  QTest::newRow("a click: the human's next move, and the computer's answer") << true;
  QTest::newRow("Ctrl+N: the move goes on on a fresh board") << false;
}

void ComputerPauseTest::inputDuringThePauseIsHandledInsideIt() {
  QFETCH(bool, click);
  tarvell::ui::MainWindow& window = mainWindow();
  bool outerMoveReturned = false;
  bool handledInside = false;
  QTimer::singleShot(20, &window, [&] {
    handledInside = !outerMoveReturned;
    if (click) {
      ClickBoard(window.board(), QuietSide(window.game()));
    } else {
      QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    }
  });
  ClickBoard(window.board(), {20.5, 35});
  outerMoveReturned = true;
  QVERIFY(handledInside);
  if (click) {
    QCOMPARE(InnerSidesDrawn(window.game()), 4);  // two sides for each player
  } else {
    QVERIFY(IsFreshGame(window.game()));
  }
}

QTEST_MAIN(ComputerPauseTest)
#include "computer_pause_test.moc"
