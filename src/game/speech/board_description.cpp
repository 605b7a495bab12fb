// What a screen reader says of the board itself: its name, and the whole state at the cursor.
#include "game/speech/board_description.h"

#include "game/speech/speech_words.h"

namespace tarvell {

std::string BoardName(int fieldWidth, int fieldHeight) {
  return "Игровое поле " + std::to_string(fieldWidth) + " на " + std::to_string(fieldHeight);
}

std::string CursorPlace(const PlayField& playField, CellSide cursor) {
  return "Клетка в столбце " + std::to_string(cursor.xc) + ", строке " +
         std::to_string(cursor.yc) + CellOwner(playField, cursor.xc, cursor.yc) + ". " +
         SideState(playField, cursor);
}

std::string CursorDescription(const PlayField& playField, CellSide cursor) {
  return CursorPlace(playField, cursor) + " " + Score(playField);
}

std::string ScoreAndSidesLeft(const PlayField& playField) {
  int undrawn = 0;
  for (const LatticePos p : playField.Positions()) {
    undrawn += KindAt(p) == PositionKind::Side && playField(p) == kEmpty;
  }
  return Score(playField) + " Сторон не проведено: " + std::to_string(undrawn) + ".";
}

}  // namespace tarvell
