// Fuzzes the whole game through the recording toolkit, with no display: the bytes become window
// events on the soak's generator, some delivered inside the computer's pause or under the result
// box; the lattice is checked at every step as the soak checks it, and the computer's reply to
// the final position is the literal reference's.
#include <cstddef>
#include <cstdint>

#include "computer_reply_check.h"
#include "fuzz_check.h"
#include "game/game.h"
#include "support/choices.h"
#include "support/random_events.h"
#include "support/watched_toolkit.h"

namespace tarvell::fuzz {
namespace {

using testing::EventMix;

// Every kind alike, one byte a kind: the fuzzer finds for itself which orders reach new code.
constexpr EventMix kEveryKind = [] {
  EventMix mix{};
  mix.fill(1);
  return mix;
}();

}  // namespace
}  // namespace tarvell::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvell;
  using namespace tarvell::fuzz;
  testing::WatchedToolkit toolkit;
  Game game(toolkit);
  toolkit.Watch(game.playField());
  testing::ByteChoices bytes(data, size);
  testing::RandomEvents events(bytes, kEveryKind);
  events.Attach(game, toolkit);

  const auto deliver = [&](const testing::Event& event) {
    events.Deliver(event);
    Require(!toolkit.Failed(), [&] { return toolkit.Fault() + "\n" + events.Log(); });
  };
  deliver({"window loads", [&] { game.NewGame(); }});
  while (!bytes.Done()) deliver(events.Next(kEveryKind));

  // Moved on by the events, so that the random attempts start from many states.
  RandomSource random;
  random.Discard(3 * static_cast<int>(events.Delivered()));
  RequireLiteralReply(game.playField(), random);
  return 0;
}
