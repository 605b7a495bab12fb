// Reading the size file: a few bytes from its start, checked character by character.
#include "game/input/size_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/lattice/cell_geometry.h"

namespace tarvell {
namespace {

// What some Windows editors write before the text of a UTF-8 file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::size_t Position() const { return pos_; }
  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  bool Take(std::string_view expected) {
    if (!text_.substr(pos_).starts_with(expected)) return false;
    pos_ += expected.size();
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

struct LeadingSize {
  FieldSize size;
  std::size_t end;  // just after the height's last digit
};

std::optional<LeadingSize> ParseLeadingSize(std::string_view text) {
  Reader reader(text);
  reader.Take(kByteOrderMark);
  reader.SkipBlanks();
  const auto width = reader.FieldDimension();
  if (!width) return std::nullopt;
  reader.SkipBlanks();
  if (reader.Take(",")) reader.SkipBlanks();
  const auto height = reader.FieldDimension();
  if (!height) return std::nullopt;
  return LeadingSize{{*width, *height}, reader.Position()};
}

}  // namespace

std::optional<FieldSize> ParseSizeFile(std::string_view content) {
  const auto leading = ParseLeadingSize(content);
  if (!leading) return std::nullopt;
  return leading->size;
}

std::optional<FieldSize> ReadSizeFile(const std::string& folder) {
  // Only the program's own folder counts: a relative path would name the working directory's.
  const std::filesystem::path path = std::filesystem::path(folder) / kSizeFileName;
  if (!path.is_absolute()) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // One byte beyond the limit shows whether a height that ends at the limit goes on.
  std::string start(kSizeFileBytesRead + 1, '\0');
  file.read(start.data(), static_cast<std::streamsize>(start.size()));
  start.resize(static_cast<std::size_t>(file.gcount()));
  const auto leading = ParseLeadingSize(start);
  if (!leading || leading->end > kSizeFileBytesRead) return std::nullopt;
  return leading->size;
}

}  // namespace tarvell
