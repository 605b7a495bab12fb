// Play with a random human, for the differential test and the benchmark's games.
#include "random_play.h"

#include <set>
#include <utility>
#include <vector>

#include "game/computer/captures.h"
#include "game/computer/computer_move.h"
#include "game/computer/random_source.h"
#include "game/computer/safe_sides.h"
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

PlayField PlayOut(int width, int height, std::uint64_t seed, const StopRule& stop) {
  std::mt19937_64 human(seed);
  RandomSource computer;
  PlayField field = FreshField(width, height);
  for (;;) {
    const auto side = RandomEmptySide(field, human);
    if (!side) return field;
    if (DrawHumanSide(field, *side) > 0) continue;
    const PlayField beforeCaptures = field;
    MarkCompCells(field);
    if (stop(beforeCaptures, field)) return field;
    if (const auto reply = ChooseComputerSide(field, computer)) field(*reply) = kDrawn;
  }
}

bool InSecondHalf(const PlayField& field) {
  const std::size_t w = field.FieldWidth();
  const std::size_t h = field.FieldHeight();
  const std::size_t innerSides = w * (h - 1) + h * (w - 1);
  return 2 * EmptySides(field).size() <= innerSides;
}

PlayField MiddleGame(int width, int height, std::uint64_t seed) {
  return PlayOut(width, height, seed,
                 [](const PlayField&, const PlayField& field) { return InSecondHalf(field); });
}

int SafeSideCount(const PlayField& field) {
  std::set<std::pair<int, int>> sides;
  for (const auto [xc, yc] : field.Cells()) {
    const unsigned directions = SafeDirections(field, xc, yc);
    for (int k = 0; k < 4; ++k) {
      if ((directions >> k) & 1u) {
        const LatticePos p = SidePosition(xc, yc, k);
        sides.emplace(p.i, p.j);
      }
    }
  }
  return static_cast<int>(sides.size());
}

PlayField LateGame(int width, int height, std::uint64_t seed, int safeSides) {
  return PlayOut(width, height, seed, [safeSides](const PlayField&, const PlayField& field) {
    return SafeSideCount(field) == safeSides;
  });
}

PlayField FewSafeSides() {
  // Found by playing out LateGame(30, 30, seed, 2) for seeds 1 to 300 and counting the attempts of
  // the choice from the random source's fixed start: 243 of them come to two safe sides (the
  // others go from more to fewer at once), and each such position takes 3,292 to 8,171 attempts
  // there. Seed 1, the first, takes 6,127.
  constexpr std::uint64_t kSeed = 1;
  return LateGame(30, 30, kSeed, 2);
}

}  // namespace tarvell::positions
