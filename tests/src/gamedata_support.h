#pragma once
// Shared pieces of the game-data tests: log capture, fixture images, and a reset of the whole
// framework between tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_image_bytes.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/framework/qm_sqlite_db.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/log.h"

namespace gamedata_test {

using namespace Quenmar::GameData;

inline constexpr const char* kKey = "0x00112233445566778899aabbccddeeff";
inline constexpr const char* kOtherKey = "0xffeeddccbbaa99887766554433221100";

// Collects what the framework sends to its log while alive.
struct LogCapture {
  std::vector<std::string> normal, warning, error;
  struct Into final : IQmDataLog {
    LogCapture* to;
    explicit Into(LogCapture* to) : to(to) {}
    void Normal(const std::string& s) override { to->normal.push_back(s); }
    void Warning(const std::string& s) override { to->warning.push_back(s); }
    void Error(const std::string& s) override { to->error.push_back(s); }
  };
  LogCapture() { DataLogSeam().Install(std::make_shared<Into>(this)); }
  ~LogCapture() { DataLogSeam().Reset(); }
};

inline QmImageBytes MakeImage(const std::string& sql, const std::string& key = {}) {
  QmImageBuildResult built = QmBuildImage({sql}, key);
  EXPECT_TRUE(built.bytes.has_value()) << built.error;
  return built.bytes ? MakeImageBytes(std::move(*built.bytes)) : nullptr;
}

inline QmImageBytes ReadSampleImage(const std::string& name) {
  auto bytes = rt::ReadAllBytes(std::string(QM_GAMEDATA_DIR) + "/" + name);
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes ? MakeImageBytes(std::move(*bytes)) : nullptr;
}

// Makes an image of `sql` the only default database, lets the tables load from it, and sets the
// language the texts are read in.
inline void UseTextImage(const std::vector<std::string>& sql,
                         QmLanguage::eDefine language = QmLanguage::eDefine::_Jpn) {
  QmSqliteDBMgr::Instance()->Clear();
  auto image = QmBuildImage(sql);
  ASSERT_TRUE(image.bytes) << image.error;
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, MakeImageBytes(*image.bytes)));
  QmGameDataMgr::m_IsDBCLoadStarted = true;
  QmLanguage::CurrentLanguage = language;
}

// Drops the registry and the key, and resets the language; tables are cleared by each test.
inline void ResetFramework() {
  QmSqliteDBMgr::Instance()->Clear();
  QmSqliteDB::SetDatabaseKey("");
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn;
}

}  // namespace gamedata_test
