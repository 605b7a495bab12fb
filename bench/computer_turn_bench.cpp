// Times the computer's choice of side, the literal search against the fast one, on the same
// positions: a fresh and a middle game, and the cases hardest for either search.
#include <benchmark/benchmark.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/computer/computer_move.h"
#include "oracle/literal_computer.h"
#include "positions/positions.h"
#include "positions/random_play.h"
#include "support/fresh_field.h"

namespace {

using tarvell::LatticePos;
using tarvell::PlayField;
using tarvell::RandomSource;

struct NamedPosition {
  std::string name;
  PlayField field;
};

constexpr std::uint64_t kMiddleGameSeed = 7;
// The slowest position found for the fast search, among random lattices of every density: no
// safe side, a few hundred cells lost whatever is drawn, and chains among the rest.
constexpr double kDenseLatticeDrawn = 0.65;
constexpr std::uint64_t kDenseLatticeSeed = 1;

std::vector<NamedPosition> Positions() {
  namespace p = tarvell::positions;
  std::vector<NamedPosition> named{{"Fresh30x30", tarvell::testing::FreshField(30, 30)},
                                   {"Middle30x30", p::MiddleGame(30, kMiddleGameSeed)}};
  for (const int n : {10, 20, 30}) {
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    named.push_back({"Serpentine" + size, p::Serpentine(n)});
    named.push_back({"UpwardChain" + size, p::UpwardChain(n)});
  }
  named.push_back({"OneSafeSide30x30", p::OneSafeSide(30)});
  std::mt19937_64 rng(kDenseLatticeSeed);
  named.push_back({"DenseLattice30x30", p::RandomLattice(30, 30, kDenseLatticeDrawn, rng)});
  return named;
}

using Choice = std::optional<LatticePos> (*)(const PlayField&, RandomSource&);

// One random source for all the iterations, so that random attempts are averaged over many draws.
void TimeChoice(benchmark::State& state, const PlayField& field, Choice choose) {
  RandomSource random;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop variable is unused by design
    auto side = choose(field, random);
    benchmark::DoNotOptimize(side);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto positions = Positions();
  for (const auto& [name, field] : positions) {
    benchmark::RegisterBenchmark(("ComputerTurnLiteral/" + name).c_str(), TimeChoice, field,
                                 tarvell::oracle::LiteralChooseComputerSide)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("ComputerTurn/" + name).c_str(), TimeChoice, field,
                                 tarvell::ChooseComputerSide)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
