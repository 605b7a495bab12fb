// Fuzzes the size file's reader: any bytes, as text and as the file itself (also stretched past
// the read limit), give nothing or the size 1..30 by 1..30 that a plain reading finds at their
// start.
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

  // After Size: just past the height's last digit.
  std::size_t End() const { return at_; }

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
// inputs, which are all a size file needs, as they stand and stretched past the read limit.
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

// What a file gives, read plainly: its size, when both numbers end within the bytes read.
std::optional<FieldSize> PlainFileReading(std::string_view content) {
  PlainReading reading(content);
  const auto size = reading.Size();
  if (!size || reading.End() > kSizeFileBytesRead) return std::nullopt;
  return size;
}

// A file longer than the read limit, from an input of three bytes or more: the first chooses
// where in the rest a run of the second goes, and the third how many bytes before the limit the
// rest goes on after the run, so that what follows the run straddles the limit.
std::optional<std::string> Stretched(std::string_view input) {
  if (input.size() < 3) return std::nullopt;
  const std::string_view rest = input.substr(3);
  const std::size_t at = static_cast<unsigned char>(input[0]) % (rest.size() + 1);
  const std::size_t resumeAt = kSizeFileBytesRead - static_cast<unsigned char>(input[2]) % 16;
  const std::size_t run = resumeAt > at ? resumeAt - at : 0;
  std::string content(rest.substr(0, at));
  content.append(run, input[1]);
  content.append(rest.substr(at));
  return content;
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
  if (size > kLongestFileWritten) return 0;
  const auto read = ReadAsFile(content);
  Require(read == parsed, [&] {
    return "the file gives " + Describe(read) + ", its content " + Describe(parsed);
  });
  if (const auto stretched = Stretched(content)) {
    const auto readStretched = ReadAsFile(*stretched);
    const auto plainStretched = PlainFileReading(*stretched);
    Require(readStretched == plainStretched, [&] {
      return "the stretched file of " + std::to_string(stretched->size()) + " bytes gives " +
             Describe(readStretched) + ", a plain reading " + Describe(plainStretched);
    });
  }
  return 0;
}
