/*
 * Runs the game-data start-up against sample or hand-built images and checks what the static
 * caches, flags and logs hold afterwards. Most cases go through StartUp, which takes a manager
 * from its template to loaded tables and then destroys it, so the later checks read state that
 * outlives the manager. That state is static and shared across tests, which is why ResetAll runs
 * around each fixture case and is called by hand in the server-list test. The remaining cases
 * check the table lists and column descriptions directly, without a manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "foundation/task/qm_progress_print.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/cmd_result.h"
#include "gamedata/tables/data_version.h"
#include "gamedata/tables/dbc_table_list.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/string_format.h"
#include "gamedata/tables/ui_string.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "gamedata/items/level_tables.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "../../startup_support.h"
#include "temp_dir.h"

namespace startup_test {
namespace {

// Resets on both sides: the load flags, caches and registered bundles are static, so a case could
// otherwise start with tables that an earlier one had loaded.
class GameDataStart : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }

  // The listed tables that no group declares yet.
  static std::vector<std::string> Undeclared() {
    // Keeps the order of TableNames(), because the result is compared element by element with
    // FailedTables(). A name sits in the list even when DBC_FindTable has no declaration for it.
    std::vector<std::string> missing;
    for (const char* name : DBC_SQL_Table_List::TableNames())
      if (DBC_FindTable(name) == nullptr) missing.push_back(name);
    return missing;
  }

  // frames counts the steps taken while the load was still running; the extra step after the loop
  // is not included. progress can therefore hold one value more than frames, since the first batch
  // runs before any step.
  struct Run {
    std::vector<float> progress;  // one value per frame
    int frames = 0;
    std::vector<std::string> failed;
  };

  // The start-up's game-data step: the manager from its template, its image opened, the tables
  // loaded over frames into the progress range 0.2..0.8, then the databases closed, the manager
  // destroyed and its bundle unloaded with its objects.
  Run StartUp(testing_support::EngineHarness& harness) {
    Run run;
    QmGameDataMgr* mgr = QmGameDataMgr::Get();
    EXPECT_NE(mgr, nullptr);
    if (mgr == nullptr) return run;
    EXPECT_TRUE(mgr->Init());
    // The lambda holds run by reference, so the load has to end or be dropped before run leaves
    // scope. The two bounds map a fraction of tables to the bar: 30 of 143 gives 0.2 + 0.6 * 30 /
    // 143, about 0.326, and 143 of 143 gives 0.8.
    auto print = std::make_shared<QmProgressPrint>(
        [&run](float value, bool) { run.progress.push_back(value); }, 0.2f, 0.8f);
    rt::RoutineHandle load = mgr->StartRoutine(mgr->_LoadAll(print));
    // The limit of 20 frames turns a load that never ends into a failed expectation instead of a
    // hang; the sample needs 4.
    while (load.IsRunning() && run.frames < 20) {
      harness.Step();
      ++run.frames;
    }
    harness.Step();  // the frame that reports the end
    // Copied out now because the list is a member of the manager, which is destroyed a few lines
    // below.
    run.failed = mgr->m_DBC_SQL_List.FailedTables();
    QmSqliteDBMgr::Instance()->Clear();
    // The game object is fetched while mgr is still valid. Destroying it takes the manager with
    // it, so mgr must not be used after the next line.
    rt::GameObject* go = mgr->GetGameObject();
    rt::Object::DestroyImmediate(go);
    QmUtil::UnloadAssetBundle(eBundleNameType::Singleton_GameData, true);
    return run;
  }
};

TEST_F(GameDataStart, LoadsTheSampleImageThroughTheTemplateOverFiveFrames) {
  UseSampleBundles();
  testing_support::EngineHarness harness;
  Run run = StartUp(harness);
  // Starting the routine already loads the first 30 tables, so five batches take four steps: 30 +
  // 4 steps of 30, 30, 30 and 23 = 143.
  EXPECT_EQ(run.frames, 4);  // 30 tables now, then 30, 30, 30 and 23 in the next frames
  std::vector<float> expected;
  for (int loaded : {30, 60, 90, 120, 143}) expected.push_back(0.2f + 0.6f * loaded / 143.0f);
  ASSERT_EQ(run.progress.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(run.progress[i], expected[i], 1e-5);
  // Every listed table that is declared loads; the rest are reported, and then the data is not
  // ready.
  EXPECT_EQ(run.failed, Undeclared());
  // One failed table is enough to keep the data from being ready, so the flag follows whether the
  // undeclared list is empty. The started flag below is set in either case.
  EXPECT_EQ(QmGameDataMgr::m_IsDBCLoadComplete, Undeclared().empty());
  EXPECT_TRUE(QmGameDataMgr::m_IsDBCLoadStarted);
  // The manager is gone, and no second one is made.
  EXPECT_FALSE(QmGameDataMgr::IsInstancing());
  EXPECT_EQ(QmGameDataMgr::Get(), nullptr);
  EXPECT_EQ(QmAssetBundlesMgr::GetLoadedAssetBundle("singleton_gamedata"), nullptr);
  // The caches outlive the databases.
  ASSERT_NE(DBC_DataVersion::GetAll(), nullptr);
  // DataVersion is the last name in the load order, so its single row also shows that the final
  // batch of 23 was read.
  EXPECT_EQ(DBC_DataVersion::GetAll()->size(), 1u);
}

TEST_F(GameDataStart, TheLoadBuildsTheDerivedDataFromItsOwnCaches) {
  UseSampleBundles();
  testing_support::EngineHarness harness;
  // An instance left from earlier caches is replaced, not refilled.
  QmNetGameData* stale = QmNetGameData::Get();
  // A marker that would show through if the old instance were kept. The stale pointer is not used
  // after StartUp, because the load replaces the object it points to.
  stale->MarketExpandMaxId = -99;
  Run run = StartUp(harness);
  // Derived data is built only once the tables are complete, so nothing below means anything if
  // this fails. The count printed is the number of failed tables.
  ASSERT_TRUE(QmGameDataMgr::m_IsDBCLoadComplete) << run.failed.size();
  ASSERT_TRUE(QmNetGameData::IsInstancing());
  QmNetGameData* data = QmNetGameData::Get();
  ASSERT_NE(DBC_MarketExpandData::GetAll(), nullptr);
  ASSERT_FALSE(DBC_MarketExpandData::GetAll()->empty());
  // The expected value is the id of the last cached row, not a maximum worked out here, so the
  // order of the sample's rows matters.
  EXPECT_EQ(data->MarketExpandMaxId, DBC_MarketExpandData::GetAll()->back()->MarketId());
  ASSERT_NE(DBC_LevelTable::GetAll(), nullptr);
  // Compares addresses, not contents: the sorted list is the level table's own cache. Clearing
  // that cache would also take the rows away from the derived data.
  EXPECT_EQ(data->SortedLevelTable(), DBC_LevelTable::GetAll());
}

TEST_F(GameDataStart, ReadsATextOfEachKindInEachLanguage) {
  // One expected text from each table that is read by number, plus the first parameter of the
  // "_UR" format row. That parameter is empty outside Korean, where the particle has no
  // counterpart.
  struct Case {
    QmLanguage::eDefine language;
    const char* cmdResult;
    const char* messageBox;
    const char* uiString;
    const char* gameString;
    const char* formatParam0;
  };
  const Case cases[] = {
      {QmLanguage::eDefine::_Kor, "서버 응답 시간이 초과되었습니다.", "{0}을(를) 판매하시겠습니까?",
       "사용", "레벨 {0} 달성!", "를"},
      {QmLanguage::eDefine::_Eng, "The server did not answer in time.", "Sell {0}?", "Use",
       "Reached level {0}!", ""},
      // The sample's message boxes read English under Japanese too.
      {QmLanguage::eDefine::_Jpn, "サーバーの応答がタイムアウトしました。", "Sell {0}?",
       "使用", "レベル{0}達成！", ""},
  };
  for (const Case& c : cases) {
    // Each language gets a complete fresh load, with the language chosen before StartUp. The case
    // therefore says nothing about changing the language once tables are cached.
    ResetAll();
    QmLanguage::CurrentLanguage = c.language;
    UseSampleBundles();
    testing_support::EngineHarness harness;
    StartUp(harness);
    SCOPED_TRACE(static_cast<int>(c.language));
    const DBC_CmdResult* result = DBC_CmdResult::GetData(100);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Name(), c.cmdResult);
    const DBC_MessageBox* box = DBC_MessageBox::GetData(7002);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name(), c.messageBox);
    ASSERT_NE(DBC_UIString::GetData(1000), nullptr);
    EXPECT_EQ(DBC_UIString::GetData(1000)->Name(), c.uiString);
    ASSERT_NE(DBC_GameString::GetData(1005), nullptr);
    EXPECT_EQ(DBC_GameString::GetData(1005)->Name(), c.gameString);
    // Unlike the other four tables, this one is looked up by a text key, and the key includes the
    // leading underscore.
    ASSERT_NE(DBC_StringFormat::GetData("_UR"), nullptr);
    EXPECT_EQ(DBC_StringFormat::GetData("_UR")->Param0(), c.formatParam0);
  }
}

TEST_F(GameDataStart, AFailingTableIsReportedAndTheDataIsNotReady) {
  // The sample sources without the result codes: that table has no rows to read.
  std::vector<std::string> scripts;
  for (const DBC_TableInfo* info : DBC_AllTables())
    if (std::string_view(info->tableName) != "CmdResult")
      scripts.push_back(DBC_CreateTableSql(*info));
  QmImageBuildResult image = QmBuildImage(scripts);
  ASSERT_TRUE(image.bytes) << image.error;
  // The custom image stands in for the bundle's data, while the manager's template still comes
  // from the sample bundles. It has to be set before StartUp, where Init opens the image.
  QmGameDataMgr::CustomData = *image.bytes;
  UseSampleBundles();
  testing_support::EngineHarness harness;
  testing_support::EngineLogCapture log;
  Run run = StartUp(harness);
  // Searches for the name instead of comparing the whole list, since undeclared tables are
  // reported there as well.
  EXPECT_NE(std::find(run.failed.begin(), run.failed.end(), "CmdResult"), run.failed.end());
  EXPECT_FALSE(QmGameDataMgr::m_IsDBCLoadComplete);
  EXPECT_FALSE(QmNetGameData::IsInstancing());  // nothing is derived from data not ready
  EXPECT_TRUE(log.Has(rt::LogType::Error, "table CmdResult failed to load")) << log.Count(rt::LogType::Error);
  EXPECT_TRUE(log.Has(rt::LogType::Error, "game data not ready"));
  // The tables after it still loaded, from the custom image (empty there).
  ASSERT_NE(DBC_UIString::GetAll(), nullptr);
  // An empty table counts as loaded: GetAll gives a list without rows, whereas a table that could
  // not be read has no list.
  EXPECT_TRUE(DBC_UIString::GetAll()->empty());
}

TEST_F(GameDataStart, InitTwiceOpensTheImageOnce) {
  UseSampleBundles();
  testing_support::EngineHarness harness;
  QmGameDataMgr* mgr = QmGameDataMgr::Get();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(QmGameDataMgr::Get(), mgr);
  ASSERT_TRUE(mgr->Init());
  // Init alone is enough for a table to be read; LoadAll has not run here.
  ASSERT_NE(DBC_CmdResult::GetAll(), nullptr);
  auto db = QmSqliteDBMgr::Instance()->GetDefaultDB();
  EXPECT_TRUE(mgr->Init());
  // The same database handle before and after shows that the second Init returned true without
  // opening the image again.
  EXPECT_EQ(QmSqliteDBMgr::Instance()->GetDefaultDB(), db);
}

// Bundle loading is switched on with a folder that does not exist, so the template cannot be
// found. Get then gives null and makes no empty manager, unlike the free-bundle store, which is
// created even without its template.
TEST_F(GameDataStart, WithoutTheTemplateThereIsNoManager) {
  BuildInfo info;
  info.IsBundleLoad = true;
  QmLoadAsset::SetBuildInfo(info);
  QmAssetBundlesMgr::BaseDownloadingURL = "/nonexistent";
  testing_support::EngineHarness harness;
  testing_support::EngineLogCapture log;
  EXPECT_EQ(QmGameDataMgr::Get(), nullptr);
  EXPECT_TRUE(log.Has(rt::LogType::Error, "PrefabToGameObject:: prefab is null QmGameDataMgr"));
  EXPECT_TRUE(log.Has(rt::LogType::Error, "singleton_gamedata"));  // the bundle that failed to open
}

TEST_F(GameDataStart, AnEmptyImageIsReportedAndLoadsNothing) {
  testing_support::TempDir dir;
  // The write calls give back an error value, so false means the file was written.
  ASSERT_FALSE(rt::WriteAllText(dir.File("gd/QmGameDataMgr.template"), "QmGameDataMgr"));
  // The file exists but has no bytes. Get can therefore build the manager from the template, and
  // Init is the step that fails.
  ASSERT_FALSE(rt::WriteAllBytes(dir.File("gd/GameData.bytes"), "", 0));
  rt::Resources::SetRoot(dir.Path().string());
  BuildInfo info;  // built-in resources
  info.BundlePaths["Singleton_GameData"] = "gd";
  QmLoadAsset::SetBuildInfo(info);
  QmGameDataMgr::RegisterTemplate();
  testing_support::EngineHarness harness;
  testing_support::EngineLogCapture log;
  QmGameDataMgr* mgr = QmGameDataMgr::Get();
  ASSERT_NE(mgr, nullptr);
  EXPECT_FALSE(mgr->Init());
  EXPECT_TRUE(log.Has(rt::LogType::Error, "DBC_SQL_Table_List Default DB Connection Failed!!!"));
  EXPECT_FALSE(mgr->LoadAll());
  // Without a database the load still goes through the whole list, so each of the 143 names is
  // reported instead of stopping at the first.
  EXPECT_EQ(mgr->m_DBC_SQL_List.FailedTables().size(), 143u);
  EXPECT_FALSE(QmGameDataMgr::m_IsDBCLoadComplete);
}

TEST(TableList, NamesEveryTableOnceInLoadOrderWithDataVersionLast) {
  auto names = DBC_SQL_Table_List::TableNames();
  ASSERT_EQ(names.size(), 143u);
  EXPECT_EQ(std::string(names.back()), "DataVersion");
  auto lower = [](std::string s) {
    // The cast matters: tolower is undefined for negative values, which a plain char can hold.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  // Stops one short of the end because DataVersion comes last regardless of the alphabet. The
  // strict comparison also rules out duplicates among the first 142 names, since two equal
  // neighbours would fail it.
  for (size_t i = 1; i + 1 < names.size(); ++i)
    EXPECT_LT(lower(names[i - 1]), lower(names[i])) << names[i];
}

TEST(TableList, MakeDBFilePathWritesOnlyPlainNamesInsideTheDataFolder) {
  testing_support::TempDir dir;
  const std::string saved = rt::Application::PersistentDataPath();
  // The data path is process-wide, so it points into the temporary folder for this test and is put
  // back at the end.
  rt::Application::SetPersistentDataPath(dir.File("data"));
  testing_support::EngineLogCapture log;
  auto image = [](std::string name, std::string text) {
    return std::make_shared<rt::TextAsset>(std::move(name),
                                           std::vector<uint8_t>(text.begin(), text.end()));
  };
  std::optional<std::string> path = DBC_SQL_Table_List::MakeDBFilePath(image("Game", "one"));
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, dir.File("data") + "/Game.db");
  // A second image replaces the first whole.
  ASSERT_EQ(DBC_SQL_Table_List::MakeDBFilePath(image("Game", "two")), path);
  EXPECT_EQ(rt::ReadAllText(*path), std::optional<std::string>("two"));
  // A parent step, a subfolder, an absolute path and a backslash are each refused, and the result
  // is none. The backslash is refused even where the platform treats it as an ordinary character.
  for (const char* name : {"../Game", "sub/Game", "/tmp/Game", "..\\Game"}) {
    EXPECT_EQ(DBC_SQL_Table_List::MakeDBFilePath(image(name, "x")), std::nullopt) << name;
  }
  // This is where "../Game" would have landed: data/../Game.db is Game.db beside the data folder.
  // Its absence shows that the refusal comes before any write.
  EXPECT_FALSE(std::filesystem::exists(dir.File("Game.db")));
  EXPECT_TRUE(log.Has(rt::LogType::Error, "MakeDBFilePath: the name \"../Game.db\" could reach outside its folder"));
  EXPECT_EQ(DBC_SQL_Table_List::MakeDBFilePath(nullptr), std::nullopt);
  rt::Application::SetPersistentDataPath(saved);
}

TEST(ServerTableList, RegistersOneFilePerTableAndLoadsFromThem) {
  ResetAll();
  testing_support::TempDir dir;
  std::vector<std::string> names = DBC_SERVER_SQL_Table_List::TableNames();
  // The client's 143 names without DataVersion, which has no file of its own here.
  ASSERT_EQ(names.size(), 142u);
  EXPECT_EQ(std::find(names.begin(), names.end(), "DataVersion"), names.end());
  // Every table's own image but UIString's; the result codes hold one row.
  for (const std::string& name : names) {
    const DBC_TableInfo* info = DBC_FindTable(name);
    // An undeclared table has no columns to build an image from. UIString is left out on purpose,
    // so that one declared table fails.
    if (info == nullptr || name == "UIString") continue;
    std::string script = DBC_CreateTableSql(*info);
    if (name == "CmdResult") {
      // Appended straight to the CREATE text, so that text has to end its own statement. Only
      // Name_Jpn is filled, which means Name() gives "seven" only while the current language is
      // Japanese.
      script += "INSERT INTO CmdResult (Result_ID, Name_Jpn) VALUES (7, 'seven');";
    }
    QmImageBuildResult image = QmBuildImage({script});
    ASSERT_TRUE(image.bytes) << image.error;
    ASSERT_FALSE(rt::WriteAllBytes(dir.File("GameData/" + name + ".bytes"), image.bytes->data(),
                                   image.bytes->size()));
  }
  testing_support::EngineLogCapture log;
  // Takes the folder that contains GameData, not GameData itself. A missing file makes the result
  // false but does not stop the others, as the CmdResult row read below shows.
  EXPECT_FALSE(DBC_SERVER_SQL_Table_List::RegisterAll(dir.File("")));  // UIString is missing
  EXPECT_FALSE(DBC_SERVER_SQL_Table_List::GetAll());
  EXPECT_TRUE(log.Has(rt::LogType::Error, "DBC_SERVER_SQL_Table_List: table UIString did not load"));
  ASSERT_NE(DBC_CmdResult::GetData(7), nullptr);
  EXPECT_EQ(DBC_CmdResult::GetData(7)->Name(), "seven");
  // Clear empties the caches and keeps the registry: the next load reads the files again.
  DBC_SERVER_SQL_Table_List::Clear();
  ASSERT_NE(DBC_CmdResult::GetAll(), nullptr);
  EXPECT_EQ(DBC_CmdResult::GetAll()->size(), 1u);
  ResetAll();
}

TEST(TableAttributes, DescribedTablesCarryTheirMarkAndColumnDescriptions) {
  const DBC_TableInfo* described[] = {DBC_FindTable("FieldPreset"), DBC_FindTable("NPCAIData"),
                                      DBC_FindTable("NPCAIDataGroup"),
                                      DBC_FindTable("ZoneAreaInfo")};
  for (const DBC_TableInfo* info : described) {
    ASSERT_NE(info, nullptr);
    SCOPED_TRACE(info->tableName);
    EXPECT_TRUE(info->classAttribute.has_value());
    // The attributes run parallel to the columns: index i describes column i, so the sizes must
    // match before the loop may index both.
    ASSERT_EQ(info->fieldAttributes.size(), info->columns.size());
    for (size_t i = 0; i < info->columns.size(); ++i) {
      ASSERT_TRUE(info->fieldAttributes[i].has_value()) << info->columns[i].name;
      EXPECT_FALSE(info->fieldAttributes[i]->Desc().empty()) << info->columns[i].name;
    }
  }
  EXPECT_EQ(DBC_FindTable("FieldPreset")->FieldAttribute("FieldId")->Desc(), "필드 ID");
  EXPECT_EQ(DBC_FindTable("FieldPreset")->FieldAttribute("NoSuchColumn"), nullptr);
  const DBC_TableInfo* plain = DBC_FindTable("CmdResult");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->classAttribute.has_value());
  // A column without a description gives null, just as an unknown column name does, so null alone
  // does not tell the two apart.
  EXPECT_EQ(plain->FieldAttribute("Result_ID"), nullptr);
  DBC_FieldAttribute attribute("설명");
  attribute.SetDesc("other");
  EXPECT_EQ(attribute.Desc(), "other");
}

}  // namespace
}  // namespace startup_test
