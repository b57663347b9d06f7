/*
 * Checks the SQLite layer below the game tables: opening plain and enciphered images from memory,
 * the registry that hands out connections by table name, and the log hooks. Images are built from
 * SQL, given to the registry as the default or under a name, and read back through ReadOne. The
 * registry and the database key are process-wide, so the fixture resets the framework around each
 * test. Connections are shared with their holders, and the tests pin down when a held one keeps
 * working and when it is closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/framework/qm_sqlite_util.h"
#include "../../gamedata_support.h"
#include "temp_dir.h"

namespace gamedata_test {
namespace {

// Resetting on both sides gives each test a registry without images and leaves nothing for the
// next one.
class SqliteDb : public ::testing::Test {
 protected:
  void SetUp() override { ResetFramework(); }
  void TearDown() override { ResetFramework(); }
};

// Returns the first column of the first row as text. Failures come back as text too, so a failed
// comparison in a test shows the SQLite error instead of a bare mismatch.
std::string ReadOne(QmSqliteDB& db, const std::string& sql) {
  std::string error;
  auto reader = db.Execute(sql, &error);
  if (!reader) return "no reader: " + error;
  if (!reader->Read()) return "no row: " + reader->Error();
  auto text = reader->GetString(0);
  return text ? std::string(*text) : "not text";
}

TEST_F(SqliteDb, PlainImageOpensReadOnlyFromMemory) {
  auto image = MakeImage("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('hello');");
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, image));
  auto db = QmSqliteDBMgr::Instance()->GetDefaultDB();
  ASSERT_TRUE(db);
  EXPECT_EQ(ReadOne(*db, "SELECT A FROM T"), "hello");
  std::string error;
  // A write is refused when it runs; the image bytes never change.
  auto reader = db->Execute("INSERT INTO T VALUES ('x')", &error);
  // The write may be refused either when the statement is prepared or when it is stepped, and both
  // outcomes are accepted as long as an error text comes with them.
  if (reader) {
    EXPECT_FALSE(reader->Read());
    EXPECT_FALSE(reader->Error().empty());
  } else {
    EXPECT_FALSE(error.empty());
  }
  // Joining the count with an empty text turns it into TEXT, the type that ReadOne asks for.
  EXPECT_EQ(ReadOne(*db, "SELECT count(*) || '' FROM T"), "1");
}

TEST_F(SqliteDb, KeyedImageOpensWithItsKeyOnly) {
  const std::string sql = "CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('secret');";
  auto keyed = MakeImage(sql, kKey);
  ASSERT_TRUE(keyed);
  // The bytes are enciphered: the plain text does not appear in them.
  std::string raw(keyed->begin(), keyed->end());
  // Both a stored value and the schema text are searched for, as an image could hide one and still
  // show the other.
  EXPECT_EQ(raw.find("secret"), std::string::npos);
  EXPECT_EQ(raw.find("CREATE TABLE"), std::string::npos);

  struct Case {
    const char* name;
    std::string key;
    bool encryption;
    bool opens;
    const char* errorPart;
  };
  const std::vector<Case> cases = {
      {"right key", kKey, true, true, ""},
      {"wrong key", kOtherKey, true, false, "database key does not open the image"},
      {"no key set", "", true, false, "no database key is set"},
      {"opened plain", kKey, false, false, "not a plain database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset, the database opened by the right key would still be the default in the
    // cases that must fail.
    ResetFramework();
    ASSERT_TRUE(QmSqliteDB::SetDatabaseKey(c.key));
    LogCapture log;
    auto* mgr = QmSqliteDBMgr::Instance();
    EXPECT_EQ(mgr->MakeDefaultDBFile(c.encryption, keyed), c.opens);
    if (c.opens) {
      ASSERT_TRUE(mgr->GetDefaultDB());
      EXPECT_EQ(ReadOne(*mgr->GetDefaultDB(), "SELECT A FROM T"), "secret");
    } else {
      EXPECT_EQ(mgr->GetDefaultDB(), nullptr);
      // A failed open must leave nothing behind by name either, not just no default.
      EXPECT_EQ(mgr->GetDB("T"), nullptr);
      EXPECT_NE(mgr->LastError().find(c.errorPart), std::string::npos) << mgr->LastError();
      ASSERT_GE(log.error.size(), 1u);
      // The log's first line is the same for each failure; the actual reason is in LastError.
      EXPECT_EQ(log.error[0], "MakeDefaultDBFile conn null");
    }
  }
}

TEST_F(SqliteDb, PlainImageAlsoOpensWithEncryptionOffAndKeyFormIsChecked) {
  EXPECT_TRUE(QmSqliteDB::SetDatabaseKey(kKey));
  // The list varies the prefix, the letter case, the length and the quoting. The text must have
  // the exact form the setter expects and is not converted to it.
  for (const char* bad : {"0x00112233445566778899AABBCCDDEEFF", "00112233445566778899aabbccddeeff",
                          "0x0011", "x'00112233445566778899aabbccddeeff'"}) {
    EXPECT_FALSE(QmSqliteDB::SetDatabaseKey(bad)) << bad;
  }
  EXPECT_TRUE(QmSqliteDB::HasDatabaseKey());  // a refused key leaves the setting as it was
  auto plain = MakeImage("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('p');");
  // A key is set at this point, yet with encryption off it plays no part and the plain image
  // opens.
  EXPECT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, plain));
}

TEST_F(SqliteDb, CorruptOrEmptyImageIsRefusedAndKeepsTheDefault) {
  auto* mgr = QmSqliteDBMgr::Instance();
  auto good = MakeImage("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('good');");
  ASSERT_TRUE(mgr->MakeDefaultDBFile(false, good));
  // 4096 bytes of 0x5a have the size of a database page but no SQLite header. An image of no bytes
  // and a null image are refused the same way, by returning false.
  EXPECT_FALSE(mgr->MakeDefaultDBFile(false, MakeImageBytes(std::vector<uint8_t>(4096, 0x5a))));
  EXPECT_FALSE(mgr->MakeDefaultDBFile(false, MakeImageBytes(std::vector<uint8_t>{})));
  EXPECT_FALSE(mgr->MakeDefaultDBFile(false, nullptr));
  EXPECT_EQ(ReadOne(*mgr->GetDefaultDB(), "SELECT A FROM T"), "good");
}

TEST_F(SqliteDb, RegistryPrefersTheDefaultAndKeepsConnectionsUntilDisposed) {
  LogCapture log;
  auto* mgr = QmSqliteDBMgr::Instance();
  auto first = MakeImage("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('first');");
  auto second = MakeImage("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('second');");
  // A null image is refused before the warning is written, so the log is still empty here and the
  // expected list starts with the next call.
  EXPECT_FALSE(mgr->ResisterDBFile("T", QmImageBytes()));
  EXPECT_TRUE(log.warning.empty());
  ASSERT_TRUE(mgr->ResisterDBFile("T", first));
  auto own = mgr->GetDBBySample("T");
  ASSERT_TRUE(own);
  // With no default open, GetDB hands out the same connection as GetDBBySample, not a second one.
  EXPECT_EQ(mgr->GetDB("T"), own);
  EXPECT_EQ(mgr->GetDB("Unregistered"), nullptr);

  // Registering again keeps the open connection on the first image until it is disposed.
  ASSERT_TRUE(mgr->ResisterDBFile("T", second));
  EXPECT_EQ(ReadOne(*mgr->GetDBBySample("T"), "SELECT A FROM T"), "first");
  mgr->DisposeDB("T");
  // Disposing closes the connection even for those who still hold it: the pointer stays valid, but
  // Execute on it gives null.
  EXPECT_FALSE(own->IsOpen());
  EXPECT_EQ(own->Execute("SELECT A FROM T"), nullptr);
  EXPECT_EQ(ReadOne(*mgr->GetDBBySample("T"), "SELECT A FROM T"), "second");
  mgr->DisposeDB("Unregistered");  // only its warning

  // With a default database open, every name reads the default.
  auto main = MakeImage("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('default');");
  ASSERT_TRUE(mgr->MakeDefaultDBFile(false, main));
  EXPECT_EQ(ReadOne(*mgr->GetDB("T"), "SELECT A FROM T"), "default");

  // GetDB leads to a GetDBBySample line while there is no default, also for a name never
  // registered. Once the default is open, GetDB("T") adds no line, so MakeDefaultDBFile comes
  // last.
  const std::vector<std::string> want = {
      "QmSqliteDBMgr.ResisterDBFile [dbTableName = T, bytes] ",
      "QmSqliteDBMgr.GetDBBySample [dbTableName = T] ",
      "QmSqliteDBMgr.GetDBBySample [dbTableName = T] ",
      "QmSqliteDBMgr.GetDBBySample [dbTableName = Unregistered] ",
      "QmSqliteDBMgr.ResisterDBFile [dbTableName = T, bytes] ",
      "QmSqliteDBMgr.GetDBBySample [dbTableName = T] ",
      "QmSqliteDBMgr.DisposeDB [dbTableName = T] ",
      "QmSqliteDBMgr.GetDBBySample [dbTableName = T] ",
      "QmSqliteDBMgr.DisposeDB [dbTableName = Unregistered] ",
      "QmSqliteDBMgr.MakeDefaultDBFile ",
  };
  EXPECT_EQ(log.warning, want);
}

TEST_F(SqliteDb, ANewDefaultReplacesTheOldOneWithoutClosingItUnderItsHolders) {
  auto* mgr = QmSqliteDBMgr::Instance();
  ASSERT_TRUE(mgr->MakeDefaultDBFile(
      false, MakeImage("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('old');")));
  // Holding this pointer keeps the old connection in use across the replacement, in contrast to
  // DisposeDB above, which closes it.
  auto held = mgr->GetDB("T");
  ASSERT_TRUE(mgr->MakeDefaultDBFile(
      false, MakeImage("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('custom');")));
  EXPECT_EQ(ReadOne(*mgr->GetDB("T"), "SELECT A FROM T"), "custom");
  EXPECT_EQ(ReadOne(*held, "SELECT A FROM T"), "old");
}

TEST_F(SqliteDb, ClearDisposesEverythingAndTheNextInstanceIsFresh) {
  auto* mgr = QmSqliteDBMgr::Instance();
  auto image = MakeImage("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('x');");
  ASSERT_TRUE(mgr->MakeDefaultDBFile(false, image));
  ASSERT_TRUE(mgr->ResisterDBFile("T", image));
  auto before = mgr->GetDefaultDB();
  EXPECT_TRUE(QmSqliteDBMgr::IsInstancing());
  {
    LogCapture log;
    // Clear also ends the instance, so `mgr` is not used after this point and the registry is
    // fetched again below.
    mgr->Clear();
    EXPECT_EQ(log.warning, std::vector<std::string>{"QmSqliteDBMgr.Clear"});
  }
  EXPECT_FALSE(QmSqliteDBMgr::IsInstancing());
  EXPECT_FALSE(QmSqliteDBMgr::IsInstanceExist());
  // A connection held from before the clear is closed, so it gives no reader.
  EXPECT_EQ(before->Execute("SELECT A FROM T"), nullptr);
  auto* fresh = QmSqliteDBMgr::Instance();
  EXPECT_TRUE(QmSqliteDBMgr::IsInstancing());
  EXPECT_EQ(fresh->GetDB("T"), nullptr);  // no images survive
}

TEST_F(SqliteDb, RegistersAFileByPath) {
  testing_support::TempDir dir;
  auto image = MakeImage("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('from file');");
  // The write returns an error value, so false means that the file was written.
  ASSERT_FALSE(rt::WriteAllBytes(dir.File("t.db"), image->data(), image->size()));
  auto* mgr = QmSqliteDBMgr::Instance();
  // An empty std::string selects the overload that takes a path; an empty path and a missing file
  // both return false without registering anything.
  EXPECT_FALSE(mgr->ResisterDBFile("T", std::string()));
  EXPECT_FALSE(mgr->ResisterDBFile("T", dir.File("missing.db")));
  LogCapture log;
  ASSERT_TRUE(mgr->ResisterDBFile("T", dir.File("t.db")));
  EXPECT_EQ(log.warning.front(), "QmSqliteDBMgr.ResisterDBFile [dbTableName = T, dbFilePath = " +
                                     dir.File("t.db") + "] ");
  EXPECT_EQ(ReadOne(*mgr->GetDB("T"), "SELECT A FROM T"), "from file");
}

TEST_F(SqliteDb, StatementErrorsReachTheCaller) {
  auto image = MakeImage("CREATE TABLE T (A TEXT);");
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, image));
  std::string error;
  // The unknown column is found when the statement is prepared, so there is no reader at all and
  // the reason comes back through `error`.
  EXPECT_EQ(QmSqliteDBMgr::Instance()->GetDefaultDB()->Execute("SELECT B FROM T", &error), nullptr);
  EXPECT_NE(error.find("no such column"), std::string::npos) << error;
}

TEST(SqliteUtil, SelectStatementWithAndWithoutCondition) {
  // An empty condition must leave out WHERE altogether, as SQL does not accept the word without an
  // expression.
  EXPECT_EQ(QmSqliteUtil::ToSelectStatement("A,B", "T", ""), "SELECT A,B FROM T");
  EXPECT_EQ(QmSqliteUtil::ToSelectStatement("A,B", "T", "A=3"), "SELECT A,B FROM T WHERE A=3");
}

TEST(SqliteDbMgrLog, HooksFormatOnlyWithParameters) {
  LogCapture log;
  // With parameters, {0} is replaced and doubled braces become single ones. Without parameters the
  // text passes through untouched, so a message that happens to contain braces is not damaged.
  QmSqliteDBMgr::LogNormal("{0} and {1} {{x}}", std::vector<std::string>{"a", "b"});
  QmSqliteDBMgr::LogWarning("kept {0} {braces}");
  // Log writes to the error channel, unlike LogNormal and LogWarning, which have channels of their
  // own.
  QmSqliteDBMgr::Log("to error {0}", std::vector<std::string>{"e"});
  EXPECT_EQ(log.normal, std::vector<std::string>{"a and b {x}"});
  EXPECT_EQ(log.warning, std::vector<std::string>{"kept {0} {braces}"});
  EXPECT_EQ(log.error, std::vector<std::string>{"to error e"});
}

}  // namespace
}  // namespace gamedata_test
