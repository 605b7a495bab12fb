// Reading the optional size file, tarvell.ini beside the executable: outside input, trusted for nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvell {

inline constexpr const char* kSizeFileName = "tarvell.ini";

// Only the start of the size file is read: two numbers and what stands around them fit with room
// to spare, and a huge file or one that never ends costs no more.
inline constexpr std::size_t kSizeFileBytesRead = 4096;

struct FieldSize {
  std::int16_t width;
  std::int16_t height;
  friend bool operator==(FieldSize, FieldSize) = default;
};

// The size that a size file's content starts with: two whole numbers, each 1 to 30, with blanks,
// line breaks or one comma between them, after blanks and a UTF-8 byte order mark, if any.
// Whatever follows the second number is not looked at; content that does not start so gives
// nothing.
std::optional<FieldSize> ParseSizeFile(std::string_view content);

// The size that the size file in the folder starts with, when both numbers end within its first
// kSizeFileBytesRead bytes (the byte after the height is read too, to see that it ends there);
// nothing when the folder is not an absolute path, there is no such file, it cannot be read, or
// its start says no size. The file is only read, never held open.
std::optional<FieldSize> ReadSizeFile(const std::string& folder);

}  // namespace tarvell
