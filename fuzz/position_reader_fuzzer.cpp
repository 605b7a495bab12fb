// Fuzzes the probe's position reader on any bytes: each position it hands out has a sound
// lattice and the computer's reply the reference's, and whatever it refuses gets a clean error
// naming a line of the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>

#include "computer_reply_check.h"
#include "fuzz_check.h"
#include "game/lattice/cell_geometry.h"
#include "position_reader.h"

namespace tarvell::fuzz {
namespace {

// The reference search takes seconds on a large field with long chains; on fields up to this
// many cells it stays within milliseconds, and the reader treats every size alike.
constexpr int kMostCellsReplied = 64;

std::string At(int i, int j) { return "(" + std::to_string(i) + ", " + std::to_string(j) + ")"; }

// What is wrong with the lattice, if anything: a size of 1 to 30 each way, nothing outside its
// block, the border drawn, inner dots empty, sides 0 or 1, cells 0, 2 or 3 and closed if taken.
std::optional<std::string> LatticeFault(const PlayField& field) {
  const int w = field.FieldWidth();
  const int h = field.FieldHeight();
  if (w < 1 || w > kMaxFieldSize || h < 1 || h > kMaxFieldSize) {
    return "a size of " + std::to_string(w) + " by " + std::to_string(h);
  }
  for (int j = 1; j <= kLatticeSize; ++j) {
    for (int i = 1; i <= kLatticeSize; ++i) {
      const Value v = field(i, j);
      const bool inBlock = i <= 2 * w + 1 && j <= 2 * h + 1;
      const bool border = i == 1 || j == 1 || i == 2 * w + 1 || j == 2 * h + 1;
      const bool dot = i % 2 == 1 && j % 2 == 1;
      const bool centre = i % 2 == 0 && j % 2 == 0;
      bool sound = false;
      if (inBlock && border) {
        sound = v == kDrawn;
      } else if (!inBlock || dot) {
        sound = v == kEmpty;
      } else if (centre) {
        sound = v == kEmpty || ((v == kComputerCell || v == kHumanCell) &&
                                field.GetMarks(i / 2, j / 2) == 4);
      } else {
        sound = v == kEmpty || v == kDrawn;
      }
      if (!sound) return At(i, j) + " holds " + std::to_string(v);
    }
  }
  return std::nullopt;
}

}  // namespace
}  // namespace tarvell::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvell;
  using namespace tarvell::fuzz;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // An error may name the line after the last one, where a missing row was due.
  const bool unfinishedLine = !text.empty() && text.back() != '\n';
  const int lastLine = static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
                       (unfinishedLine ? 1 : 0) + 1;
  std::istringstream in(text);
  probe::PositionReader reader(in);
  RandomSource random;
  try {
    while (const auto field = reader.Next()) {
      const auto fault = LatticeFault(*field);
      Require(!fault, [&] { return "the reader handed out a position where " + *fault; });
      if (field->FieldWidth() * field->FieldHeight() <= kMostCellsReplied) {
        RequireLiteralReply(*field, random);
      }
      random.Discard(3);  // each position's reply starts from other draws
    }
  } catch (const probe::PositionError& error) {
    Require(error.line() >= 1 && error.line() <= lastLine, [&] {
      return "an error on line " + std::to_string(error.line()) + " of " +
             std::to_string(lastLine);
    });
    Require(std::strlen(error.what()) > 0, [] { return std::string("an error with no message"); });
  }
  return 0;
}
