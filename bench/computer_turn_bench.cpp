// Times the computer's choice of side, the literal search against the fast one, on the same
// positions: a fresh and a middle game, and the cases hardest for either search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "benchmarks.h"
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

// The slowest position found for the fast search, among random lattices of every density: no
// safe side, a few hundred cells lost whatever is drawn, and chains among the rest.
constexpr double kDenseLatticeDrawn = 0.65;
constexpr std::uint64_t kDenseLatticeSeed = 1;

std::vector<NamedPosition> Positions() {
  namespace p = tarvell::positions;
  std::vector<NamedPosition> named{
      {"Fresh30x30", tarvell::testing::FreshField(30, 30)},
      {"Middle30x30", p::MiddleGame(30, 30, tarvell::bench::kMiddleGameSeed)}};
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

// Single choices, each from a random state of its own, timed one by one: the median and the 99th
// percentile show a slow path that only a few states take, which a mean hides.
constexpr int kTailStates = 10000;
// Draws between two states, far more than any choice here takes, so that no two calls share
// their attempts.
constexpr int kDrawsBetweenStates = 3000;

void TimeChoiceTail(benchmark::State& state, const PlayField& field, Choice choose) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> micros;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop variable is unused by design
    micros.clear();
    RandomSource states;
    for (int n = 0; n < kTailStates; ++n) {
      RandomSource random = states;
      states.Discard(kDrawsBetweenStates);
      const auto start = Clock::now();
      auto side = choose(field, random);
      const auto end = Clock::now();
      benchmark::DoNotOptimize(side);
      micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
  }
  std::ranges::sort(micros);
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

}  // namespace

namespace tarvell::bench {

void RegisterComputerTurnBenchmarks() {
  for (const auto& [name, field] : Positions()) {
    benchmark::RegisterBenchmark(("ComputerTurnLiteral/" + name).c_str(), TimeChoice, field,
                                 oracle::LiteralChooseComputerSide)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("ComputerTurn/" + name).c_str(), TimeChoice, field,
                                 ChooseComputerSide)
        ->Unit(benchmark::kMicrosecond);
  }
  const PlayField middle = positions::MiddleGame(30, 30, kMiddleGameSeed);
  benchmark::RegisterBenchmark("ComputerTurnLiteralTail/Middle30x30", TimeChoiceTail, middle,
                               oracle::LiteralChooseComputerSide)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ComputerTurnTail/Middle30x30", TimeChoiceTail, middle,
                               ChooseComputerSide)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace tarvell::bench
