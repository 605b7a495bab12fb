// Whole turns through the game's entry points: the human's side, captures, the computer's reply,
// the end of a game, and events that arrive while the computer pauses.
#include "game/game.h"

#include <gtest/gtest.h>

#include "game/lattice/cell_geometry.h"
#include "support/recording_toolkit.h"

namespace tarvell {
namespace {

// The middle of the hit rectangle of each side of a cell, in board units.
struct PointerAt {
  float x, y;
};

PointerAt MiddleOfSide(int xc, int yc, Side side) {
  const auto x0 = static_cast<float>(10 * xc);
  const auto y0 = static_cast<float>(10 * yc);
  switch (side) {
    case Side::Left:
      return {x0 + 1.5f, y0 + 5};
    case Side::Right:
      return {x0 + 8.5f, y0 + 5};
    case Side::Top:
      return {x0 + 5, y0 + 1};
    case Side::Bottom:
      break;
  }
  return {x0 + 5, y0 + 9};
}

class GameTurnTest : public ::testing::Test {
 protected:
  void Start(int width, int height) {
    game_.ChangeFieldSize(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
    toolkit_.calls().clear();
  }
  void Click(int xc, int yc, Side side) {
    const PointerAt at = MiddleOfSide(xc, yc, side);
    game_.PointerDown(at.x, at.y);
  }
  // Positions are set up straight in the lattice, as earlier moves of a game would have left it.
  PlayField& Lattice() { return const_cast<PlayField&>(game_.playField()); }
  void Draw(int xc, int yc, Side side) { Lattice()(SidePosition(xc, yc, side)) = kDrawn; }
  int DrawnSides() const {
    const PlayField& f = game_.playField();
    int count = 0;
    for (int i = 1; i <= f.LatticeColumns(); ++i) {
      for (int j = 1; j <= f.LatticeRows(); ++j) count += (i + j) % 2 == 1 && f(i, j) == kDrawn;
    }
    return count;
  }
  const PlayField& field() const { return game_.playField(); }

  testing::RecordingToolkit toolkit_;
  Game game_{toolkit_};
};

TEST_F(GameTurnTest, AMissChangesNothingAndTheComputerDoesNotMove) {
  Start(5, 5);
  const LatticeArray before = field().Values();
  const PointerAt misses[] = {{20, 35}, {35, 30}, {25, 35}, {10.5f, 10.5f}, {5, 5}, {100, 30},
                              {20.5f, 32.5f}, {22.5f, 30.5f}, {10.5f, 35}};
  for (const PointerAt at : misses) game_.PointerDown(at.x, at.y);
  EXPECT_EQ(field().Values(), before);
  EXPECT_TRUE(toolkit_.calls().empty());
}

TEST_F(GameTurnTest, ASideThatClosesNothingIsAnsweredByOneComputerSide) {
  Start(5, 5);
  game_.PointerDown(20.5f, 35);  // the left side of cell (2, 3)
  EXPECT_EQ(field()(SidePosition(2, 3, Side::Left)), kDrawn);
  EXPECT_EQ(DrawnSides(), 20 + 2);
  EXPECT_GE(toolkit_.pumps(), 1);
  EXPECT_TRUE(toolkit_.messages().empty());
  // The computer's captures redraw twice, its move once and the sequence once more.
  EXPECT_EQ(toolkit_.CountCalls("pen 1"), 4);
}

TEST_F(GameTurnTest, ClosingACellGivesItToTheHumanWhoMovesAgain) {
  Start(3, 3);
  Draw(2, 2, Side::Left);
  Draw(2, 2, Side::Right);
  Draw(2, 2, Side::Top);
  Click(2, 2, Side::Bottom);
  EXPECT_EQ(field().CellCode(2, 2), kHumanCell);
  EXPECT_EQ(DrawnSides(), 12 + 4);  // no computer side
  EXPECT_EQ(toolkit_.pumps(), 0);
  EXPECT_EQ(toolkit_.CountCalls("pen 1"), 1);
}

TEST_F(GameTurnTest, ASideThatClosesTwoCellsGivesBothWithARedrawEach) {
  Start(3, 3);
  Draw(2, 1, Side::Left);
  Draw(2, 1, Side::Right);
  Draw(2, 2, Side::Left);
  Draw(2, 2, Side::Right);
  Draw(2, 2, Side::Bottom);
  Click(2, 1, Side::Bottom);
  EXPECT_EQ(field().CellCode(2, 1), kHumanCell);
  EXPECT_EQ(field().CellCode(2, 2), kHumanCell);
  EXPECT_EQ(toolkit_.CountCalls("pen 1"), 2);
  EXPECT_EQ(toolkit_.pumps(), 0);
}

TEST_F(GameTurnTest, TheComputerTakesAWholeChainBeforeItsSide) {
  Start(5, 5);
  Draw(1, 3, Side::Top);
  Draw(2, 3, Side::Top);
  Draw(2, 3, Side::Bottom);
  Draw(3, 3, Side::Top);
  Draw(3, 3, Side::Bottom);
  Click(1, 3, Side::Bottom);  // cell (1, 3) gets its third side, and the chain of three falls
  EXPECT_EQ(field().CellCode(1, 3), kComputerCell);
  EXPECT_EQ(field().CellCode(2, 3), kComputerCell);
  EXPECT_EQ(field().CellCode(3, 3), kComputerCell);
  EXPECT_EQ(field().CellCode(4, 3), kEmpty);
  // The border, five sides before, the human's, three missing sides, the computer's own.
  EXPECT_EQ(DrawnSides(), 20 + 5 + 1 + 3 + 1);
  EXPECT_TRUE(toolkit_.messages().empty());
}

// A 2 by 2 field where one more side gives every cell its third side: the human draws it and
// the computer's captures take all four cells.
class LastCapturesTest : public GameTurnTest {
 protected:
  void GiveAwayTheField() {
    Start(2, 2);
    Draw(1, 1, Side::Right);
    Click(1, 2, Side::Right);
  }
};

TEST_F(LastCapturesTest, WhenTheComputersCapturesEndTheGameItOpensTheNextOne) {
  GiveAwayTheField();
  EXPECT_EQ(toolkit_.messages(), std::vector<std::string>{"Я выиграл!\nСчет 0:4 в мою пользу!"});
  // On the fresh board no side is safe and the first one reached is drawn at once.
  EXPECT_EQ(DrawnSides(), 8 + 1);
  EXPECT_EQ(field()(SidePosition(1, 1, Side::Right)), kDrawn);
  EXPECT_EQ(toolkit_.calls().back(), "end redraw");
}

TEST_F(LastCapturesTest, StoppingUnderTheResultBoxStartsNoNewGame) {
  toolkit_.OnNextMessage([&] { game_.Stop(); });
  GiveAwayTheField();
  EXPECT_EQ(toolkit_.calls().back().rfind("message", 0), 0u);
  EXPECT_EQ(field().CellCode(2, 2), kComputerCell);  // the finished board stays as it was
}

TEST_F(LastCapturesTest, ATinyFieldChosenUnderTheResultBoxLeavesTheComputerNoSideToDraw) {
  toolkit_.OnNextMessage([&] { game_.ChangeFieldSize(1, 1); });
  GiveAwayTheField();
  // The game after the box is 1 by 1, all border: the computer has nothing to draw and waits.
  EXPECT_EQ(field().FieldWidth(), 1);
  EXPECT_EQ(field().CellCode(1, 1), kEmpty);
  EXPECT_EQ(toolkit_.pumps(), 0);
}

TEST_F(GameTurnTest, WhenTheHumansCaptureEndsTheGameTheHumanOpensTheNextOne) {
  Start(2, 2);
  PlayField& f = Lattice();
  for (int xc = 1; xc <= 2; ++xc) {
    for (int yc = 1; yc <= 2; ++yc) {
      f.MarkAll(xc, yc);
      f.SetCellCode(xc, yc, xc == 1 ? kHumanCell : kComputerCell);
    }
  }
  f(SidePosition(2, 2, Side::Left)) = kEmpty;
  f.SetCellCode(2, 2, kEmpty);
  Click(2, 2, Side::Left);
  EXPECT_EQ(toolkit_.messages(), std::vector<std::string>{"Вы выиграли!\nСчет 3:1 в вашу пользу."});
  EXPECT_EQ(DrawnSides(), 8);  // a fresh board: only the border
  EXPECT_EQ(toolkit_.pumps(), 0);
}

struct ResultCase {
  const char* name;
  int human;
  int computer;
  const char* message;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class ResultMessageTest : public GameTurnTest, public ::testing::WithParamInterface<ResultCase> {};

// The last cell goes to the human; the counts decide the message.
TEST_P(ResultMessageTest, NamesTheWinnerWithTheHumansCountFirst) {
  const ResultCase c = GetParam();
  const int cells = c.human + c.computer;
  Start(cells, 1);
  PlayField& f = Lattice();
  for (int xc = 1; xc <= cells; ++xc) {
    f.MarkAll(xc, 1);
    f.SetCellCode(xc, 1, xc <= c.human ? kHumanCell : kComputerCell);
  }
  f(SidePosition(1, 1, Side::Right)) = kEmpty;
  f.SetCellCode(1, 1, kEmpty);
  Click(1, 1, Side::Right);
  EXPECT_EQ(toolkit_.messages(), std::vector<std::string>{c.message});
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultMessageTest,
    ::testing::Values(ResultCase{"HumanWins", 3, 2, "Вы выиграли!\nСчет 3:2 в вашу пользу."},
                      ResultCase{"ComputerWins", 10, 15, "Я выиграл!\nСчет 10:15 в мою пользу!"},
                      ResultCase{"Draw", 2, 2, "Ничья!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTurnTest, AClosedCellWithoutOwnerGoesToTheHumanAtTheNextSide) {
  Start(1, 4);
  // As a computer's first side on a fresh 1 by 4 field can leave it: cell (1, 1) closed for nobody.
  Draw(1, 1, Side::Bottom);
  Click(1, 3, Side::Bottom);
  EXPECT_EQ(field().CellCode(1, 1), kHumanCell);
  EXPECT_EQ(field().CellCode(1, 4), kHumanCell);
  EXPECT_EQ(field().CellCode(1, 2), kEmpty);
  EXPECT_EQ(toolkit_.pumps(), 0);  // the human moves again
}

TEST_F(GameTurnTest, OnAOneByOneFieldNothingCanBeDrawn) {
  Start(1, 1);
  for (Side side : kDrawingOrder) Click(1, 1, side);
  EXPECT_TRUE(toolkit_.calls().empty());
}

TEST_F(GameTurnTest, TheComputersPauseLastsATenthOfASecondAndPumpsAtLeastOnce) {
  Start(5, 5);
  toolkit_.SetSecondsPerPump(0.03);
  game_.PointerDown(20.5f, 35);
  EXPECT_EQ(toolkit_.pumps(), 4);  // 0.03, 0.06, 0.09, 0.12
  toolkit_.SetSecondsPerPump(5);
  game_.PointerDown(30.5f, 35);
  EXPECT_EQ(toolkit_.pumps(), 5);
}

TEST_F(GameTurnTest, AClickDuringThePauseIsTheHumansNextMove) {
  Start(5, 5);
  toolkit_.OnNextPump([&] { game_.PointerDown(30.5f, 35); });
  game_.PointerDown(20.5f, 35);
  EXPECT_EQ(field()(SidePosition(3, 3, Side::Left)), kDrawn);
  EXPECT_EQ(DrawnSides(), 20 + 4);  // two human sides, two computer sides
}

TEST_F(GameTurnTest, ANewGameDuringThePauseIsWhereTheOuterMoveEnds) {
  Start(5, 5);
  toolkit_.OnNextPump([&] { game_.ChangeFieldSize(3, 2); });
  game_.PointerDown(20.5f, 35);
  EXPECT_EQ(field().FieldWidth(), 3);
  EXPECT_EQ(field().FieldHeight(), 2);
  EXPECT_EQ(DrawnSides(), 10);  // the outer move only redraws and tests the fresh board
  EXPECT_TRUE(toolkit_.messages().empty());
}

TEST_F(GameTurnTest, StoppingDuringThePauseEndsTheMoveWithoutAnotherCall) {
  Start(5, 5);
  toolkit_.OnNextPump([&] { game_.Stop(); });
  game_.PointerDown(20.5f, 35);
  EXPECT_EQ(toolkit_.pumps(), 1);
  EXPECT_EQ(toolkit_.calls().back(), "pump");
  const auto callsAfterStop = toolkit_.calls().size();
  game_.PointerDown(30.5f, 35);
  game_.PointerMove(30.5f, 35);
  game_.Paint();
  game_.NewGame();
  EXPECT_EQ(toolkit_.calls().size(), callsAfterStop);
}

}  // namespace
}  // namespace tarvell
