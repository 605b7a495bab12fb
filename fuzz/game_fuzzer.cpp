// Fuzzes the whole game through the recording toolkit, with no display: the bytes become window
// events, some delivered inside the computer's pause or under the result box; the lattice is
// checked at every step as the soak checks it, and the computer's reply to the final position
// is the literal reference's.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "computer_reply_check.h"
#include "fuzz_check.h"
#include "game/board/hit_test.h"
#include "game/game.h"
#include "watched_toolkit.h"

namespace tarvell::fuzz {
namespace {

using testing::WatchedToolkit;

// The input read front to back; past its end every byte reads as 0.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const { return at_ >= size_; }
  std::uint8_t Byte() { return Done() ? 0 : data_[at_++]; }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() << 8 | Byte()); }
  // Four bytes as they stand: NaN, infinities and all.
  float Real() {
    std::uint32_t bits = 0;
    for (int n = 0; n < 4; ++n) bits = bits << 8 | Byte();
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

struct Event {
  std::string what;
  std::function<void()> run;
};

// Turns the bytes into the events a window can deliver, one byte for the kind and then its
// values, and keeps the last few delivered for the report of a fault.
class EventSource {
 public:
  EventSource(Bytes& bytes, Game& game, WatchedToolkit& toolkit)
      : bytes_(bytes), game_(game), toolkit_(toolkit) {}

  // Queue kinds in a row put the event after them that many levels deep: queued for the next
  // pump or result box, where it queues the next level, and so on.
  Event Next() {
    std::vector<Inside> levels;
    int kind = bytes_.Byte() % kKinds;
    while ((kind == kQueueForPause || kind == kQueueForResultBox) &&
           levels.size() < kDeepestNesting) {
      levels.push_back(kind == kQueueForPause ? Inside::Pause : Inside::ResultBox);
      kind = bytes_.Byte() % kKinds;
    }
    Event event = Plain(kind);
    for (std::size_t n = levels.size(); n-- > 0;) event = Queue(levels[n], std::move(event));
    return event;
  }

  void Remember(std::string what) {
    recent_.push_back(std::move(what));
    if (recent_.size() > kEventsRemembered) recent_.pop_front();
  }
  std::string Recent() const {
    std::string text = "last events, oldest first:";
    for (const auto& what : recent_) text += "\n  " + what;
    return text;
  }

 private:
  static constexpr std::size_t kEventsRemembered = 40;
  // Deeper nesting than this adds nothing the fuzzer could not reach by other orders.
  static constexpr std::size_t kDeepestNesting = 6;
  static constexpr int kSmallFieldSize = 8;

  struct Position {
    float x;
    float y;
    std::string What() const { return std::to_string(x) + " " + std::to_string(y); }
  };

  // On a grid of 1/64 unit over the largest board and around it: grid lines and dots exactly.
  Position GridPosition() {
    const auto coordinate = [this] { return static_cast<float>(bytes_.Word()) / 64 - 16; };
    const float x = coordinate();
    return {x, coordinate()};
  }
  Position AnyPosition() {
    const float x = bytes_.Real();
    return {x, bytes_.Real()};
  }

  // What the dialog can hand over: 1 to 30, or a size that is not positive. Every event on a
  // large field costs more, so most bytes above 30 give a small size.
  std::int16_t DialogDimension() {
    const auto value = static_cast<std::int8_t>(bytes_.Byte());
    return static_cast<std::int16_t>(value > kMaxFieldSize ? value % kSmallFieldSize : value);
  }

  // The kinds of event, one byte each; the two queue kinds are taken care of by Next.
  static constexpr int kKinds = 14;
  static constexpr int kQueueForPause = 8;
  static constexpr int kQueueForResultBox = 9;

  Event Plain(int kind) {
    switch (kind) {
      case 0:
        return Press(GridPosition());
      case 1:
        return PressOnUndrawnSide(bytes_.Word());
      case 2:
        return Press(AnyPosition());
      case 3:
        return Move(GridPosition());
      case 4:
        return Move(AnyPosition());
      case 5:
        return {"new game", [this] { game_.NewGame(); }};
      case 6: {
        const std::int16_t width = DialogDimension();
        const std::int16_t height = DialogDimension();
        return {"new size " + std::to_string(width) + " by " + std::to_string(height),
                [=, this] { game_.ChangeFieldSize(width, height); }};
      }
      case 10:
        return {"stop", [this] {
                  game_.Stop();
                  toolkit_.ExpectSilence();
                }};
      case 11:
        return {"pointer leaves", [this] { game_.PointerLeave(); }};
      case 12: {
        // The four arrows, then Home, End, Page Up and Page Down.
        const int key = bytes_.Byte() % 8;
        if (key >= 4) {
          const auto jump = static_cast<CursorJump>(key - 4);
          return {"jump " + std::to_string(key - 4), [=, this] { game_.JumpCursor(jump); }};
        }
        const auto towards = static_cast<Side>(key);
        return {"arrow " + std::to_string(key), [=, this] { game_.MoveCursor(towards); }};
      }
      case 13:
        return {"enter", [this] { Pressed(game_.cursor(), [this] { game_.PlayCursorSide(); }); }};
      default:  // a queue kind beyond the deepest nesting, too
        return {"paint", [this] { game_.Paint(); }};
    }
  }

  Event Move(Position p) {
    return {"move " + p.What(), [=, this] { game_.PointerMove(p.x, p.y); }};
  }
  Event Press(Position p) {
    return {"press " + p.What(), [=, this] { PressNow(p); }};
  }
  // The nth undrawn side in scan order, counted round, found when the event runs.
  Event PressOnUndrawnSide(int nth) {
    return {"press on undrawn side " + std::to_string(nth), [=, this] {
              if (const auto p = OnUndrawnSide(nth)) PressNow(*p);
            }};
  }

  void PressNow(Position p) {
    const PlayField& field = game_.playField();
    Pressed(SideAt(field.FieldWidth(), field.FieldHeight(), p.x, p.y),
            [&] { game_.PointerDown(p.x, p.y); });
  }

  // A press that aims at `hit`, told to the toolkit first so that it can check what follows.
  template <class Press>
  void Pressed(std::optional<CellSide> hit, Press press) {
    const PlayField& field = game_.playField();
    toolkit_.HumanPresses(hit && !field.IsDrawn(*hit) ? std::optional(SidePosition(*hit))
                                                      : std::nullopt);
    press();
    toolkit_.HumanPressDone();
  }

  enum class Inside { Pause, ResultBox };

  // The event, run at the next pump or the next result box.
  Event Queue(Inside inside, Event event) {
    const std::string where = inside == Inside::Pause ? "the pause" : "the result box";
    auto run = [this, what = "inside " + where + ": " + event.what, nested = std::move(event.run)] {
      Remember(what);
      nested();
    };
    return {"queue for " + where, [this, inside, run = std::move(run)] {
              if (inside == Inside::Pause) {
                toolkit_.OnNextPump(run);
              } else {
                toolkit_.OnNextMessage(run);
              }
            }};
  }

  std::optional<Position> OnUndrawnSide(int nth) const {
    const PlayField& field = game_.playField();
    int undrawn = 0;
    for (int pass = 0; pass < 2; ++pass) {
      int seen = 0;
      for (int xc = 1; xc <= field.FieldWidth(); ++xc) {
        for (int yc = 1; yc <= field.FieldHeight(); ++yc) {
          for (const Side side : kDrawingOrder) {
            const CellSide cs{xc, yc, side};
            if (field.IsDrawn(cs)) continue;
            if (pass == 1 && seen == nth % undrawn) return InsideHitRectangle(field, cs);
            ++seen;
          }
        }
      }
      undrawn = seen;
      if (undrawn == 0) return std::nullopt;
    }
    return std::nullopt;
  }

  // The first point of a half-unit grid over the cell that the hit test gives to the side.
  static Position InsideHitRectangle(const PlayField& field, CellSide cs) {
    for (int a = 0; a < 10; ++a) {
      for (int b = 0; b < 10; ++b) {
        const Position p{static_cast<float>(10 * cs.xc) + 0.5f + static_cast<float>(a),
                         static_cast<float>(10 * cs.yc) + 0.5f + static_cast<float>(b)};
        if (SideAt(field.FieldWidth(), field.FieldHeight(), p.x, p.y) == cs) return p;
      }
    }
    Fail("no point of the half-unit grid hits a side");
  }

  Bytes& bytes_;
  Game& game_;
  WatchedToolkit& toolkit_;
  std::deque<std::string> recent_;
};

}  // namespace
}  // namespace tarvell::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvell;
  using namespace tarvell::fuzz;
  WatchedToolkit toolkit;
  Game game(toolkit);
  toolkit.Watch(game.playField());
  Bytes bytes(data, size);
  EventSource events(bytes, game, toolkit);

  int delivered = 0;
  const auto deliver = [&](const Event& event) {
    events.Remember(event.what);
    event.run();
    toolkit.CheckBetweenEvents();
    toolkit.calls().clear();  // only the checks matter, not the record of every line
    ++delivered;
    Require(!toolkit.Failed(), [&] { return toolkit.Fault() + "\n" + events.Recent(); });
  };
  deliver({"window loads", [&] { game.NewGame(); }});
  while (!bytes.Done()) deliver(events.Next());

  // Moved on by the events, so that the random attempts start from many states.
  RandomSource random;
  random.Discard(3 * delivered);
  RequireLiteralReply(game.playField(), random);
  return 0;
}
