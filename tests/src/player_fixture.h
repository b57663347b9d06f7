#pragma once
// The player model's tests: a small game-data image of the tables the model reads, a fresh root
// context installed as the current login, and every singleton, hook and stand-in log reset
// around each test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "context/client_data.h"
#include "context/condition/context_utills.h"
#include "context/context_neighbours.h"
#include "context/hud/cd_hud_display.h"
#include "context/level/cd_level_up_result.h"
#include "context/loading/cd_loading.h"
#include "context/menu/cd_main_menu.h"
#include "context/option/cd_game_option.h"
#include "context/progress/cd_progress.h"
#include "context/standin_calls.h"
#include "context/timer/cd_timer.h"
#include "context/user/cd_user.h"
#include "foundation/neighbour_services.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/items/level_tables.h"
#include "gamedata/items/preset_tables.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/pets_shops/friend_script.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "gamedata/pets_shops/pet_buff_info.h"
#include "gamedata/pets_shops/pet_buff_preset_data.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "gamedata/tables/loading_data.h"
#include "gamedata/tables/open_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/deco_bonus.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/minigame_data.h"
#include "gamedata/world/zone_list.h"
#include "src/gamedata_support.h"
#include "runtime/base/global_reset.h"

#define QM_PLAYER_TEST_TABLES(X)                                                                  \
  X(ItemData) X(LevelTable) X(LimitShareGroup) X(BookCollection) X(OpenData) X(OpenType)          \
  X(UserPreset) X(DecoBonus) X(ItemType) X(CharEyeColorSet) X(CharHairColorSet)                   \
  X(CharBodyColorSet) X(LoadingData) X(GroupItemData) X(InventoryExpandData)                      \
  X(DressroomExpandData) X(FieldList) X(ZoneList) X(MinigameData) X(PetBuffPresetData) X(PetBuffInfo) X(PetData)            \
  X(AccPartType) X(FriendScript) X(MarketExpandData) X(ReformItemData) X(CharChangeData) X(PriceType) X(GameFeed)

namespace player_test {

using namespace Quenmar::GameData;

inline void ClearPlayerTables() {
#define QM_CLEAR_(T) ::Quenmar::GameData::DBC_##T::Clear();
  QM_PLAYER_TEST_TABLES(QM_CLEAR_)
#undef QM_CLEAR_
}

// The windows and UI mode a test stages.
class TestPresenter : public QmHeadlessUiPresenter {
 public:
  std::function<bool(eQmWindowType)> haveWindow;
  // The windows that show, each made of a token that is only compared.
  std::function<bool(eQmWindowType)> shownWindow;
  eQmUIMode mode = eQmUIMode::None;
  bool IsHaveWindow(eQmWindowType type) override {
    return (haveWindow && haveWindow(type)) || (shownWindow && shownWindow(type));
  }
  rt::Component* GetWindow(eQmWindowType type) override {
    return shownWindow && shownWindow(type) ? reinterpret_cast<rt::Component*>(&token_) : nullptr;
  }
  bool IsShowWindow(const rt::Component* window) override {
    return window == reinterpret_cast<const rt::Component*>(&token_);
  }
  eQmUIMode UIModeCurrent() override { return mode; }

 private:
  int token_ = 0;
};

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::ResetGlobalState(); }
  void TearDown() override { rt::ResetGlobalState(); }

  // Opens an image of every table the model reads, with the given inserts.
  void OpenTables(const std::string& sql) {
    std::string script;
#define QM_SCHEMA_(T) script += DBC_CreateTableSql(::Quenmar::GameData::DBC_##T::TableInfo());
    QM_PLAYER_TEST_TABLES(QM_SCHEMA_)
#undef QM_SCHEMA_
    script += sql;
    // The inventory keeps only items whose kind has a row: every kind gets one unless the test
    // writes its own.
    if (sql.find("INTO ItemType") == std::string::npos)
      script += "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (1, 1), (2, 2), (3, 3), (5, 5);";
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
  }

  // Every table's schema (so derived builds read empty tables rather than missing ones) with
  // `rows`; every table's cache is dropped.
  void OpenAllTables(const std::string& rows) {
    std::string script;
    for (const DBC_TableInfo* info : DBC_AllTables()) script += DBC_CreateTableSql(*info);
    script += rows;
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
  }

  // Installs a presenter for the windows and mode the test stages.
  TestPresenter& Presenter() {
    if (!presenter_) {
      presenter_ = std::make_shared<TestPresenter>();
      UiPresenterSeam().Install(presenter_);
    }
    return *presenter_;
  }

  // A new root installed as the current login; its player.
  CDUser& NewLogin() {
    root_ = std::make_shared<ClientData>();
    ClientData::SetCurrent(root_);
    return *root_->MyData;
  }
  ClientData& Root() { return *root_; }

  std::shared_ptr<ClientData> root_;
  std::shared_ptr<TestPresenter> presenter_;
};

}  // namespace player_test
