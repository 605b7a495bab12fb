// The Russian words that every spoken text of the game is made of.
#include "game/speech/speech_words.h"

#include <array>
#include <cstddef>

#include "game/game_result.h"

namespace tarvell {
namespace {

struct SideWords {
  const char* nominative;
  const char* accusative;
};

// In the order of Side.
constexpr std::array<SideWords, 4> kSideWords{{{"Правая", "правую"},
                                               {"Левая", "левую"},
                                               {"Нижняя", "нижнюю"},
                                               {"Верхняя", "верхнюю"}}};

}  // namespace

std::string SideNominative(Side side) {
  return kSideWords.at(static_cast<std::size_t>(side)).nominative;
}

std::string SideAccusative(Side side) {
  return kSideWords.at(static_cast<std::size_t>(side)).accusative;
}

std::string CellOwner(const PlayField& playField, int xc, int yc) {
  switch (playField.CellCode(xc, yc)) {
    case kHumanCell:
      return ", ваша";
    case kComputerCell:
      return ", компьютера";
    default:
      return "";
  }
}

std::string SideState(const PlayField& playField, CellSide cs) {
  return SideNominative(cs.side) + " сторона " + (playField.IsDrawn(cs) ? "" : "не ") +
         "проведена.";
}

std::string CellsTaken(int count) {
  const int lastTwo = count % 100;
  const int last = count % 10;
  const char* noun = "клеток";
  if (lastTwo < 11 || lastTwo > 14) {
    if (last == 1) noun = "клетку";
    if (last >= 2 && last <= 4) noun = "клетки";
  }
  return std::to_string(count) + " " + noun;
}

std::string Score(const PlayField& playField) {
  const CellCounts counts = CountCells(playField);
  return "Вы: " + std::to_string(counts.human) + ", компьютер: " + std::to_string(counts.computer) +
         ".";
}

CellSide NamingCellSide(LatticePos side) {
  if (side.i % 2 != 0) {  // a vertical side: odd column, even row
    const int left = (side.i - 1) / 2;
    return left >= 1 ? CellSide{left, side.j / 2, Side::Right} : CellSide{1, side.j / 2, Side::Left};
  }
  const int above = (side.j - 1) / 2;
  return above >= 1 ? CellSide{side.i / 2, above, Side::Bottom} : CellSide{side.i / 2, 1, Side::Top};
}

}  // namespace tarvell
