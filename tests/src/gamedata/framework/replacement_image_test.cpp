// A replacement game-data image (the patcher's CustomData) is opened as every image is: read-only,
// with extensions, tokenizer pointers and triggers off (and in
// defensive mode where the library has it), cells checked as read, and proven by reading its schema; an image that does not open is a load
// error, not a silent fallback.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "engine_harness.h"
#include "engine_log_capture.h"
#include "../../gamedata_support.h"
#include "runtime/engine/game_object.h"

namespace gamedata_test {
namespace {

using Quenmar::GameData::QmGameDataMgr;

class ReplacementImageTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFramework(); }
  void TearDown() override {
    QmGameDataMgr::ResetStatics();
    ResetFramework();
  }
  QmGameDataMgr* Manager() { return rt::GameObject::Create("data")->AddComponent<QmGameDataMgr>(); }
  testing_support::EngineHarness h_;
};

TEST_F(ReplacementImageTest, AMalformedReplacementIsALoadError) {
  testing_support::EngineLogCapture log;
  QmGameDataMgr::CustomData = std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'd', 'b'};
  EXPECT_FALSE(Manager()->Init());
  bool reported = false;
  for (const auto& line : log.Lines())
    reported = reported || line.text.find("the custom game data image does not open") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(ReplacementImageTest, AReplacementOpensReadOnlyAndHardened) {
  auto image = MakeImage("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('replaced');");
  ASSERT_TRUE(image);
  QmGameDataMgr::CustomData = *image;
  ASSERT_TRUE(Manager()->Init());
  auto db = QmSqliteDBMgr::Instance()->GetDefaultDB();
  ASSERT_TRUE(db && db->db);
  auto config = [&](int verb) {
    int value = -1;
    EXPECT_EQ(sqlite3_db_config(db->db, verb, -1, &value), SQLITE_OK);
    return value;
  };
  EXPECT_EQ(config(SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION), 0);
  EXPECT_EQ(config(SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER), 0);
  EXPECT_EQ(config(SQLITE_DBCONFIG_ENABLE_TRIGGER), 0);
#ifdef SQLITE_DBCONFIG_DEFENSIVE
  EXPECT_EQ(config(SQLITE_DBCONFIG_DEFENSIVE), 1);
#endif
  EXPECT_EQ(sqlite3_db_readonly(db->db, "main"), 1);
  std::string error;
  auto check = db->Execute("PRAGMA cell_size_check", &error);
  ASSERT_TRUE(check) << error;
  ASSERT_TRUE(check->Read());
  EXPECT_EQ(check->GetInt32(0), 1);
  // Neither data nor the schema can be changed through the connection.
  for (const char* sql : {"INSERT INTO T VALUES ('x')", "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql=''"})
    EXPECT_NE(sqlite3_exec(db->db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  auto reader = db->Execute("SELECT A FROM T", &error);
  ASSERT_TRUE(reader) << error;
  ASSERT_TRUE(reader->Read());
  EXPECT_EQ(reader->GetString(0).value_or(""), "replaced");
}

}  // namespace
}  // namespace gamedata_test
