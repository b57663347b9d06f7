#include <gtest/gtest.h>

#include <filesystem>

#include "build_paths.h"
#include "engine_harness.h"
#include "gamedata/access/qm_free_bundle_data_manager.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/free_bundle_string.h"
#include "runtime/base/file_io.h"
#include "../../startup_support.h"
#include "temp_dir.h"

namespace startup_test {
namespace {

class FreeBundleStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAll();
    QmFreeBundleDataManager::ResetStatics();
    DBC_FreeBundleString::Clear();
  }
  void TearDown() override {
    QmFreeBundleDataManager::ResetStatics();
    DBC_FreeBundleString::Clear();
    ResetAll();
  }
  // The built-in resources as the application ships them: the template and its image.
  void ShipTemplate() {
    ShipTemplateFile();
    std::filesystem::copy_file(std::string(QM_GAMEDATA_DIR) + "/FreeBundleString.bytes",
                               dir.File("Singleton/FreeBundleString.bytes"),
                               std::filesystem::copy_options::overwrite_existing);
    Register();
  }
  // The template with an image of `rows` (an INSERT into the table) in place of the sample's.
  void ShipTemplateWith(const std::string& rows) {
    ShipTemplateFile();
    QmImageBuildResult image = QmBuildImage({DBC_CreateTableSql(DBC_FreeBundleString::TableInfo()), rows});
    ASSERT_TRUE(image.bytes) << image.error;
    ASSERT_FALSE(rt::WriteAllBytes(dir.File("Singleton/FreeBundleString.bytes"), image.bytes->data(),
                                   image.bytes->size()));
    Register();
  }
  void ShipTemplateFile() {
    ASSERT_FALSE(rt::WriteAllText(dir.File("Singleton/QmFreeBundleDataManager.template"),
                                  "QmFreeBundleDataManager"));
  }
  void Register() {
    rt::Resources::SetRoot(dir.Path().string());
    QmFreeBundleDataManager::RegisterTemplate();
  }
  testing_support::TempDir dir;
};

// The sample writes English in its Japanese columns; a row of three different texts tells the
// columns apart.
TEST_F(FreeBundleStore, TextsResolveBeforeAnyDownloadInEachLanguage) {
  struct Case {
    QmLanguage::eDefine language;
    const char* cancel;
  };
  for (const Case& c : {Case{QmLanguage::eDefine::_Kor, "취소"},
                        Case{QmLanguage::eDefine::_Eng, "Cancel"},
                        Case{QmLanguage::eDefine::_Jpn, "キャンセル"}}) {
    TearDown();
    SetUp();
    ShipTemplateWith(
        "INSERT INTO FreeBundleString (String_ID, Name_Kor, Name_Eng, Name_Jpn, MessageBoxType, IsNotify, "
        "IgnoreBackButton, IsTestData) VALUES (101, '취소', 'Cancel', 'キャンセル', 0, 0, 0, 0);");
    QmLanguage::CurrentLanguage = c.language;
    testing_support::EngineHarness harness;
    QmFreeBundleDataManager* store = QmFreeBundleDataManager::Get();
    ASSERT_NE(store, nullptr);
    const DBC_FreeBundleString* row = store->GetStringData(Ref_FreeBundleString::Button_Cancel);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name(), c.cancel);
    EXPECT_EQ(store->GetStringData(Ref_FreeBundleString::Button_Cancel, true), row);
  }
}

TEST_F(FreeBundleStore, LoadsOnceAndOutlivesTheGameDataReset) {
  ShipTemplate();
  testing_support::EngineHarness harness;
  QmFreeBundleDataManager* store = QmFreeBundleDataManager::Get();
  ASSERT_NE(store, nullptr);
  auto* rows = DBC_FreeBundleString::GetAll();
  ASSERT_NE(rows, nullptr);
  store->InitData();  // the splash screen's explicit call: nothing is read again
  EXPECT_EQ(DBC_FreeBundleString::GetAll(), rows);
  EXPECT_EQ(QmFreeBundleDataManager::Get(), store);
  // The game data's reset clears its own tables and the registry, not these texts.
  DBC_SQL_Table_List().Clear();
  QmSqliteDBMgr::Instance()->Clear();
  EXPECT_NE(store->GetStringData(Ref_FreeBundleString::Button_Ok), nullptr);
}

TEST_F(FreeBundleStore, WithoutItsTemplateTheStoreIsEmptyAndSaysSo) {
  rt::Resources::SetRoot(dir.Path().string());
  testing_support::EngineHarness harness;
  testing_support::EngineLogCapture log;
  QmFreeBundleDataManager* store = QmFreeBundleDataManager::Get();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(log.Has(rt::LogType::Error, "DBC_Ref_FreeBundleString ResisterDB Failed!!!"));
  EXPECT_EQ(store->GetStringData(Ref_FreeBundleString::Button_Ok), nullptr);
}

// The pre-download texts through the text lookup, as start-up reads them before any download.
TEST_F(FreeBundleStore, TextLookupReadsTheStoreAndFormats) {
  ShipTemplate();
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Eng;
  testing_support::EngineHarness harness;
  EXPECT_EQ(QmString::Get(Ref_FreeBundleString::Loading_Download, {42}), "Downloading... 42%");
  EXPECT_EQ(QmString::Get(Ref_FreeBundleString::Loading_Download), "Downloading... {0}%");
  EXPECT_EQ(QmString::Get(Ref_FreeBundleString::Button_Cancel), "Cancel");
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn;
}

}  // namespace
}  // namespace startup_test
