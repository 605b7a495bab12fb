// Reading the size file: a few bytes, checked character by character.
#include "game/input/size_file.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/lattice/cell_geometry.h"

namespace tarvell {
namespace {

// Two numbers fit in far less; a larger file is not a size file.
constexpr std::size_t kMaxSizeFileBytes = 4096;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  bool Take(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // A whole number from 1 to kMaxFieldSize, not running on into a fraction or more digits.
  std::optional<std::int16_t> FieldDimension() {
    int value = 0;
    std::size_t digits = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) {
      value = value * 10 + (text_[pos_] - '0');
      if (value > kMaxFieldSize) return std::nullopt;  // also stops overflow on long digit runs
      ++pos_;
      ++digits;
    }
    if (digits == 0 || value < 1) return std::nullopt;
    if (pos_ < text_.size() && text_[pos_] == '.') return std::nullopt;
    return static_cast<std::int16_t>(value);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<FieldSize> ParseSizeFile(std::string_view content) {
  Reader reader(content);
  reader.SkipBlanks();
  const auto width = reader.FieldDimension();
  if (!width) return std::nullopt;
  reader.SkipBlanks();
  if (reader.Take(',')) reader.SkipBlanks();
  const auto height = reader.FieldDimension();
  if (!height) return std::nullopt;
  return FieldSize{*width, *height};
}

std::optional<FieldSize> ReadSizeFile(const std::string& folder) {
  const std::filesystem::path path = std::filesystem::path(folder) / kSizeFileName;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string content(kMaxSizeFileBytes + 1, '\0');
  file.read(content.data(), static_cast<std::streamsize>(content.size()));
  const auto bytesRead = static_cast<std::size_t>(file.gcount());
  if (bytesRead > kMaxSizeFileBytes) return std::nullopt;
  content.resize(bytesRead);
  return ParseSizeFile(content);
}

}  // namespace tarvell
