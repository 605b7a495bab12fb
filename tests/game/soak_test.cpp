// Thousands of whole random games through the entry points the window uses, checked throughout.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>


#include "game/game.h"
#include "game/board/hit_test.h"
#include "support/temp_folder.h"
#include "watched_toolkit.h"

namespace tarvell::testing {
namespace {

// Drives games the way the window does: pointer presses and moves, paints, new games and sizes,
// some of them arriving inside the computer's pause or the result box. The toolkit checks the
// lattice at every point where the game hands it control, and between any two events.
class SoakDriver {
  struct Position {
    float x;
    float y;
  };
  static std::string Where(Position p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

 public:
  SoakDriver(std::uint64_t seed, std::filesystem::path folder)
      : random_(seed), folder_(std::move(folder)) {}

  // One window's life: the game starts, plays `games` games on random sizes, and perhaps stops.
  void RunSession(int games) {
    WriteRandomSizeFile();
    WatchedToolkit toolkit;
    toolkit.SetProgramFolder(folder_.string());
    Game game(toolkit);
    toolkit.Watch(game.playField());
    toolkit_ = &toolkit;
    game_ = &game;

    Deliver({"window loads", [&] { game.NewGame(); }});
    for (int played = 0; played < games && !toolkit.Failed(); ++played) PlayOneGame();
    if (!toolkit.Failed() && Below(2) == 0) StopAndListen();

    resultsShown_ += toolkit.ResultsShown();
    for (std::size_t n = 0; n < resultsBySize_.size(); ++n) {
      resultsBySize_[n] += toolkit.ResultsBySize()[n];
    }
    resultsOnLargestField_ += toolkit.ResultsOnLargestField();
    computerMoves_ += toolkit.ComputerMoves();
    linesDrawn_ += toolkit.LinesDrawn();
    if (toolkit.Failed()) fault_ = toolkit.Fault();
    toolkit_ = nullptr;
    game_ = nullptr;
  }

  bool Failed() const { return !fault_.empty(); }
  // The fault with the events that led to it.
  std::string Report() const {
    std::string report = fault_ + "\nlast events, oldest first:";
    for (const auto& event : recent_) report += "\n  " + event;
    return report;
  }
  int ResultsShown() const { return resultsShown_; }
  const std::array<int, 4>& ResultsBySize() const { return resultsBySize_; }
  int ResultsOnLargestField() const { return resultsOnLargestField_; }
  int GamesStarted() const { return gamesStarted_; }
  int ComputerMoves() const { return computerMoves_; }
  std::int64_t LinesDrawn() const { return linesDrawn_; }
  std::int64_t Events() const { return events_; }

 private:
  const PlayField& Field() const { return game_->playField(); }

  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
  float Uniform(float from, float to) {
    return from + (to - from) * static_cast<float>(random_() >> 40) * 0x1.0p-24f;
  }

  // Most fields are small, so that thousands of games fit in the time, but every size from 1 to
  // 30 comes up often enough, the largest too.
  std::int16_t RandomDimension() {
    const int roll = Below(16);
    if (roll == 0) return kMaxFieldSize;  // the whole lattice in use
    const double u = static_cast<double>(random_() >> 11) * 0x1.0p-53;
    const double spread = roll < 3 ? u : u * u * u;
    return static_cast<std::int16_t>(1 + std::floor(kMaxFieldSize * spread));
  }

  // What the field-size dialog can hand over: mostly a good size, sometimes one that is not
  // positive, which sends the new game back to the default size or the size file.
  std::int16_t DialogDimension() {
    switch (Below(20)) {
      case 0:
        return 0;
      case 1:
        return static_cast<std::int16_t>(-Below(40));
      case 2:
        return std::numeric_limits<std::int16_t>::min();
      default:
        return RandomDimension();
    }
  }

  void WriteRandomSizeFile() {
    const auto path = folder_ / "tarvell.ini";
    std::filesystem::remove(path);
    const int kind = Below(4);
    if (kind == 0) return;  // no size file
    std::ofstream file(path, std::ios::binary);
    if (kind == 1) {
      file << RandomDimension() << (Below(2) == 0 ? "," : "\n") << RandomDimension();
      return;
    }
    static constexpr char kAlphabet[] = "0123456789,., -+\n\tax";
    const int length = Below(12);
    for (int n = 0; n < length; ++n) file << kAlphabet[Below(sizeof kAlphabet - 1)];
  }

  void PlayOneGame() {
    // Most games are played to their end; in the others new games and sizes may break in.
    restarts_ = Below(4) == 0;
    Deliver(NewSizeEvent());
    const int resultsBefore = toolkit_->ResultsShown();
    // A game on a 1 by 1 field never ends: every game gets a bounded number of events.
    const int limit = 4 * Field().LatticeColumns() * Field().LatticeRows() + 50;
    for (int n = 0; n < limit && toolkit_->ResultsShown() == resultsBefore; ++n) {
      RandomStep();
      if (toolkit_->Failed()) return;
    }
  }

  struct Event {
    std::string what;
    std::function<void()> run;
  };

  Event NewGameEvent() {
    return {"new game", [this] { game_->NewGame(); }};
  }
  Event NewSizeEvent() {
    const std::int16_t width = DialogDimension();
    const std::int16_t height = DialogDimension();
    return {"new size " + std::to_string(width) + " by " + std::to_string(height),
            [=, this] { game_->ChangeFieldSize(width, height); }};
  }
  Event PaintEvent() {
    return {"paint", [this] { game_->Paint(); }};
  }
  Event MoveEvent() {
    const Position p = RandomPosition();
    return {"move " + Where(p), [=, this] { game_->PointerMove(p.x, p.y); }};
  }
  Event PressEvent(Position p) {
    return {"press " + Where(p), [=, this] {
              const PlayField& field = Field();
              const auto hit = SideAt(field.FieldWidth(), field.FieldHeight(), p.x, p.y);
              toolkit_->HumanPresses(hit && !field.IsDrawn(*hit) ? std::optional(SidePosition(*hit))
                                                                 : std::nullopt);
              game_->PointerDown(p.x, p.y);
              toolkit_->HumanPressDone();
            }};
  }

  void RandomStep() {
    const int roll = Below(10000);
    if (roll < 100) QueueNested(Inside::Pause);
    if (roll >= 100 && roll < 150) QueueNested(Inside::ResultBox);
    if (restarts_ && roll < 20) {
      Deliver(NewGameEvent());
    } else if (restarts_ && roll < 40) {
      Deliver(NewSizeEvent());
    } else if (roll < 600) {
      Deliver(MoveEvent());
    } else if (roll < 700) {
      Deliver(PaintEvent());
    } else if (roll < 1700) {
      Deliver(PressEvent(RandomPosition()));
    } else {
      Deliver(PressEvent(PositionOnUndrawnSide()));
    }
  }

  enum class Inside { Pause, ResultBox };

  // An event handled inside a running sequence; it may queue a further one, a few levels deep.
  void QueueNested(Inside inside) {
    const std::string name = inside == Inside::Pause ? "the pause" : "the result box";
    Remember("queue an event for " + name);
    auto nested = [this, name] {
      const Event event = NestedEvent();
      Remember("  inside " + name + ": " + event.what);
      ++nesting_;
      event.run();
      --nesting_;
    };
    if (inside == Inside::Pause) {
      toolkit_->OnNextPump(nested);
    } else {
      toolkit_->OnNextMessage(nested);
    }
  }

  Event NestedEvent() {
    const int roll = nesting_ >= 3 ? 99 : Below(100);
    if (!restarts_ && roll < 20) return PressEvent(PositionOnUndrawnSide());
    if (roll < 10) return NewGameEvent();
    if (roll < 20) return NewSizeEvent();
    if (roll < 30) return PaintEvent();
    if (roll < 40) return MoveEvent();
    if (roll < 50) {
      const Inside inside = Below(2) == 0 ? Inside::Pause : Inside::ResultBox;
      return {"queue another", [this, inside] { QueueNested(inside); }};
    }
    return PressEvent(roll < 60 ? RandomPosition() : PositionOnUndrawnSide());
  }

  // The window closes, maybe in the middle of the computer's move or with the result box up;
  // whatever arrives afterwards must find the game silent.
  void StopAndListen() {
    bool stopped = false;
    const auto stop = [this, &stopped] {
      game_->Stop();
      toolkit_->ExpectSilence();
      stopped = true;
    };
    switch (Below(3)) {
      case 0:
        Deliver({"stop", stop});
        break;
      case 1:
        Remember("queue the stop for the pause");
        toolkit_->OnNextPump(stop);
        break;
      default:
        Remember("queue the stop for the result box");
        toolkit_->OnNextMessage(stop);
        break;
    }
    // On some fields the computer never moves and no game ends: then the window closes between
    // two events after all.
    for (int n = 0; n < 500 && !stopped && !toolkit_->Failed(); ++n) RandomStep();
    if (!stopped) Deliver({"stop", stop});
    for (int n = 0; n < 50 && !toolkit_->Failed(); ++n) RandomStep();
  }

  void Deliver(const Event& event) {
    Remember(event.what);
    ++events_;
    const int clearsBefore = toolkit_->CountCalls("clear");
    event.run();
    gamesStarted_ += toolkit_->CountCalls("clear") - clearsBefore;
    toolkit_->CheckBetweenEvents();
    // Only the counts matter here; the lines of a long soak would not fit in memory.
    toolkit_->calls().clear();
  }

  void Remember(std::string event) {
    recent_.push_back(std::move(event));
    if (recent_.size() > 40) recent_.pop_front();
  }

  // Anywhere on the view and around it, grid lines and dots, and values no pointer gives.
  Position RandomPosition() {
    const auto right = static_cast<float>(10 * Field().FieldWidth() + 13);
    const auto bottom = static_cast<float>(10 * Field().FieldHeight() + 13);
    switch (Below(10)) {
      case 0:
        return {static_cast<float>(10 * Below(Field().FieldWidth() + 2)), Uniform(8, bottom)};
      case 1:
        return {Uniform(8, right), static_cast<float>(10 * Below(Field().FieldHeight() + 2))};
      case 2:
        return {static_cast<float>(10 * Below(Field().FieldWidth() + 2)) + Uniform(-1, 1),
                static_cast<float>(10 * Below(Field().FieldHeight() + 2)) + Uniform(-1, 1)};
      case 3:
        return {Uniform(-1000, 1000), Uniform(-1000, 1000)};
      case 4: {
        static constexpr float kOdd[] = {std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::infinity(),
                                         -std::numeric_limits<float>::infinity(),
                                         std::numeric_limits<float>::max(),
                                         std::numeric_limits<float>::lowest(),
                                         std::numeric_limits<float>::denorm_min(),
                                         -0.0f,
                                         1e9f};
        constexpr int kCount = sizeof kOdd / sizeof kOdd[0];
        return {kOdd[Below(kCount)], Below(2) == 0 ? kOdd[Below(kCount)] : Uniform(8, bottom)};
      }
      default:
        return {Uniform(8, right), Uniform(8, bottom)};
    }
  }

  // A point inside the hit rectangle of a random undrawn side, found by asking the hit test
  // itself; a random position when every side is drawn.
  Position PositionOnUndrawnSide() {
    const PlayField& field = Field();
    std::vector<CellSide> undrawn;
    for (const auto [xc, yc] : field.Cells()) {
      for (Side side : kDrawingOrder) {
        if (!field.IsDrawn({xc, yc, side})) undrawn.push_back({xc, yc, side});
      }
    }
    if (undrawn.empty()) return RandomPosition();
    const CellSide target = undrawn[Below(static_cast<int>(undrawn.size()))];
    for (;;) {
      const float x = static_cast<float>(10 * target.xc) + Uniform(0, 10);
      const float y = static_cast<float>(10 * target.yc) + Uniform(0, 10);
      if (SideAt(field.FieldWidth(), field.FieldHeight(), x, y) == target) return {x, y};
    }
  }

  std::mt19937_64 random_;
  std::filesystem::path folder_;
  WatchedToolkit* toolkit_ = nullptr;
  Game* game_ = nullptr;
  int nesting_ = 0;
  bool restarts_ = true;
  std::deque<std::string> recent_;
  std::string fault_;
  int resultsShown_ = 0;
  std::array<int, 4> resultsBySize_{};
  int resultsOnLargestField_ = 0;
  int gamesStarted_ = 0;
  int computerMoves_ = 0;
  std::int64_t linesDrawn_ = 0;
  std::int64_t events_ = 0;
};

// Instrumented code runs several times slower: the sanitizer build plays fewer games.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kGamesPerShard = 120;
#else
constexpr int kGamesPerShard = 250;
#endif

struct Shard {
  std::uint64_t seed;
};

void PrintTo(const Shard& shard, std::ostream* out) {
  *out << "seed " << std::showbase << std::hex << shard.seed;
}

class SoakTest : public ::testing::TestWithParam<Shard> {};

// TARVELL_SOAK_SEED replays a seed that a failure printed.
std::uint64_t SeedFor(const Shard& shard) {
  const char* replay = std::getenv("TARVELL_SOAK_SEED");
  return replay != nullptr ? std::strtoull(replay, nullptr, 0) : shard.seed;
}

TEST_P(SoakTest, RandomGamesKeepTheLatticeSound) {
  const std::uint64_t seed = SeedFor(GetParam());
  std::printf("soak seed %#llx (replay with TARVELL_SOAK_SEED=%#llx)\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  const TempFolder folder;
  SoakDriver driver(seed, folder.path());
  std::mt19937_64 sessions(seed ^ 0x5e55105);
  int session = 0;
  while (driver.ResultsShown() < kGamesPerShard && !driver.Failed()) {
    driver.RunSession(1 + static_cast<int>(sessions() % 40));
    ++session;
  }

  std::printf("%d sessions, %d games started, %d finished with a result, %d computer moves, "
              "%lld events, %lld lines drawn\n",
              session, driver.GamesStarted(), driver.ResultsShown(), driver.ComputerMoves(),
              static_cast<long long>(driver.Events()),
              static_cast<long long>(driver.LinesDrawn()));
  const auto& bySize = driver.ResultsBySize();
  std::printf("results on fields of up to 25, 100, 400, 900 cells: %d, %d, %d, %d; on 30 by 30: %d\n",
              bySize[0], bySize[1], bySize[2], bySize[3], driver.ResultsOnLargestField());
  EXPECT_FALSE(driver.Failed()) << "seed " << std::showbase << std::hex << seed << std::dec
                                << ", session " << session << ": "
                                << driver.Report();
}

// Eight shards, so that ctest can spread them over the cores.
INSTANTIATE_TEST_SUITE_P(Shards, SoakTest,
                         ::testing::Values(Shard{0x7a11}, Shard{0x7a12}, Shard{0x7a13},
                                           Shard{0x7a14}, Shard{0x7a15}, Shard{0x7a16},
                                           Shard{0x7a17}, Shard{0x7a18}));

}  // namespace
}  // namespace tarvell::testing
