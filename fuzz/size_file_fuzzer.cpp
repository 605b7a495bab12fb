// Fuzzes the size file's reader: any bytes, as text and as the file itself, give nothing or the
// size 1..30 by 1..30 that a plain reading finds at their start.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "game/input/size_file.h"
#include "game/lattice/cell_geometry.h"
#include "support/temp_folder.h"

namespace tarvell::fuzz {
namespace {

// The format read the slow, obvious way: a UTF-8 byte order mark, if any, blanks, a whole
// number, blanks, at most one comma, blanks, a whole number; each number from 1 to 30 and not
// going on into a fraction. So the reader, matching it, never gives a size that cannot be played.
class PlainReading {
 public:
  explicit PlainReading(std::string_view text) : text_(text) {}

  std::optional<FieldSize> Size() {
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    SkipBlanks();
    const auto width = Number();
    SkipBlanks();
    if (at_ < text_.size() && text_[at_] == ',') ++at_;
    SkipBlanks();
    const auto height = Number();
    if (!width || !height) return std::nullopt;
    return FieldSize{static_cast<std::int16_t>(*width), static_cast<std::int16_t>(*height)};
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) {
      ++at_;
    }
  }

  std::optional<int> Number() {
    std::string digits;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') digits += text_[at_++];
    if (digits.empty() || (at_ < text_.size() && text_[at_] == '.')) return std::nullopt;
    digits.erase(0, digits.find_first_not_of('0'));  // all of it when every digit is 0
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    const int value = std::stoi(digits);
    if (value > kMaxFieldSize) return std::nullopt;
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

std::string Describe(const std::optional<FieldSize>& size) {
  if (!size) return "nothing";
  return std::to_string(size->width) + " by " + std::to_string(size->height);
}

// Writing the file costs far more than reading it: the file's own path is tried on short
// inputs, which are all a size file needs.
constexpr std::size_t kLongestFileWritten = 64;

// One folder for the whole run of the fuzzer.
const testing::TempFolder& Folder() {
  static const testing::TempFolder folder;
  return folder;
}

std::optional<FieldSize> ReadAsFile(std::string_view content) {
  {
    std::ofstream file(Folder().path() / kSizeFileName, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  return ReadSizeFile(Folder().path().string());
}

}  // namespace
}  // namespace tarvell::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvell;
  using namespace tarvell::fuzz;
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const auto parsed = ParseSizeFile(content);
  const auto expected = PlainReading(content).Size();
  Require(parsed == expected, [&] {
    return "the reader gives " + Describe(parsed) + ", a plain reading " + Describe(expected);
  });
  if (size <= kLongestFileWritten) {
    const auto read = ReadAsFile(content);
    Require(read == parsed, [&] {
      return "the file gives " + Describe(read) + ", its content " + Describe(parsed);
    });
  }
  return 0;
}
