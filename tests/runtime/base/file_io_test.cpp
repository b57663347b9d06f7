/*
 * Exercises whole-file reads and writes, moving a damaged file aside, clearing leftover
 * temporaries and file locks, each in a fresh temporary folder. Two result styles meet here:
 * writing returns an error that is true on failure, so EXPECT_FALSE means the write worked,
 * whereas reads, moves and locks return an optional that is empty on failure and can fill in an
 * error argument. Raw input that the library's own writer should not touch goes through a small
 * helper.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/base/file_io.h"
#include "temp_dir.h"

using testing_support::TempDir;

namespace {
// Writes without the code under test, so a fault in the writer cannot hide one in the reader.
// Binary mode prevents newline translation, and the temporary stream is closed at the end of the
// statement, so the bytes are there for the next read.
void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
}  // namespace

TEST(FileIo, TextRoundTripWithoutBomAndIntoNewFolders) {
  TempDir dir;
  std::string path = dir.File("a/b/options.json");
  ASSERT_FALSE(rt::WriteAllText(path, "h\xC3\xA9llo"));
  auto bytes = rt::ReadAllBytes(path);
  ASSERT_TRUE(bytes);
  // The accented letter takes two UTF-8 bytes and the other four letters one each; a byte order
  // mark would make it nine.
  EXPECT_EQ(bytes->size(), 6u);  // no BOM written
  EXPECT_EQ(rt::ReadAllText(path).value(), "h\xC3\xA9llo");
}

TEST(FileIo, ReadHonoursByteOrderMarks) {
  TempDir dir;
  // The marks select UTF-8, UTF-16 little-endian or UTF-16 big-endian, and the text comes back as
  // UTF-8 without the mark. The UTF-16 strings give their length because they contain zero bytes,
  // and the literal is split before A, which would otherwise be read as another hex digit. The
  // pair D83D DE00 decodes to U+1F600, four bytes in UTF-8.
  struct Case { std::string raw; std::string text; } cases[] = {
      {"\xEF\xBB\xBFok", "ok"},
      {std::string("\xFF\xFE" "A\0\xE9\0", 6), "A\xC3\xA9"},
      {std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), "\xF0\x9F\x98\x80"},  // surrogate pair
      {"plain", "plain"},
  };
  for (const auto& c : cases) {
    std::string path = dir.File("t.txt");
    WriteRaw(path, c.raw);
    EXPECT_EQ(rt::ReadAllText(path).value(), c.text);
  }
}

// A whole-file read holds the file's bytes and no more: a buffer grown by chunks keeps up to
// twice a large bundle's size for as long as its assets live.
TEST(FileIo, ReadHoldsNoMoreThanTheFile) {
  TempDir dir;
  // The sizes include the empty file and lengths one below, at and one above 64 KiB, where a
  // chunked reader is likely to slip.
  const size_t sizes[] = {0, 1, 65535, 65536, 65537, 300001, 3709023};
  for (size_t size : sizes) {
    std::string raw(size, '\0');
    // A pattern of 23 letters does not divide 65,536, so a lost or repeated 64 KiB block shifts
    // the letters and the comparison fails.
    for (size_t i = 0; i < size; ++i) raw[i] = static_cast<char>('a' + i % 23);
    std::string path = dir.File("r.bin");
    WriteRaw(path, raw);
    auto bytes = rt::ReadAllBytes(path);
    ASSERT_TRUE(bytes) << size;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), raw) << size;
    EXPECT_LE(bytes->capacity(), size + 1) << size;
    auto text = rt::ReadAllText(path);
    ASSERT_TRUE(text) << size;
    EXPECT_EQ(*text, raw) << size;
    // The allowance is wider than for the byte vector because a string has some built-in capacity
    // even when it is empty.
    EXPECT_LE(text->capacity(), size + 16) << size;
  }
}

// Files whose length the system does not tell beforehand are still read to their end.
TEST(FileIo, ReadOfAFileOfUntoldLengthIsWhole) {
  // Files under /proc report a length of zero, so a reader that trusts the reported length would
  // return an empty text.
  const std::string path = "/proc/self/maps";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no " << path;
  auto text = rt::ReadAllText(path);
  ASSERT_TRUE(text);
  // The mappings' list ends with a newline and names this program's own stack.
  ASSERT_FALSE(text->empty());
  EXPECT_EQ(text->back(), '\n');
  EXPECT_NE(text->find("[stack]"), std::string::npos);
}

TEST(FileIo, ReplaceKeepsNoTemporaryAndOverwrites) {
  TempDir dir;
  std::string path = dir.File("f.bin");
  ASSERT_FALSE(rt::WriteAllText(path, "old contents"));
  // The second text is shorter on purpose: overwriting in place without truncation would leave the
  // tail of the old contents.
  ASSERT_FALSE(rt::WriteAllText(path, "new"));
  EXPECT_EQ(rt::ReadAllText(path).value(), "new");
  int entries = 0;
  // Counts what is left in the folder; a temporary from either write would make it two. The cast
  // to void just keeps the unused loop variable from causing a warning.
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(FileIo, ErrorsAreReported) {
  TempDir dir;
  rt::FileError err;
  EXPECT_FALSE(rt::ReadAllText(dir.File("missing"), &err));
  // The message has to name the path, otherwise a log line would not tell which file was absent.
  EXPECT_NE(err.message.find("missing"), std::string::npos);
  std::string blocker = dir.File("blocker");
  WriteRaw(blocker, "x");
  // A file where a folder must be.
  EXPECT_TRUE(rt::WriteAllText(blocker + "/child.txt", "x"));
  // The failed write must not have removed or replaced the file that stood in its way.
  EXPECT_EQ(rt::ReadAllText(blocker).value(), "x");
  // A folder where a file must be.
  rt::FileError folderErr;
  // On POSIX systems opening a folder for reading can succeed and the failure shows up at the
  // read, so both steps need their error checked.
  EXPECT_FALSE(rt::ReadAllBytes(dir.Path().string(), &folderErr));
  EXPECT_TRUE(folderErr);
}

namespace {

// The first round takes the suffix 1; the second finds that name in use and moves on to 2, so an
// earlier damaged copy is not overwritten. The original path is free afterwards, which lets the
// second round write it again.
TEST(FileIo, MoveAsideKeepsTheBytesUnderTheFirstFreeName) {
  TempDir dir;
  const std::string path = dir.File("key.json");
  for (int round = 1; round <= 2; ++round) {
    ASSERT_FALSE(rt::WriteAllText(path, "damaged " + std::to_string(round)));
    auto aside = rt::MoveAside(path);
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, path + ".corrupt-" + std::to_string(round));
    EXPECT_EQ(rt::ReadAllText(*aside), "damaged " + std::to_string(round));
    EXPECT_FALSE(rt::FileExists(path));
  }
  rt::FileError error;
  EXPECT_FALSE(rt::MoveAside(dir.File("missing"), &error));
  EXPECT_FALSE(error.message.empty());
}

TEST(FileIo, LeftoverTemporariesOfInterruptedSavesAreRemovedAndNothingElse) {
  TempDir dir;
  const std::vector<std::string> leftovers = {"prefs.json.tmp123456", "sub/identity.json.tmp-4242"};
  // Near misses that must survive. A leftover needs a name before .tmp and then digits, optionally
  // after a dash, up to the end. Here the digits are absent, follow a letter or are followed by
  // one, and .tmp5 has nothing in front.
  const std::vector<std::string> kept = {"prefs.json", "notes.tmp", "a.tmpx1", "report.tmp12a", ".tmp5",
                                         "sub/identity.json"};
  for (const std::string& name : leftovers) ASSERT_FALSE(rt::WriteAllText(dir.File(name), "half"));
  for (const std::string& name : kept) ASSERT_FALSE(rt::WriteAllText(dir.File(name), "whole"));
  // Not recursive: only the folder's own files.
  EXPECT_EQ(rt::RemoveLeftoverTemporaries(dir.Path().string(), false),
            std::vector<std::string>{dir.File(leftovers[0])});
  EXPECT_TRUE(rt::FileExists(dir.File(leftovers[1])));
  // Recursion is the default. The result lists just the file in the subfolder, as the first call
  // has already removed the other one.
  EXPECT_EQ(rt::RemoveLeftoverTemporaries(dir.Path().string()), std::vector<std::string>{dir.File(leftovers[1])});
  for (const std::string& name : leftovers) EXPECT_FALSE(rt::FileExists(dir.File(name))) << name;
  for (const std::string& name : kept) EXPECT_TRUE(rt::FileExists(dir.File(name))) << name;
  EXPECT_TRUE(rt::RemoveLeftoverTemporaries(dir.File("no-such-folder")).empty());
}

// The second attempt comes from the same process and must still fail, so a lock that merely keeps
// other processes out would not do. Ownership lies with the FileLock object: destroying it through
// reset() frees the path for the next caller.
TEST(FileIo, AFileLockIsHeldByOneHolderAtATimeAndFreedWithIt) {
  TempDir dir;
  const std::string path = dir.File("root/qmclient.lock");
  std::optional<rt::FileLock> first = rt::FileLock::TryAcquire(path);
  ASSERT_TRUE(first);
  std::string error;
  EXPECT_FALSE(rt::FileLock::TryAcquire(path, &error));
  EXPECT_EQ(error, "held by another process");
  first.reset();
  EXPECT_TRUE(rt::FileLock::TryAcquire(path));
}

}  // namespace
