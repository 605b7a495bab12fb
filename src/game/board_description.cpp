// What a screen reader says of the board: its name, and the state at the keyboard cursor.
#include "game/board_description.h"

#include "game/game_result.h"

namespace tarvell {
namespace {

// Builds the spoken text from fixed Russian phrases and numbers read from the field;
// CursorDescription joins the owner, side and score pieces into three sentences.
std::string CellOwner(Value code) {
  switch (code) {
    case kHumanCell:
      return ", ваша";
    case kComputerCell:
      return ", компьютера";
    // An untaken cell adds nothing, so the sentence ends straight after the row number.
    default:
      return "";
  }
}

std::string SideName(Side side) {
  switch (side) {
    case Side::Left:
      return "Левая";
    case Side::Right:
      return "Правая";
    case Side::Top:
      return "Верхняя";
    case Side::Bottom:
      break;
  }
  return "Нижняя";
}

}  // namespace

std::string BoardName(int fieldWidth, int fieldHeight) {
  return "Игровое поле " + std::to_string(fieldWidth) + " на " + std::to_string(fieldHeight);
}

std::string CursorDescription(const PlayField& playField, CellSide cursor) {
  const CellCounts counts = CountCells(playField);
  // The owner brings its own leading comma and the negation its own trailing space, so an empty
  // piece leaves no stray punctuation or gap.
  return "Клетка в столбце " + std::to_string(cursor.xc) + ", строке " +
         std::to_string(cursor.yc) + CellOwner(playField.CellCode(cursor.xc, cursor.yc)) + ". " +
         SideName(cursor.side) + " сторона " + (playField.IsDrawn(cursor) ? "" : "не ") +
         "проведена. Вы: " + std::to_string(counts.human) +
         ", компьютер: " + std::to_string(counts.computer) + ".";
}

}  // namespace tarvell
