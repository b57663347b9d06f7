#pragma once
// The item group's tables for the tests: one list to clear and load them all, and a fixture
// that opens a small image of some of them as the default database.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/animation_tables.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/items/box_data.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/items/level_tables.h"
#include "gamedata/items/preset_tables.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "src/gamedata_support.h"

#define QM_ITEMS_TEST_TABLES(X) \
  X(ItemData)                   \
  X(ItemType)                   \
  X(GroupItemData)              \
  X(LimitShareGroup)            \
  X(BoxData)                    \
  X(BuffData)                   \
  X(BuffDesc)                   \
  X(CraftingData)               \
  X(CraftingAnimData)           \
  X(CraftType)                  \
  X(ReformItemData)             \
  X(ExchangeItemData)           \
  X(CharData)                   \
  X(CharPartData)               \
  X(CharChangeData)             \
  X(AccPartType)                \
  X(CharBodyColorSet)           \
  X(CharEyeColorSet)            \
  X(CharHairColorSet)           \
  X(ColorListData)              \
  X(FlatColorData)              \
  X(AnimationLists)             \
  X(AnimChangeList)             \
  X(UserPreset)                 \
  X(InvenPreset)                \
  X(UserGender)                 \
  X(UserZodiac)                 \
  X(InventoryExpandData)        \
  X(DressroomExpandData)        \
  X(AvatarInventoryExpandData)  \
  X(BookData)                   \
  X(BookCollection)             \
  X(LevelTable)                 \
  X(RegularData)                \
  X(DefaultTodayMessage)

namespace items_test {

using namespace Quenmar::GameData;

inline void ClearItemTables() {
#define QM_CLEAR_(T) ::Quenmar::GameData::DBC_##T::Clear();
  QM_ITEMS_TEST_TABLES(QM_CLEAR_)
#undef QM_CLEAR_
}

// Every message of the framework's three hooks, in one list.
inline std::vector<std::string> AllLines(const gamedata_test::LogCapture& log) {
  std::vector<std::string> all = log.normal;
  all.insert(all.end(), log.warning.begin(), log.warning.end());
  all.insert(all.end(), log.error.begin(), log.error.end());
  return all;
}

inline bool Logged(const gamedata_test::LogCapture& log, const std::string& part) {
  for (const std::string& line : AllLines(log))
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// Clears the tables and the framework around each test.
class ItemTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gamedata_test::ResetFramework();
    ClearItemTables();
  }
  void TearDown() override {
    ClearItemTables();
    gamedata_test::ResetFramework();
  }
  // Opens an image of the given tables' schemas with the inserts as the default database.
  void OpenFixture(std::initializer_list<const DBC_TableInfo*> tables, const std::string& sql) {
    std::string script;
    for (const DBC_TableInfo* info : tables) script += DBC_CreateTableSql(*info);
    script += sql;
    ASSERT_TRUE(
        QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
  }
  void OpenSample() {
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(
        false, gamedata_test::ReadSampleImage("GameData.bytes")));
  }
};

}  // namespace items_test
