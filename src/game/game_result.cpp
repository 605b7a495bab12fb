// The end of a game: whether every cell is taken, and what the result box says.
#include "game/game_result.h"

namespace tarvell {

std::optional<std::string> ResultMessage(const PlayField& playField) {
  int human = 0;
  int computer = 0;
  bool allTaken = true;
  for (const auto [xc, yc] : playField.Cells()) {
    switch (playField.CellCode(xc, yc)) {
      case kEmpty:
        allTaken = false;
        break;
      case kComputerCell:
        ++computer;
        break;
      case kHumanCell:
        ++human;
        break;
      default:
        break;
    }
  }
  if (!allTaken) return std::nullopt;
  const std::string score = "Счет " + std::to_string(human) + ":" + std::to_string(computer);
  if (human > computer) return "Вы выиграли!\n" + score + " в вашу пользу.";
  if (computer > human) return "Я выиграл!\n" + score + " в мою пользу!";
  return std::string("Ничья!");
}

}  // namespace tarvell
