#pragma once
// The commerce and progression requests against the loopback server's commerce replies: a
// signed-in session on the live path, the sample player with a known wallet, a small table
// image (items, goods, result codes, price kinds, a lucky box).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gamedata_support.h"
#include "request_routines_fixture.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/pets_shops/lucky_box_info.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/shop_info.h"
#include "gamedata/tables/cmd_result.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/tutorial_save_point.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_shop.h"
#include "runtime/sdk/player_analytics.h"

class CommerceRequestsTest : public RequestRoutinesTest {
 protected:
  static constexpr const char* kOwnId = "loopback-player-1";
  static constexpr const char* kFriendId = "loopback-friend-1";

  void SetUp() override {
    RequestRoutinesTest::SetUp();
    ReplyFile("login_chain.json");
    ReplyFile("flow_replies.json");
    ReplyFile("commerce_replies.json");
    OpenTables();
    SignInAsGuestToVersionCheck();
    QmNetwork::Get()->SetUserID(kOwnId);
    auto data = std::make_shared<ClientData>();
    data->Init();
    ClientData::SetCurrent(data);
    CDUser* user = ClientData::MyUser();
    user->Profile->SetUserID(std::string(kOwnId));
    SetWallet(1000, 10, 5);
    rt::sdk::PlayerAnalytics::Reset();
  }

  // Items: 21 a chair (100 gold), 22 a lamp (101 gold), 23 a costly statue (2 000 000 000 gold),
  // 1 a material, 61 a gold bundle. Goods 1 sells the chair, 2 the bundle, 3 five statues.
  // Codes: 100 is resent silently (Retry), 600003 only shows its box.
  void OpenTables() {
    // Every table, empty but for these rows, so lookups of other tables find nothing quietly.
    std::string script;
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) {
      script += Quenmar::GameData::DBC_CreateTableSql(*info);
      info->clear();
    }
    gamedata_test::UseTextImage({script + R"(
INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn, BuyPriceType, BuyPriceValue, ItemType) VALUES
  (21, 'Chair', 'Chair', 'Chair', 0, 100, 3), (22, 'Lamp', 'Lamp', 'Lamp', 0, 101, 3),
  (23, 'Statue', 'Statue', 'Statue', 0, 2000000000, 3), (1, 'Wool', 'Wool', 'Wool', 0, 10, 0),
  (61, 'Gold sack', 'Gold sack', 'Gold sack', 1, 5, 100);
INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ItemValue) VALUES (1, 1, 101, 21, 1), (2, 1, 201, 61, 1),
  (3, 1, 101, 23, 5);
INSERT INTO ShopInfo (TabID, TabName_Kor, TabName_Eng, TabName_Jpn) VALUES (101, 'Trees', 'Trees', 'Trees');
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES (0, 'Gold', 'Gold', 'Gold'),
  (1, 'Cash', 'Cash', 'Cash'), (2, 'Heart', 'Heart', 'Heart');
INSERT INTO CmdResult (Result_ID, Name_Kor, ResultAction, Name_Eng, Name_Jpn) VALUES
  (100, 't', 2, 't', 't'), (110, 't', 1, 't', 't'), (600003, 'no', 1, 'no', 'no'),
  (304007, 'rate', 1, 'rate', 'rate'), (319005, 'over', 1, 'over', 'over'), (308003, 'done', 1, 'done', 'done');
INSERT INTO LuckyBoxInfo (LBId, LBName_Kor, LBName_Eng, LBName_Jpn, LBBuyPriceType, LBBuyPriceValue_1,
  LBBuyPriceValue_10, LBTicketItemId, LBTicketItemCnt) VALUES (7, 'Star box', 'Star box', 'Star box', 0, 300, 2700, 1, 2);
INSERT INTO LBGoods (LBRewardId, LBId, ItemId, ItemValue) VALUES (1, 7, 21, 1), (2, 7, 1, 3);
INSERT INTO TutorialSavePoint (SavePointId, TutorialId) VALUES (1, 1);
)" + ExtraRows()});
    // The request engine reads result codes (a Retry code is resent) once the tables are loaded.
    Quenmar::GameData::QmGameDataMgr::m_IsDBCLoadComplete = true;
  }

  // Rows a suite adds to the table image.
  virtual std::string ExtraRows() { return {}; }

  void SetWallet(int64_t gold, int32_t heart, int32_t cash) {
    UserMoney money;
    money.gold = gold;
    money.heart = heart;
    money.cashFree = cash;
    ClientData::MyUser()->Profile->SetByDB(&money);
  }
  int64_t Gold() { return ClientData::MyUser()->Profile->Gold(); }

  // The analytics events recorded or sent so far.
  static std::vector<rt::sdk::AnalyticsEvent> Events() {
    std::vector<rt::sdk::AnalyticsEvent> all = rt::sdk::PlayerAnalytics::Sent();
    for (auto& event : rt::sdk::PlayerAnalytics::Recorded()) all.push_back(event);
    return all;
  }
  static bool AnyEventMentions(const std::string& text) {
    for (const auto& event : Events())
      for (const auto& [name, value] : event.Parameters)
        if (value.find(text) != std::string::npos) return true;
    return false;
  }
};
