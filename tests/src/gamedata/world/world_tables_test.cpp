#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../gamedata_support.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/dbc_read_error.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "world_tables.h"

namespace world_test {
namespace {

using namespace gamedata_test;

struct Loader {
  std::string table;
  std::function<long()> count;  // rows of GetAll(), or -1 when it gives none
  std::function<bool()> failed;
};

std::vector<Loader> AllLoaders() {
  std::vector<Loader> loaders;
#define QM_WORLD_LOADER_(T)                                      \
  loaders.push_back({#T,                                         \
                     [] {                                        \
                       auto* all = DBC_##T::GetAll();            \
                       return all ? long(all->size()) : -1L;     \
                     },                                          \
                     [] { return DBC_##T::LastError() != nullptr; }});
  QM_WORLD_TABLES(QM_WORLD_LOADER_)
#undef QM_WORLD_LOADER_
  return loaders;
}

class WorldTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFramework();
    ClearWorldTables();
  }
  void TearDown() override {
    ClearWorldTables();
    ResetFramework();
  }
};

TEST_F(WorldTables, TheGroupListHoldsEveryTableOnceInOrderWithItsKeyFirst) {
  std::vector<std::string> listed;
  for (const DBC_TableInfo* info : DBC_WorldTables()) {
    listed.push_back(info->tableName);
    ASSERT_FALSE(info->columns.empty());
    EXPECT_STREQ(info->columns[0].name, info->keyName) << info->tableName;
    EXPECT_FALSE(info->textKey) << info->tableName;
    EXPECT_EQ(DBC_FindTable(info->tableName), info);
  }
  std::vector<std::string> declared;
  for (const Loader& loader : AllLoaders()) declared.push_back(loader.table);
  EXPECT_EQ(listed, declared);
  EXPECT_EQ(listed.size(), 45u);
}

TEST_F(WorldTables, ColumnCountsAndSelectListsAreThoseOfTheTables) {
  struct Case {
    const DBC_TableInfo& info;
    size_t columns;
  };
  const Case cases[] = {
      {DBC_WorldData::TableInfo(), 16},       {DBC_ZoneList::TableInfo(), 26},
      {DBC_MinigameData::TableInfo(), 28},    {DBC_QuestInfoTable::TableInfo(), 56},
      {DBC_QuestStepTable::TableInfo(), 22},  {DBC_StepType::TableInfo(), 23},
      {DBC_AchieveInfoTable::TableInfo(), 31}, {DBC_RequestData::TableInfo(), 37},
      {DBC_NPCAIData::TableInfo(), 36},       {DBC_DailyMissionInfoTable::TableInfo(), 32},
      {DBC_FarmData::TableInfo(), 48},        {DBC_FieldList::TableInfo(), 46},
      {DBC_FishData::TableInfo(), 13},        {DBC_TutorialReward::TableInfo(), 9},
  };
  for (const Case& c : cases) EXPECT_EQ(c.info.columns.size(), c.columns) << c.info.tableName;
  EXPECT_EQ(DBC_DecoPenalty::TableInfo().columnNames,
            "EmptyTileRate,DecoPenaltyValue,DecoPenaltyVaule,IsTestData");
  EXPECT_EQ(DBC_FieldList::TableInfo().columnNames.substr(0, 64),
            "FieldId,Name_Kor,Desc_Kor,Name_Eng,Name_Jpn,Desc_Eng,Desc_Jpn,Fi");
}

TEST_F(WorldTables, EveryTableLoadsFromTheSampleImage) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  LogCapture log;
  for (const Loader& loader : AllLoaders()) {
    EXPECT_GT(loader.count(), 0) << loader.table;
    EXPECT_FALSE(loader.failed()) << loader.table;
  }
  EXPECT_TRUE(log.error.empty()) << log.error.front();
}

// What a growing crop offers to speed it up: every ampoule a sample farm names is an item with
// the buff it gives (an item without one, such as a recipe, is listed with no effect and does
// nothing when used).
TEST_F(WorldTables, EverySampleFarmsAmpouleIsAnItemWithItsBuff) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  const auto* farms = DBC_FarmData::GetAll();
  ASSERT_NE(farms, nullptr);
  int named = 0;
  for (const auto& farm : *farms) {
    ASSERT_TRUE(farm);
    for (int32_t itemId : farm->AmpouleItemIdArray) {
      ++named;
      const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
      ASSERT_NE(item, nullptr) << "farm " << farm->FarmId() << " names item " << itemId;
      EXPECT_TRUE(item->BuffDescArray && !item->BuffDescArray->empty() && !item->BuffDescValueArray.empty())
          << "farm " << farm->FarmId() << ": item " << itemId << " gives no buff";
    }
  }
  EXPECT_GT(named, 0);
  DBC_ItemData::Clear();
}

}  // namespace
}  // namespace world_test
