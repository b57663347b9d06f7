#pragma once
// A fixture for the derived game data: a small image of the tables a test fills, opened as the
// default database; every table the build reads cleared around each test, the derived data
// dropped, its neighbours and the test-data flag back to their defaults, the server clock fixed.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_state.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/animation_tables.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "gamedata/pets_shops/pet_house_expend.h"
#include "gamedata/world/deco_penalty.h"
#include "gamedata/world/gf_table.h"
#include "runtime/base/clock.h"
#include "src/gamedata_support.h"

#define QM_DERIVED_TEST_TABLES(X)                                                           \
  X(ItemData) X(FarmData) X(FieldList) X(ZoneList) X(ShopGoods) X(ShopSetInfo) X(ShopSetItem) \
  X(SeasonShopSetInfo) X(SeasonShopSetItem) X(MinigameData) X(CraftingData) X(GroupItemData)  \
  X(LimitShareGroup) X(InviteReward) X(InventoryExpandData) X(DressroomExpandData)            \
  X(AvatarInventoryExpandData) X(PetHouseExpend) X(MarketExpandData) X(DecoBonus)             \
  X(DecoPenalty) X(GFTable) X(LevelTable) X(UserPreset) X(FriendScript) X(SummonNpcScript)    \
  X(GoogleAchieveTable) X(AnimChangeList)

namespace derived_test {

using namespace Quenmar::GameData;

inline void ClearDerivedTables() {
#define QM_CLEAR_(T) ::Quenmar::GameData::DBC_##T::Clear();
  QM_DERIVED_TEST_TABLES(QM_CLEAR_)
#undef QM_CLEAR_
}

// Server now: 2020-01-01 12:00 UTC.
inline rt::DateTime FixedNow() { return rt::DateTime(2020, 1, 1, 12, 0, 0, rt::DateTimeKind::Utc); }

class DerivedDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gamedata_test::ResetFramework();
    ClearDerivedTables();
    QmNetGameData::Clear();
    QmNetGameData::ResetNeighbours();
    QmUtil::ResetState();
    QmNeighbourServices::Reset();
    clock_ = std::make_unique<rt::ScopedClock>(std::make_shared<rt::ManualClock>(FixedNow()));
  }
  void TearDown() override {
    QmNetGameData::Clear();
    QmNetGameData::ResetNeighbours();
    ClearDerivedTables();
    gamedata_test::ResetFramework();
    QmUtil::ResetState();
    clock_.reset();
  }
  // Opens an image with every table the build reads (empty unless the inserts fill it).
  void OpenFixture(const std::string& inserts) {
    std::string script;
#define QM_SCHEMA_(T) script += DBC_CreateTableSql(DBC_##T::TableInfo());
    QM_DERIVED_TEST_TABLES(QM_SCHEMA_)
#undef QM_SCHEMA_
    script += inserts;
    ASSERT_TRUE(
        QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
  }
  std::unique_ptr<rt::ScopedClock> clock_;
};

}  // namespace derived_test
