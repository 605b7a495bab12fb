// Reads the probe's positions from text, one at a time, each checked in full before it is
// handed out.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/lattice/play_field.h"

namespace tarvell::probe {

// Input that is not a valid position, with the number of the line (from 1) where it shows.
class PositionError : public std::runtime_error {
 public:
  PositionError(int line, const std::string& message)
      : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// A position is a line "W H" (1 to 30 each), then 2H + 1 lines of 2W + 1 characters 0 to 3:
// the lattice, top row first, each row from the left. The border must be drawn (1), inner dots
// empty (0), sides 0 or 1, cell centres 0, 2 or 3, and a taken cell must have all four sides.
// Blank lines between positions are skipped. No line may be longer than the longest lattice row
// and one character: a longer one is refused as soon as that shows, however long it goes on.
class PositionReader {
 public:
  explicit PositionReader(std::istream& in) : in_(in) {}

  // The next position; nothing at the end of the input. Throws PositionError.
  std::optional<PlayField> Next();

 private:
  // One line without its line break (a final "\r" is dropped too); false at the end of input.
  // A line longer than `longest` characters and a "\r" is read no further than the character
  // that shows it, and marked cut short.
  bool ReadLine(std::size_t longest);
  PlayField ReadLattice(int width, int height);

  std::istream& in_;
  int lineNumber_ = 0;
  std::string line_;
  bool lineCutShort_ = false;
};

}  // namespace tarvell::probe
