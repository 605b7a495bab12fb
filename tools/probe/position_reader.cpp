// Reads the probe's positions from text, one at a time, each checked in full.
#include "position_reader.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace tarvell::probe {
namespace {

// Longer than any lattice row, so that what is kept of a longer line still shows it is too long.
constexpr std::size_t kLongestLineKept = 2 * kMaxFieldSize + 2;

bool IsBlank(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream words(line);
  std::vector<std::string> result;
  for (std::string word; words >> word;) result.push_back(word);
  return result;
}

// A size in 1 .. 30 written as plain digits, nothing when the word is anything else.
std::optional<int> FieldSize(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if (value < 1 || value > kMaxFieldSize) return std::nullopt;
  return value;
}

// Streamed rather than joined with +: GCC 12 at -O3 takes the inserts of such a chain for
// overlapping copies and warns.
std::string Position(int i, int j) {
  std::ostringstream text;
  text << '(' << i << ", " << j << ')';
  return text.str();
}

// What position (i, j) of a field whose lattice ends at (last i, last j) may hold.
std::optional<std::string> BadValue(int i, int j, int lastI, int lastJ, char value) {
  const bool border = i == 1 || j == 1 || i == lastI || j == lastJ;
  if (border) {
    if (value != '1') return "border position " + Position(i, j) + " must be 1";
  } else if (i % 2 == 1 && j % 2 == 1) {
    if (value != '0') return "inner dot " + Position(i, j) + " must be 0";
  } else if (i % 2 == 0 && j % 2 == 0) {
    if (value == '1') return "cell centre " + Position(i, j) + " must be 0, 2 or 3";
  } else if (value != '0' && value != '1') {
    return "side " + Position(i, j) + " must be 0 or 1";
  }
  return std::nullopt;
}

}  // namespace

bool PositionReader::ReadLine() {
  line_.clear();
  lineLength_ = 0;
  char c = 0;
  bool any = false;
  while (in_.get(c)) {
    any = true;
    if (c == '\n') break;
    if (line_.size() < kLongestLineKept) line_ += c;
    ++lineLength_;
  }
  if (!any) return false;
  ++lineNumber_;
  if (!line_.empty() && line_.back() == '\r' && lineLength_ == line_.size()) {
    line_.pop_back();
    --lineLength_;
  }
  return true;
}

std::optional<PlayField> PositionReader::Next() {
  do {
    if (!ReadLine()) return std::nullopt;
  } while (IsBlank(line_));

  const auto words = Words(line_);
  if (lineLength_ != line_.size() || words.size() != 2) {
    throw PositionError(lineNumber_, "expected the field size: width and height");
  }
  const auto width = FieldSize(words[0]);
  const auto height = FieldSize(words[1]);
  if (!width || !height) {
    throw PositionError(lineNumber_, "width and height must be whole numbers from 1 to 30");
  }
  return ReadLattice(*width, *height);
}

PlayField PositionReader::ReadLattice(int width, int height) {
  PlayField field;
  field.SetFieldSize(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
  const int columns = field.LatticeColumns();
  const int rows = field.LatticeRows();
  const int firstRowLine = lineNumber_ + 1;
  for (int j = 1; j <= rows; ++j) {
    if (!ReadLine()) {
      throw PositionError(lineNumber_ + 1, "the position ends after " + std::to_string(j - 1) +
                                               " of its " + std::to_string(rows) +
                                               " lattice rows");
    }
    if (lineLength_ != static_cast<std::size_t>(columns)) {
      throw PositionError(lineNumber_, "expected " + std::to_string(columns) +
                                           " characters, found " + std::to_string(lineLength_));
    }
    for (int i = 1; i <= columns; ++i) {
      const char value = line_[i - 1];
      if (value < '0' || value > '3') {
        throw PositionError(lineNumber_, "character " + std::to_string(i) +
                                             " is not a digit from 0 to 3");
      }
      if (const auto bad = BadValue(i, j, columns, rows, value)) {
        throw PositionError(lineNumber_, *bad);
      }
      field(i, j) = static_cast<Value>(value - '0');
    }
  }
  for (int xc = 1; xc <= width; ++xc) {
    for (int yc = 1; yc <= height; ++yc) {
      if (field.CellCode(xc, yc) != kEmpty && field.GetMarks(xc, yc) != 4) {
        throw PositionError(firstRowLine + 2 * yc - 1,
                            "cell (" + std::to_string(xc) + ", " + std::to_string(yc) +
                                ") is taken but not all its sides are drawn");
      }
    }
  }
  return field;
}

}  // namespace tarvell::probe
