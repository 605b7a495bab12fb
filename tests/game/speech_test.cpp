// What a screen reader is told of the board: its name and the state at the cursor.
#include "game/speech/board_description.h"

#include <gtest/gtest.h>

#include "support/fresh_field.h"

namespace tarvell {
namespace {

TEST(BoardDescription, TheNameGivesTheWidthThenTheHeight) {
  EXPECT_EQ(BoardName(5, 5), "Игровое поле 5 на 5");
  EXPECT_EQ(BoardName(30, 7), "Игровое поле 30 на 7");
}

TEST(BoardDescription, NamesTheCellItsOwnerTheSideWhetherDrawnAndTheScore) {
  PlayField field = testing::FreshField(5, 5);
  field.SetCellCode(1, 1, kHumanCell);
  field.SetCellCode(1, 2, kHumanCell);
  field.SetCellCode(4, 4, kComputerCell);
  field(SidePosition(2, 3, Side::Right)) = kDrawn;
  struct Case {
    CellSide cursor;
    const char* said;
  };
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
}

}  // namespace
}  // namespace tarvell
