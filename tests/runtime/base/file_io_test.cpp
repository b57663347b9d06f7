#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/base/file_io.h"
#include "temp_dir.h"

using testing_support::TempDir;

namespace {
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
  EXPECT_EQ(bytes->size(), 6u);  // no BOM written
  EXPECT_EQ(rt::ReadAllText(path).value(), "h\xC3\xA9llo");
}

TEST(FileIo, ReadHonoursByteOrderMarks) {
  TempDir dir;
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

TEST(FileIo, ReplaceKeepsNoTemporaryAndOverwrites) {
  TempDir dir;
  std::string path = dir.File("f.bin");
  ASSERT_FALSE(rt::WriteAllText(path, "old contents"));
  ASSERT_FALSE(rt::WriteAllText(path, "new"));
  EXPECT_EQ(rt::ReadAllText(path).value(), "new");
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(FileIo, ErrorsAreReported) {
  TempDir dir;
  rt::FileError err;
  EXPECT_FALSE(rt::ReadAllText(dir.File("missing"), &err));
  EXPECT_NE(err.message.find("missing"), std::string::npos);
  std::string blocker = dir.File("blocker");
  WriteRaw(blocker, "x");
  // A file where a folder must be.
  EXPECT_TRUE(rt::WriteAllText(blocker + "/child.txt", "x"));
  EXPECT_EQ(rt::ReadAllText(blocker).value(), "x");
  // A folder where a file must be.
  rt::FileError folderErr;
  EXPECT_FALSE(rt::ReadAllBytes(dir.Path().string(), &folderErr));
  EXPECT_TRUE(folderErr);
}
