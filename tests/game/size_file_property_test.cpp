// Random and hostile size files: the reader gives nothing or a playable size, and the sizes it should.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include <sys/stat.h>

#include "game/input/size_file.h"
#include "game/lattice/cell_geometry.h"
#include "support/temp_folder.h"

namespace tarvell {
namespace {

// Feeds random and awkward input to ParseSizeFile and ReadSizeFile and checks that a size comes
// back only when both numbers lie from 1 to kMaxFieldSize. The tests on strings come first: two
// with noise, one with contents built to be valid, one with a number out of range. The tests in a
// folder then put contents or odd file system objects on disk and go through ReadSizeFile. All
// draws go through Below, so adding or removing one changes the inputs that follow it in the same
// test.
constexpr std::uint64_t kSeed = 0x5173f11e;

// Every draw of these tests comes from one seeded generator, printed so that a failure replays.
class SizeFileProperty : public ::testing::Test {
 protected:
  // Runs once for each suite, so the seed is printed again for the derived fixture, which inherits
  // it.
  static void SetUpTestSuite() {
    std::printf("size file property seed %#llx\n", static_cast<unsigned long long>(kSeed));
  }

  // Gives 0 to n - 1. n must be positive: zero would divide by zero.
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

  // The length runs from 0 to maxLength inclusive, so empty texts occur. A character repeated in
  // the alphabet is drawn more often.
  std::string RandomText(std::string_view alphabet, int maxLength) {
    std::string text(static_cast<std::size_t>(Below(maxLength + 1)), ' ');
    for (char& c : text) c = alphabet[static_cast<std::size_t>(Below(static_cast<int>(alphabet.size())))];
    return text;
  }

  // Gives minLength to minLength + 3 blanks; with minLength 0 the result may be empty.
  std::string RandomBlanks(int minLength) {
    std::string blanks;
    const int length = minLength + Below(4);
    // The index stops at 3, so the literal's closing NUL is never picked.
    for (int n = 0; n < length; ++n) blanks += " \t\r\n"[Below(4)];
    return blanks;
  }

  // GoogleTest builds a new fixture for each test, so each starts at the beginning of the same
  // sequence and replays without the others.
  std::mt19937_64 random_{kSeed};
};

::testing::AssertionResult NothingOrPlayable(const std::optional<FieldSize>& size,
                                             const std::string& input) {
  // Nothing is accepted for whatever input; only a size outside the limits fails.
  if (!size) return ::testing::AssertionSuccess();
  if (size->width >= 1 && size->width <= kMaxFieldSize && size->height >= 1 &&
      size->height <= kMaxFieldSize) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << size->width << " by " << size->height << " from \""
                                       << input << "\"";
}

TEST_F(SizeFileProperty, RandomBytesGiveNothingOrAPlayableSize) {
  for (int n = 0; n < 20000; ++n) {
    std::string bytes(static_cast<std::size_t>(Below(40)), '\0');
    // All 256 byte values can occur, NUL and those above 127 included.
    for (char& c : bytes) c = static_cast<char>(Below(256));
    ASSERT_TRUE(NothingOrPlayable(ParseSizeFile(bytes), bytes)) << "input " << n;
  }
}

TEST_F(SizeFileProperty, RandomNumberLikeTextsGiveNothingOrAPlayableSize) {
  for (int n = 0; n < 50000; ++n) {
    // 34 of the 46 characters are digits, so many texts come near the valid form; the signs,
    // points and exponent letters try number forms beyond plain digits.
    const std::string text = RandomText("0123456789012345678901234567890123,, \t\r\n+-.eEx", 16);
    ASSERT_TRUE(NothingOrPlayable(ParseSizeFile(text), text)) << "input " << n;
  }
}

// The rule: blanks, the width, blanks or a comma or both, the height, then anything that does
// not continue the number.
TEST_F(SizeFileProperty, WellFormedContentsGiveExactlyTheirSize) {
  for (int n = 0; n < 20000; ++n) {
    const int width = 1 + Below(kMaxFieldSize);
    const int height = 1 + Below(kMaxFieldSize);
    std::string text = RandomBlanks(0) + std::to_string(width);
    // Without a comma there must be at least one blank, or 12 and 5 would run together as 125.
    text += Below(2) == 0 ? RandomBlanks(1) : RandomBlanks(0) + "," + RandomBlanks(0);
    text += std::to_string(height);
    if (Below(2) == 0) {
      // The first character after the height is neither a digit, which would lengthen the number,
      // nor a point, which would make it a fraction. After it both may follow.
      text += " \t\r\n,;x-+"[Below(9)];
      text += RandomText("0123456789,. \nabc", 12);
    }
    // The parentheses keep the comma inside the braces from splitting the macro's arguments, and
    // the casts are needed because braces refuse to narrow an int.
    ASSERT_EQ(ParseSizeFile(text), (FieldSize{static_cast<std::int16_t>(width),
                                              static_cast<std::int16_t>(height)}))
        << "\"" << text << "\"";
  }
}

TEST_F(SizeFileProperty, ANumberOutOfRangeGivesNothing) {
  // 31 is just past the limit, and 65537 would become a playable 1 if it were cut to 16 bits. The
  // row of nines overflows even a 64-bit integer.
  const std::string outOfRange[] = {"0", "00", "31", "99", "32767", "32768", "65537",
                                    "99999999999999999999999999999999999999"};
  for (int n = 0; n < 5000; ++n) {
    const std::string bad = outOfRange[Below(std::size(outOfRange))];
    const std::string good = std::to_string(1 + Below(kMaxFieldSize));
    const bool badFirst = Below(2) == 0;
    // The other number is good, so only the bad one can be the reason for the refusal, in either
    // place.
    const std::string text = (badFirst ? bad : good) + "," + (badFirst ? good : bad);
    ASSERT_EQ(ParseSizeFile(text), std::nullopt) << "\"" << text << "\"";
  }
}

// A scratch program folder, removed afterwards.
class SizeFileInFolder : public SizeFileProperty {
 protected:
  std::filesystem::path SizeFile() const { return folder_.path() / kSizeFileName; }
  std::optional<FieldSize> Read() const { return ReadSizeFile(folder_.path().string()); }
  void Write(const std::string& content) const {
    // The temporary stream closes at the end of the statement, so the content is in the file
    // before Read opens it. Truncation drops the tail of a longer earlier content, and binary mode
    // keeps line breaks as given.
    std::ofstream(SizeFile(), std::ios::binary | std::ios::trunc) << content;
  }

  testing::TempFolder folder_;
};

TEST_F(SizeFileInFolder, AFileSaysWhatItsContentSays) {
  for (int n = 0; n < 300; ++n) {
    const std::string content = Below(2) == 0 ? RandomText("0123456789,, \r\n.-x", 12)
                                              : std::to_string(1 + Below(kMaxFieldSize)) + "\n" +
                                                    std::to_string(1 + Below(kMaxFieldSize));
    Write(content);
    // The expected value is the parser's own answer, so this checks only the way through the file.
    ASSERT_EQ(Read(), ParseSizeFile(content)) << "\"" << content << "\"";
  }
}

// Things a user or a broken disk can leave where the size file is looked for. None of them may
// hang the start of a game or give a size the lattice cannot hold.
TEST_F(SizeFileInFolder, HostileThingsNamedLikeTheSizeFileGiveNothing) {
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path& sizeFile);
  };
  // Opening a pipe for reading normally waits for a writer, and /dev/zero never reaches an end, so
  // a reader that waits or reads to the end would hang here.
  const Case cases[] = {
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"a pipe that nobody writes", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }},
      {"a link to an endless device",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"a link to nowhere",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.string() + ".gone", p); }},
      {"a link to itself", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p, p); }},
      {"a huge file of zero bytes",
       [](const std::filesystem::path& p) {
         // The file must exist before it can be resized.
         std::ofstream(p).flush();
         // 4 GiB; the shift is done in uintmax_t because 32 places are too many for a 32-bit int.
         std::filesystem::resize_file(p, std::uintmax_t{1} << 32);  // sparse: no disk is used
       }},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left. A link is removed itself, not what it points to.
    std::filesystem::remove_all(SizeFile());
    c.make(SizeFile());
    EXPECT_EQ(Read(), std::nullopt) << c.name;
  }
}

// Whatever follows the two numbers, however much of it there is: the size is the one it starts with.
TEST_F(SizeFileInFolder, AHugeFileGivesTheSizeAtItsStart) {
  for (int n = 0; n < 20; ++n) {
    const int width = 1 + Below(kMaxFieldSize);
    const int height = 1 + Below(kMaxFieldSize);
    std::string content = std::to_string(width) + "," + std::to_string(height) + "\n";
    // The line break before this text ends the height, so leading digits here cannot lengthen it.
    // The length is random and may fall on either side of the read limit.
    content += RandomText("0123456789,. \nabc", static_cast<int>(kSizeFileBytesRead) + (1 << 16));
    Write(content);
    ASSERT_EQ(Read(), (FieldSize{static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)}))
        << content.size() << " bytes starting \"" << content.substr(0, 8) << "\"";
  }
  Write("7,5" + std::string(1 << 20, ' ') + "9,9");
  EXPECT_EQ(Read(), (FieldSize{7, 5}));
}

}  // namespace
}  // namespace tarvell
