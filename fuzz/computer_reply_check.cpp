// Checks the computer's reply to a position against the literal reference search.
#include "computer_reply_check.h"

#include <optional>
#include <string>

#include "fuzz_check.h"
#include "game/computer/captures.h"
#include "game/computer/computer_move.h"
#include "oracle/literal_computer.h"
#include "positions/positions.h"

namespace tarvell::fuzz {
namespace {

std::string Describe(const std::optional<LatticePos>& side) {
  if (!side) return "no side";
  return "side (" + std::to_string(side->i) + ", " + std::to_string(side->j) + ")";
}

}  // namespace

void RequireLiteralReply(const PlayField& field, const RandomSource& random) {
  PlayField fast = field;
  PlayField literal = field;
  const int fastTaken = MarkCompCells(fast);
  const int literalTaken = oracle::LiteralMarkCompCells(literal);
  Require(fastTaken == literalTaken && fast.Values() == literal.Values(), [&] {
    return "the captures differ from the reference's (" + std::to_string(fastTaken) + " cells, " +
           std::to_string(literalTaken) + " by the reference) on\n" +
           positions::PositionText(field);
  });

  RandomSource fastRandom = random;
  RandomSource literalRandom = random;
  const auto fastSide = ChooseComputerSide(fast, fastRandom);
  const auto literalSide = oracle::LiteralChooseComputerSide(literal, literalRandom);
  Require(fastSide == literalSide, [&] {
    return "the computer chose " + Describe(fastSide) + ", the reference " +
           Describe(literalSide) + ", on\n" + positions::PositionText(fast);
  });
  Require(fastRandom.NextUniform() == literalRandom.NextUniform(), [&] {
    return "the choice used up other random draws than the reference on\n" +
           positions::PositionText(fast);
  });
}

}  // namespace tarvell::fuzz
