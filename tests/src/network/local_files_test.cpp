/*
 * Exercises the QmNetConstants helpers: packing a colour into a signed 32-bit number, judging
 * whether a date is valid, and reading and writing text, bytes and typed JSON files. The first two
 * tests are pure calculations. The third works inside a temporary directory and goes from plain
 * text to bytes to a typed record, reading back what it has just written.
 */
#include "network/qm_net_constants.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../../temp_dir.h"
#include "network/messages/account_messages.h"
#include "network/qm_time_system.h"
#include "runtime/base/file_io.h"

namespace {

TEST(NetConstants, ArgbPacksTheLowBytesOfEachChannel) {
  struct Case {
    int a, r, g, b;
    int32_t packed;
  };
  // Alpha sits in the highest byte: 255,255,0,0 is 0xFFFF0000, or -65536 as a signed number, and
  // 1,2,3,4 is 0x01020304, or 16909060. The low byte of 256 is zero, so that row packs to 0.
  const Case cases[] = {{255, 255, 0, 0, -65536}, {1, 2, 3, 4, 16909060}, {256, 0, 0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(QmNetConstants::ARGBToInt32(c.a, c.r, c.g, c.b), c.packed) << c.a << "," << c.r;
}

TEST(NetConstants, ValidDatesLieAfterTheMinimumUpToTheMaximum) {
  const rt::DateTime min = QmTimeSystem::MinValue;
  const rt::DateTime max = QmTimeSystem::MaxValue;
  // The lower bound is exclusive and the upper one inclusive, so one tick decides at either end.
  EXPECT_FALSE(QmNetConstants::CheckValidDateTime(min));
  EXPECT_TRUE(QmNetConstants::CheckValidDateTime(rt::DateTime(min.Ticks() + 1)));
  EXPECT_TRUE(QmNetConstants::CheckValidDateTime(max));
  EXPECT_FALSE(QmNetConstants::CheckValidDateTime(rt::DateTime(max.Ticks() + 1)));
}

TEST(NetConstants, TextFilesAndTypedJsonFiles) {
  testing_support::TempDir dir;
  EXPECT_EQ(QmNetConstants::FileToString(dir.File("missing.txt")), "");
  const std::string nowhere = dir.File("no/such/folder/a.txt");
  // Writing reports failure when the folder is missing and does not create it.
  EXPECT_FALSE(QmNetConstants::StringToFile(nowhere, "x"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(nowhere).parent_path()));

  ASSERT_TRUE(QmNetConstants::StringToFile(dir.File("a.txt"), "h\xC3\xA9llo"));
  auto bytes = rt::ReadAllBytes(dir.File("a.txt"));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 6u);  // UTF-8, no byte-order mark
  EXPECT_EQ(QmNetConstants::FileToByteArray(dir.File("a.txt")), bytes);
  EXPECT_EQ(QmNetConstants::FileToByteArray(dir.File("missing.bin")), std::nullopt);

  UserEtcData record;
  record.key1 = std::string("MarketKeyword");
  record.val = std::string("rose|tulip");
  record.seq = 12;
  QmNetConstants::SaveJson(dir.File("record.json"), &record);
  std::optional<UserEtcData> back = QmNetConstants::LoadJson<UserEtcData>(dir.File("record.json"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->key1, record.key1);
  EXPECT_EQ(back->val, record.val);
  EXPECT_EQ(back->seq, 12);
  // A null record leaves no file behind, not even an empty one.
  QmNetConstants::SaveJson<UserEtcData>(dir.File("none.json"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.json")));
}

}  // namespace
