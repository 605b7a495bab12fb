// Whole turns through the game's entry points: the human's side, captures, the computer's reply,
// the end of a game, and events that arrive while the computer pauses.
#include "game/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "game/board/hit_test.h"
#include "game/lattice/cell_geometry.h"
#include "support/fresh_field.h"
#include "support/recording_toolkit.h"
#include "support/side_counts.h"

namespace tarvell {
namespace {

// A field as a new game leaves it, with some sides drawn as earlier moves would have drawn them.
PlayField WithSides(int width, int height, std::initializer_list<CellSide> sides) {
  PlayField field = testing::FreshField(width, height);
  for (const CellSide side : sides) field(SidePosition(side)) = kDrawn;
  return field;
}

// A finished field, the first `humanColumns` columns the human's, but for the cell of `open`,
// whose side is left undrawn: the human's next side ends the game.
PlayField OneSideFromTheEnd(int width, int height, CellSide open, int humanColumns) {
  PlayField field = testing::FinishedField(width, height, humanColumns);
  field(SidePosition(open)) = kEmpty;
  field.SetCellCode(open.xc, open.yc, kEmpty);
  return field;
}

class GameTurnTest : public ::testing::Test {
 protected:
  // The game goes on from the position, as if earlier moves had left it so.
  void StartFrom(const PlayField& position) { game_.emplace(toolkit_, position); }
  void Start(int width, int height) { StartFrom(testing::FreshField(width, height)); }
  void Click(int xc, int yc, Side side) {
    const BoardPoint at = HitMiddle({xc, yc, side});
    game().PointerDown(at.x, at.y);
  }
  int DrawnSides() const { return testing::CountSides(field(), kDrawn); }
  Game& game() { return *game_; }
  const PlayField& field() const { return game_->playField(); }

  testing::RecordingToolkit toolkit_;
  std::optional<Game> game_;
};

TEST_F(GameTurnTest, AMissChangesNothingAndTheComputerDoesNotMove) {
  Start(5, 5);
  const LatticeArray before = field().Values();
  const BoardPoint misses[] = {{20, 35}, {35, 30}, {25, 35}, {10.5f, 10.5f}, {5, 5}, {100, 30},
                              {20.5f, 32.5f}, {22.5f, 30.5f}, {10.5f, 35}};
  for (const BoardPoint at : misses) game().PointerDown(at.x, at.y);
  EXPECT_EQ(field().Values(), before);
  EXPECT_TRUE(toolkit_.calls().empty());
}

TEST_F(GameTurnTest, ASideThatClosesNothingIsAnsweredByOneComputerSide) {
  Start(5, 5);
  game().PointerDown(20.5f, 35);  // the left side of cell (2, 3)
  EXPECT_EQ(field()(SidePosition(2, 3, Side::Left)), kDrawn);
  EXPECT_EQ(DrawnSides(), 20 + 2);
  EXPECT_GE(toolkit_.pumps(), 1);
  EXPECT_TRUE(toolkit_.messages().empty());
  // The computer's captures redraw twice, its move once and the sequence once more.
  EXPECT_EQ(toolkit_.CountCalls("end redraw"), 4);
}

TEST_F(GameTurnTest, ClosingACellGivesItToTheHumanWhoMovesAgain) {
  StartFrom(WithSides(3, 3, {{2, 2, Side::Left}, {2, 2, Side::Right}, {2, 2, Side::Top}}));
  Click(2, 2, Side::Bottom);
  EXPECT_EQ(field().CellCode(2, 2), kHumanCell);
  EXPECT_EQ(DrawnSides(), 12 + 4);  // no computer side
  EXPECT_EQ(toolkit_.pumps(), 0);
  EXPECT_EQ(toolkit_.CountCalls("end redraw"), 1);
}

TEST_F(GameTurnTest, ASideThatClosesTwoCellsGivesBothWithARedrawEach) {
  StartFrom(WithSides(3, 3, {{2, 1, Side::Left}, {2, 1, Side::Right}, {2, 2, Side::Left},
                             {2, 2, Side::Right}, {2, 2, Side::Bottom}}));
  Click(2, 1, Side::Bottom);
  EXPECT_EQ(field().CellCode(2, 1), kHumanCell);
  EXPECT_EQ(field().CellCode(2, 2), kHumanCell);
  EXPECT_EQ(toolkit_.CountCalls("end redraw"), 2);
  EXPECT_EQ(toolkit_.pumps(), 0);
}

TEST_F(GameTurnTest, TheComputerTakesAWholeChainBeforeItsSide) {
  StartFrom(WithSides(5, 5, {{1, 3, Side::Top}, {2, 3, Side::Top}, {2, 3, Side::Bottom},
                             {3, 3, Side::Top}, {3, 3, Side::Bottom}}));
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
    StartFrom(WithSides(2, 2, {{1, 1, Side::Right}}));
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
  toolkit_.OnNextMessage([&] { game().Stop(); });
  GiveAwayTheField();
  EXPECT_EQ(toolkit_.calls().back().rfind("message", 0), 0u);
  EXPECT_EQ(field().CellCode(2, 2), kComputerCell);  // the finished board stays as it was
}

TEST_F(LastCapturesTest, ATinyFieldChosenUnderTheResultBoxLeavesTheComputerNoSideToDraw) {
  toolkit_.OnNextMessage([&] { game().ChangeFieldSize(1, 1); });
  GiveAwayTheField();
  // The game after the box is 1 by 1, all border: the computer has nothing to draw and waits.
  EXPECT_EQ(field().FieldWidth(), 1);
  EXPECT_EQ(field().CellCode(1, 1), kEmpty);
  EXPECT_EQ(toolkit_.pumps(), 0);
}

TEST_F(GameTurnTest, WhenTheHumansCaptureEndsTheGameTheHumanOpensTheNextOne) {
  StartFrom(OneSideFromTheEnd(2, 2, {2, 2, Side::Left}, 1));
  Click(2, 2, Side::Left);
  EXPECT_EQ(toolkit_.messages(), std::vector<std::string>{"Вы выиграли!\nСчет 3:1 в вашу пользу."});
  EXPECT_EQ(DrawnSides(), 8);  // a fresh board: only the border
  EXPECT_EQ(toolkit_.pumps(), 0);
}

// Found by the fuzzer: the human's last side closes cells (1, 1) and (2, 1) of a 3 by 1 field,
// and under the result box a 3 by 1 and then a 2 by 1 field are chosen. The two fresh boards
// leave cell (3, 1), now outside the field, untaken with four drawn sides; the captures must
// not go on to it.
TEST_F(GameTurnTest, CapturesAfterASmallerFieldChosenUnderTheResultBoxStayInsideIt) {
  PlayField position = WithSides(3, 1, {{2, 1, Side::Right}});
  position.SetCellCode(3, 1, kComputerCell);
  StartFrom(position);
  toolkit_.OnNextMessage([&] { game().ChangeFieldSize(3, 1); });
  toolkit_.OnNextMessage([&] { game().ChangeFieldSize(2, 1); });
  Click(1, 1, Side::Right);
  EXPECT_EQ(toolkit_.messages(), std::vector<std::string>{"Вы выиграли!\nСчет 2:1 в вашу пользу."});
  EXPECT_EQ(field().FieldWidth(), 2);
  EXPECT_EQ(field()(CellCentre(3, 1)), kEmpty);
  EXPECT_EQ(toolkit_.pumps(), 0);  // the human opens the new game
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
  StartFrom(OneSideFromTheEnd(cells, 1, {1, 1, Side::Right}, c.human));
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
  // As a computer's first side on a fresh 1 by 4 field can leave it: cell (1, 1) closed for nobody.
  StartFrom(WithSides(1, 4, {{1, 1, Side::Bottom}}));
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
  game().PointerDown(20.5f, 35);
  EXPECT_EQ(toolkit_.pumps(), 4);  // 0.03, 0.06, 0.09, 0.12
  toolkit_.SetSecondsPerPump(5);
  game().PointerDown(30.5f, 35);
  EXPECT_EQ(toolkit_.pumps(), 5);
}

TEST_F(GameTurnTest, AClickDuringThePauseIsTheHumansNextMove) {
  Start(5, 5);
  toolkit_.OnNextPump([&] { game().PointerDown(30.5f, 35); });
  game().PointerDown(20.5f, 35);
  EXPECT_EQ(field()(SidePosition(3, 3, Side::Left)), kDrawn);
  EXPECT_EQ(DrawnSides(), 20 + 4);  // two human sides, two computer sides
}

TEST_F(GameTurnTest, ANewGameDuringThePauseIsWhereTheOuterMoveEnds) {
  Start(5, 5);
  toolkit_.OnNextPump([&] { game().ChangeFieldSize(3, 2); });
  game().PointerDown(20.5f, 35);
  EXPECT_EQ(field().FieldWidth(), 3);
  EXPECT_EQ(field().FieldHeight(), 2);
  EXPECT_EQ(DrawnSides(), 10);  // the outer move only redraws and tests the fresh board
  EXPECT_TRUE(toolkit_.messages().empty());
}

TEST_F(GameTurnTest, StoppingDuringThePauseEndsTheMoveWithoutAnotherCall) {
  Start(5, 5);
  toolkit_.OnNextPump([&] { game().Stop(); });
  game().PointerDown(20.5f, 35);
  EXPECT_EQ(toolkit_.pumps(), 1);
  EXPECT_EQ(toolkit_.calls().back(), "pump");
  const auto callsAfterStop = toolkit_.calls().size();
  game().PointerDown(30.5f, 35);
  game().PointerMove(30.5f, 35);
  game().Paint();
  game().NewGame();
  EXPECT_EQ(toolkit_.calls().size(), callsAfterStop);
}

}  // namespace
}  // namespace tarvell
