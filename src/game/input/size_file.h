// Reading the optional size file, tarvell.ini beside the executable: outside input, trusted for nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvell {

inline constexpr const char* kSizeFileName = "tarvell.ini";

struct FieldSize {
  std::int16_t width;
  std::int16_t height;
  friend bool operator==(FieldSize, FieldSize) = default;
};

// The size that a size file's content gives: its first two whole numbers, each 1 to 30, with
// blanks, line breaks or one comma between them. Anything else gives nothing.
std::optional<FieldSize> ParseSizeFile(std::string_view content);

// The size that the size file in the folder gives, or nothing when there is no such file or it
// says no size. The file is only read, never held open.
std::optional<FieldSize> ReadSizeFile(const std::string& folder);

}  // namespace tarvell
