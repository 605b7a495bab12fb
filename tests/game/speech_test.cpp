// What a screen reader is told, text by text: the board, cursor moves, turns, new games and the
// answers to the keys that ask again, each from the model alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "game/board/side_cursor.h"
#include "game/speech/board_description.h"
#include "game/speech/cursor_speech.h"
#include "game/speech/speech_words.h"
#include "game/speech/turn_story.h"
#include "support/fresh_field.h"

namespace tarvell {
namespace {

// A 5 by 5 field with two cells of the human's, one of the computer's and one inner side drawn.
PlayField MiddleField() {
  // The outer border of a fresh field counts as drawn already; the inner sides do not.
  PlayField field = testing::FreshField(5, 5);
  // Only the owner is set, not the sides around the cell. The expected texts therefore call sides
  // of taken cells undrawn, which shows that owner and side are read separately.
  field.SetCellCode(1, 1, kHumanCell);
  field.SetCellCode(1, 2, kHumanCell);
  field.SetCellCode(4, 4, kComputerCell);
  // This is also the left side of cell 3, 3, since neighbours share one lattice position.
  field(SidePosition(2, 3, Side::Right)) = kDrawn;
  return field;
}

TEST(BoardDescription, TheNameGivesTheWidthThenTheHeight) {
  EXPECT_EQ(BoardName(5, 5), "Игровое поле 5 на 5");
  // Unequal numbers show the order, which 5 by 5 cannot.
  EXPECT_EQ(BoardName(30, 7), "Игровое поле 30 на 7");
}

TEST(BoardDescription, NamesTheCellItsOwnerTheSideWhetherDrawnAndTheScore) {
  const PlayField field = MiddleField();
  struct Case {
    CellSide cursor;
    const char* said;
  };
  // The owner appears after the row only for a taken cell. The first two cases differ in the side
  // alone, and the last one looks at the border, drawn from the start. The score is the same
  // throughout because it counts the cells of the field, wherever the cursor is.
  const Case cases[] = {
      {{2, 3, Side::Left},
       "Клетка в столбце 2, строке 3. Левая сторона не проведена. Вы: 2, компьютер: 1."},
      {{2, 3, Side::Right},
       "Клетка в столбце 2, строке 3. Правая сторона проведена. Вы: 2, компьютер: 1."},
      {{1, 2, Side::Top},
       "Клетка в столбце 1, строке 2, ваша. Верхняя сторона не проведена. Вы: 2, компьютер: 1."},
      {{4, 4, Side::Bottom},
       "Клетка в столбце 4, строке 4, компьютера. Нижняя сторона не проведена. Вы: 2, "
       "компьютер: 1."},
      {{5, 1, Side::Top},
       "Клетка в столбце 5, строке 1. Верхняя сторона проведена. Вы: 2, компьютер: 1."},
  };
  for (const Case& c : cases) EXPECT_EQ(CursorDescription(field, c.cursor), c.said);
  // The same text as CursorDescription, without the score.
  EXPECT_EQ(CursorPlace(field, {1, 1, Side::Right}),
            "Клетка в столбце 1, строке 1, ваша. Правая сторона не проведена.");
}

// A key of the cursor: an arrow, or Home, End, Page Up, Page Down.
using CursorKey = std::variant<Side, CursorJump>;

// The size 5 by 5 is fixed here and must match MiddleField, or the cursor would stop at another
// edge than the field's.
CellSide Press(CellSide cursor, CursorKey key) {
  if (const Side* arrow = std::get_if<Side>(&key)) return MoveCursor(cursor, *arrow, 5, 5);
  // The variant has only two alternatives, so once it holds no Side this get cannot throw.
  return JumpCursor(cursor, std::get<CursorJump>(key), 5, 5);
}

TEST(CursorSpeech, EachKeyTellsWhatChangedFirstAndTheEdgeWhereNothingDoes) {
  const PlayField field = MiddleField();
  struct Case {
    CellSide from;
    CursorKey key;
    const char* said;
  };
  // The speech follows from comparing the cursor before and after the key. Another cell gives cell
  // and side, the same cell gives the side alone, and no change gives the edge. An arrow first
  // turns the cursor to that side and moves on only if it is there already: from the left side of
  // 2, 3, Right gives the right side of 2, 3, while from the right side of 1, 1 it gives cell 2,
  // 1.
  const Case cases[] = {
      // on to the next cell: the cell, with its owner, then the side
      {{1, 1, Side::Right}, Side::Right, "Клетка 2, 1. Правая сторона не проведена."},
      {{1, 1, Side::Bottom}, Side::Bottom, "Клетка 1, 2, ваша. Нижняя сторона не проведена."},
      {{2, 2, Side::Bottom}, Side::Bottom, "Клетка 2, 3. Нижняя сторона не проведена."},
      // turned within the cell: the side alone
      {{2, 3, Side::Left}, Side::Right, "Правая сторона проведена."},
      {{4, 4, Side::Left}, Side::Top, "Верхняя сторона не проведена."},
      // the field's edge: the cursor stays, and says so
      {{5, 2, Side::Right}, Side::Right, "Край поля."},
      {{3, 1, Side::Top}, Side::Top, "Край поля."},
      // the ends of the row and the column, keeping the side
      {{3, 4, Side::Top}, CursorJump::RowStart, "Клетка 1, 4. Верхняя сторона не проведена."},
      {{3, 4, Side::Left}, CursorJump::RowEnd, "Клетка 5, 4. Левая сторона не проведена."},
      {{1, 4, Side::Top}, CursorJump::ColumnStart, "Клетка 1, 1, ваша. Верхняя сторона проведена."},
      {{4, 1, Side::Bottom}, CursorJump::ColumnEnd,
       "Клетка 4, 5. Нижняя сторона проведена."},
      {{1, 3, Side::Left}, CursorJump::RowStart, "Край поля."},
      {{2, 5, Side::Left}, CursorJump::ColumnEnd, "Край поля."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CursorMoveSpeech(field, c.from, Press(c.from, c.key)), c.said)
        << c.from.xc << "," << c.from.yc;
  }
}

TEST(TurnStory, TellsEachTurnAsOneMessageWithTheScoreAfterIt) {
  // One cell for the human and five for the computer make the score in the texts below. Tell takes
  // it from this field and not from the captures told to the story, so it stays 1 to 5 even where
  // cells are reported as taken.
  PlayField field = testing::FreshField(5, 5);
  field.SetCellCode(3, 3, kHumanCell);
  for (int yc = 1; yc <= 5; ++yc) field.SetCellCode(5, yc, kComputerCell);
  struct Case {
    const char* name;
    std::function<void(TurnStory&)> play;
    const char* said;
  };
  // Each case reports events in the order of play, and the text joins those of one player's turn
  // into one sentence. Captures come before the side in the computer's sentence and after it in
  // the human's.
  const Case cases[] = {
      {"a side that takes nothing, and the computer's reply",
       [](TurnStory& s) {
         s.HumanDrew({2, 1, Side::Right});
         s.ComputerDrew({4, 7});  // a side between two cells: the lower side of the upper one
       },
       "Вы провели правую сторону клетки 2, 1. Компьютер провёл нижнюю сторону клетки 2, 3. "
       "Вы: 1, компьютер: 5."},
      {"the computer's captures before its side",
       [](TurnStory& s) {
         s.HumanDrew({1, 1, Side::Bottom});
         s.ComputerTook(2);
         // An odd i lies between columns: 7 is between columns 3 and 4, and j = 6 is row 3, so the
         // side is named as the right one of cell 3, 3.
         s.ComputerDrew({7, 6});
       },
       "Вы провели нижнюю сторону клетки 1, 1. Компьютер взял 2 клетки и провёл правую сторону "
       "клетки 3, 3. Вы: 1, компьютер: 5."},
      {"a side that takes cells: the human moves again",
       [](TurnStory& s) {
         s.HumanDrew({3, 3, Side::Left});
         // Called once for each cell, so two calls make "2 клетки"; ComputerTook is given the
         // count instead.
         s.HumanTook();
         s.HumanTook();
       },
       "Вы провели левую сторону клетки 3, 3 и взяли 2 клетки. Вы: 1, компьютер: 5."},
      {"captures that end the game",
       [](TurnStory& s) {
         s.HumanDrew({4, 5, Side::Left});
         // No ComputerDrew follows, so the sentence ends with the captures.
         s.ComputerTook(5);
       },
       "Вы провели левую сторону клетки 4, 5. Компьютер взял 5 клеток. Вы: 1, компьютер: 5."},
      {"a new game alone, with no score", [](TurnStory& s) { s.NewGame(7, 3); },
       "Новая игра, поле 7 на 3."},
      {"the turn that ended a game, told again after its result, then the new game",
       [](TurnStory& s) {
         // The retold text brings the score of the finished game with it. The new game adds none
         // of its own until a turn is played in it.
         s.Retell("Компьютер взял 5 клеток. Вы: 20, компьютер: 5.");
         s.NewGame(5, 5);
       },
       "Компьютер взял 5 клеток. Вы: 20, компьютер: 5. Новая игра, поле 5 на 5."},
      {"the new game after a result, where the computer moves first",
       [](TurnStory& s) {
         s.Retell("Вы провели верхнюю сторону клетки 2, 2 и взяли 1 клетку. Вы: 13, компьютер: 12.");
         s.NewGame(5, 5);
         s.ComputerDrew({1, 2});  // the border: the left side of its one cell
       },
       "Вы провели верхнюю сторону клетки 2, 2 и взяли 1 клетку. Вы: 13, компьютер: 12. Новая "
       "игра, поле 5 на 5. Компьютер провёл левую сторону клетки 1, 1. Вы: 1, компьютер: 5."},
  };
  for (const Case& c : cases) {
    // A new story for each case, so that nothing is carried over from the one before.
    TurnStory story;
    c.play(story);
    EXPECT_FALSE(story.Empty()) << c.name;
    EXPECT_EQ(story.Tell(field), c.said) << c.name;
    // Tell empties the story, so the same turn is not told twice.
    EXPECT_TRUE(story.Empty()) << c.name;
  }
}

TEST(TurnStory, TellsTheComputersLastTurnOfThisGameAgainOnRequest) {
  const PlayField field = testing::FreshField(5, 5);
  TurnStory story;
  // Before the computer's first move the answer is a sentence of its own, not an empty text.
  EXPECT_EQ(story.LastComputerTurn(), "Компьютер в этой игре ещё не ходил.");
  story.HumanDrew({1, 1, Side::Right});
  story.ComputerTook(1);
  // i = 10 is column 5, and j = 9 lies between rows 4 and 5, hence the lower side of cell 5, 4.
  story.ComputerDrew({10, 9});
  // The text is not needed here. The call empties the story, and the computer's last turn must
  // outlive that.
  story.Tell(field);
  // The repeated turn carries no score, unlike the text from Tell.
  const std::string last = "Компьютер взял 1 клетку и провёл нижнюю сторону клетки 5, 4.";
  EXPECT_EQ(story.LastComputerTurn(), last);
  // The human's turns after it, taking cells or not, leave it the computer's last.
  story.HumanDrew({2, 2, Side::Top});
  story.HumanTook();
  story.Tell(field);
  EXPECT_EQ(story.LastComputerTurn(), last);
  // Forgets the last turn at once, without a Tell in between.
  story.NewGame(5, 5);
  EXPECT_EQ(story.LastComputerTurn(), "Компьютер в этой игре ещё не ходил.");
}

TEST(SpeechWords, CountsCellsInTheRightForm) {
  // Russian picks the form by the last digits: 1 and 21 take the singular, 2 to 4 and 22 the
  // second form, the rest the third. 11 to 14 are exceptions and take the third, and 111 shows
  // that the last two digits count. 900 is every cell of a 30 by 30 field.
  const std::pair<int, const char*> cases[] = {
      {1, "1 клетку"},   {2, "2 клетки"},    {4, "4 клетки"},     {5, "5 клеток"},
      {11, "11 клеток"}, {12, "12 клеток"},  {14, "14 клеток"},   {21, "21 клетку"},
      {22, "22 клетки"}, {25, "25 клеток"},  {111, "111 клеток"}, {900, "900 клеток"}};
  for (const auto& [count, said] : cases) EXPECT_EQ(CellsTaken(count), said);
}

TEST(SpeechWords, NamesALatticeSideByTheCellLeftOfItOrAboveIt) {
  struct Case {
    LatticePos side;
    CellSide named;
  };
  // Cell xc, yc lies at 2 * xc, 2 * yc, with its sides one step away. So {3, 2} is between cells
  // 1, 1 and 2, 1 and is named from the left one. {1, 4} has no cell to its left and {6, 1} none
  // above, so these are named as the left and the upper side of the cell they border.
  const Case cases[] = {
      {{3, 2}, {1, 1, Side::Right}},   {{1, 4}, {1, 2, Side::Left}},
      {{11, 6}, {5, 3, Side::Right}},  {{4, 3}, {2, 1, Side::Bottom}},
      {{6, 1}, {3, 1, Side::Top}},     {{10, 11}, {5, 5, Side::Bottom}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamingCellSide(c.side), c.named) << c.side.i << "," << c.side.j;
    // The way back must reach the same position. The opposite round trip would not hold for each
    // cell side: the left side of 2, 1 comes back as the right side of 1, 1.
    EXPECT_EQ(SidePosition(c.named), c.side);
  }
}

TEST(BoardDescription, TheScoreOnRequestCountsTheSidesLeftToDraw) {
  PlayField field = testing::FreshField(3, 3);
  // A 3 by 3 field has 6 inner upright sides and 6 level ones; the border is not counted.
  EXPECT_EQ(ScoreAndSidesLeft(field), "Вы: 0, компьютер: 0. Сторон не проведено: 12.");
  // Draws the four sides of the middle cell, which leaves 12 - 4 = 8. The owner is set apart from
  // this, on the next line.
  field.MarkAll(2, 2);
  field.SetCellCode(2, 2, kComputerCell);
  // The side between cells 1, 1 and 2, 1 does not touch the middle cell, so it is one more and 7
  // remain.
  field(SidePosition(1, 1, Side::Right)) = kDrawn;
  EXPECT_EQ(ScoreAndSidesLeft(field), "Вы: 0, компьютер: 1. Сторон не проведено: 7.");
  // With all sides drawn the count is still told, as 0.
  EXPECT_EQ(ScoreAndSidesLeft(testing::FinishedField(2, 3, 1)),
            "Вы: 3, компьютер: 3. Сторон не проведено: 0.");
}

}  // namespace
}  // namespace tarvell
