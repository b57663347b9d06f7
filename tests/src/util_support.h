/*
 * Gives each test empty tables, default shared state and a fixed clock, and lets it open a
 * database holding just the rows it needs. One macro list drives both the clearing and the schema,
 * so the two cannot drift apart. A test calls OpenFixture with its INSERT statements after SetUp
 * has run, then calls the helper under test. RecordingPresenter can take the place of the window
 * framework where a helper opens boxes or UI modes.
 */
#pragma once
// A fixture for the utility helpers: a small image of the tables a test fills, opened as the
// default database, the tables cleared around each test and the shared flags reset.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/neighbour_services.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_state.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/value_format_type.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/zone_list.h"
#include "gamedata/tables/open_tables.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/pets_shops/pet_buff_info.h"
#include "gamedata/pets_shops/pet_buff_preset_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "runtime/base/clock.h"
#include "runtime/base/culture.h"
#include "src/gamedata_support.h"

// Each name needs a DBC_ class with Clear and TableInfo. A table added here is cleared around each
// test and created in each image.
#define QM_UTIL_TEST_TABLES(X)                                                               \
  X(ItemData) X(PriceType) X(RewardType) X(ColorListData) X(BuffDesc) X(ValueFormatType)     \
  X(AchieveInfoTable) X(CraftingData) X(FarmData) X(ZoneList) X(OpenData) X(ShopGoods)          \
  X(InventoryExpandData) X(DressroomExpandData) X(PetBuffPresetData) X(PetBuffInfo) X(IconTagType)

namespace util_test {

using namespace Quenmar::GameData;

// A window framework that records the boxes it is asked to show and the UI modes begun.
struct RecordingPresenter : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  std::vector<int32_t> modes;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
  // Accepts each mode and drops the second argument, so a helper under test always sees its mode
  // begin.
  bool UIModeBegin(eQmUIMode mode, int32_t) override {
    modes.push_back(static_cast<int32_t>(mode));
    return true;
  }
  // The cash shop window, while `cashShopShown`, exists and shows.
  bool cashShopShown = false;
  bool IsHaveWindow(eQmWindowType type) override { return cashShopShown && type == eQmWindowType::Shop_Cash; }
  // The address of token_ serves as a non-null handle. It points to an int, not a component, so it
  // must not be dereferenced.
  rt::Component* GetWindow(eQmWindowType type) override {
    return IsHaveWindow(type) ? reinterpret_cast<rt::Component*>(&token_) : nullptr;
  }
  bool IsShowWindow(const rt::Component* window) override { return window != nullptr; }
  // Text ids in the order the boxes were shown, repeats included.
  std::vector<int32_t> BoxIds() const {
    std::vector<int32_t> ids;
    for (const auto& box : boxes) ids.push_back(box->Spec().textId);
    return ids;
  }

 private:
  int token_ = 0;  // stands for the window: only compared, never used
};

inline void ClearUtilTables() {
#define QM_CLEAR_(T) ::Quenmar::GameData::DBC_##T::Clear();
  QM_UTIL_TEST_TABLES(QM_CLEAR_)
#undef QM_CLEAR_
}

class UtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gamedata_test::ResetFramework();
    ClearUtilTables();
    QmUtil::ResetState();
    QmNeighbourServices::Reset();
    rt::Culture::ResetCurrent();
    // Time starts at noon UTC on 1 January 2020, so results that depend on the date do not change
    // with the day of the run.
    clock_ = std::make_unique<rt::ScopedClock>(std::make_shared<rt::ManualClock>(
        rt::DateTime(2020, 1, 1, 12, 0, 0, rt::DateTimeKind::Utc)));
  }
  void TearDown() override {
    ClearUtilTables();
    gamedata_test::ResetFramework();
    QmUtil::ResetState();
    rt::Culture::ResetCurrent();
    clock_.reset();
  }
  // The tables are created before the inserts run, so a row may go into any listed table, and
  // tables without rows still exist. A failed ASSERT_TRUE leaves this function but not the calling
  // test.
  void OpenFixture(const std::string& inserts) {
    std::string script;
#define QM_SCHEMA_(T) script += DBC_CreateTableSql(DBC_##T::TableInfo());
    QM_UTIL_TEST_TABLES(QM_SCHEMA_)
#undef QM_SCHEMA_
    script += inserts;
    ASSERT_TRUE(
        QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
  }
  std::unique_ptr<rt::ScopedClock> clock_;
};

}  // namespace util_test
