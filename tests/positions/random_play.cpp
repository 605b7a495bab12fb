// Play with a random human, for the differential test and the benchmark's middle game.
#include "random_play.h"

#include <vector>

#include "game/computer/captures.h"
#include "game/computer/computer_move.h"
#include "game/computer/random_source.h"
#include "positions.h"
#include "support/fresh_field.h"

namespace tarvell::positions {

using testing::FreshField;

namespace {

std::vector<LatticePos> EmptySides(const PlayField& field) {
  std::vector<LatticePos> sides;
  // Column by column: the order decides which side a draw of the random human picks.
  for (int i = 1; i <= field.LatticeColumns(); ++i) {
    for (int j = 1; j <= field.LatticeRows(); ++j) {
      if (KindAt({i, j}) == PositionKind::Side && field(i, j) == kEmpty) sides.push_back({i, j});
    }
  }
  return sides;
}

}  // namespace

std::optional<LatticePos> RandomEmptySide(const PlayField& field, std::mt19937_64& random) {
  const auto sides = EmptySides(field);
  if (sides.empty()) return std::nullopt;
  return sides[std::uniform_int_distribution<std::size_t>(0, sides.size() - 1)(random)];
}

int DrawHumanSide(PlayField& field, LatticePos side) {
  field(side) = kDrawn;
  int taken = 0;
  for (const auto [xc, yc] : field.Cells()) {
    if (field.CellCode(xc, yc) != kEmpty || field.GetMarks(xc, yc) != 4) continue;
    field.SetCellCode(xc, yc, kHumanCell);
    ++taken;
  }
  return taken;
}

PlayField MiddleGame(int width, int height, std::uint64_t seed) {
  std::mt19937_64 human(seed);
  RandomSource computer;
  PlayField field = FreshField(width, height);
  const std::size_t innerSides = EmptySides(field).size();
  for (;;) {
    const auto side = RandomEmptySide(field, human);
    if (!side) return field;
    if (DrawHumanSide(field, *side) > 0) continue;
    MarkCompCells(field);
    if (2 * EmptySides(field).size() <= innerSides) return field;
    if (const auto reply = ChooseComputerSide(field, computer)) field(*reply) = kDrawn;
  }
}

}  // namespace tarvell::positions
