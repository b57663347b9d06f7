#include <memory>
#include <string>

#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/home/cd_ui_zone_open.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/world/zone_list.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Item 90 is a plank bought for 30 gold. Zone 1 costs 1000 gold; zone 2 the same and five
// planks; zone 3 a price of 0 gold (not counted) and 50 hearts. Room field 2 caps 10, 20, 30.
constexpr const char* kTables =
    "INSERT INTO ItemData (ItemId, UseSlot, MaxStack, BuyPriceType, BuyPriceValue) VALUES (90, 1, 99, 0, 30);"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, BuyPriceType, BuyPriceValue, ReqItemId, ReqItemValue,"
    " Name_Jpn, IconId) VALUES (1, 1, 1, '0', '1000', NULL, NULL, 'garden', 'zone_icon'),"
    " (2, 1, 2, '0', '1000', '90', '5', 'shore', ''), (3, 1, 3, '0|2', '0|50', NULL, NULL, 'hill', '');"
    "INSERT INTO FieldList (FieldId, FieldType, MaxDecoPointEachLevelList) VALUES (2, 2, '10|20|30');";

class ZoneOpenTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    DBC_GameString::Clear();  // not among the player tables: its cache is ours to drop
    OpenTables(std::string(DBC_CreateTableSql(DBC_GameString::TableInfo())) + kTables +
               "INSERT INTO GameString (String_ID, Name_Jpn) VALUES (1026, '{0} opened'), (1174, '{0} -> {1}');");
    user_ = &NewLogin();
    user_->Inventory->SetInventorySlotCount(10);
    CDUIZoneOpen::ResetForTests();
  }
  void TearDown() override {
    CDUIZoneOpen::ResetForTests();
    PlayerTest::TearDown();
    DBC_GameString::Clear();
  }
  CDUser* user_ = nullptr;
};

TEST_F(ZoneOpenTest, PricesRequiredItemsAndTheCashThatOpensAtOnce) {
  struct Case {
    int32_t zone;
    int32_t gold, heart, cash;
    bool allOk;
    int items;
  } cases[] = {
      {1, 1000, 0, 10, true, 0},
      {2, 1000, 0, 11, false, 1},  // 3 planks missing: 90 gold more for the cash price
      {3, 0, 50, 5, true, 0},
  };
  user_->Inventory->AddStackItem(90, 2);
  CDUIZoneOpen& open = *CDUIZoneOpen::Get();
  for (const Case& c : cases) {
    open.InitZoneOpen(DBC_ZoneList::GetData(c.zone, false));
    EXPECT_EQ(open.Zone_ID(), c.zone);
    EXPECT_EQ(open.GoldValue(), c.gold) << c.zone;
    EXPECT_EQ(open.HeartValue(), c.heart) << c.zone;
    EXPECT_EQ(open.CashValue(), c.cash) << c.zone;
    EXPECT_TRUE(open.IsPassCash()) << c.zone;
    EXPECT_EQ(open.IsReqItemAllOk(), c.allOk) << c.zone;
    EXPECT_EQ(open.ReqItemCollection().ItemsCount(), c.items) << c.zone;
    EXPECT_FALSE(open.IsRoomUpgrade);
  }
  open.InitZoneOpen(DBC_ZoneList::GetData(1, false));
  EXPECT_EQ(open.ResultTitle(), "garden opened");
  EXPECT_EQ(open.ZoneIconName(), "zone_icon");
  user_->Inventory->AddStackItem(90, 3);
  open.InitZoneOpen(DBC_ZoneList::GetData(2, false));
  EXPECT_TRUE(open.IsReqItemAllOk());
  EXPECT_EQ(open.CashValue(), 10);
}

// The action-point price is offered only where the wallet holds action points; it holds none,
// so the choice is hidden instead of always ending in the shortage box. The balance check
// agrees with what the wallet can pay, kind by kind.
TEST_F(ZoneOpenTest, TheActionPointPriceIsOfferedOnlyWhereTheWalletHoldsActionPoints) {
  CDUIZoneOpen& open = *CDUIZoneOpen::Get();
  open.SetIsActionPointPayable(true);
  open.InitZoneOpen(DBC_ZoneList::GetData(1, false));
  EXPECT_FALSE(open.IsActionPointPayable());
  using P = Ref_PriceType;
  for (P kind : {P::GOLD, P::CASH, P::HEART, P::ACTIONPOINT, P::MPOINT, P::DBADGE, P::REALCASH, P::DEFAULT})
    EXPECT_EQ(CDProfile::HasBalanceOf(kind), user_->Profile->PaymentPrice(kind, 0, true))
        << static_cast<int>(kind);
}

// Skins by key come back as a list in key order.
TEST_F(ZoneOpenTest, AnEnvironmentListsItsSkinsInKeyOrder) {
  CDEnviroment environment;
  auto floor = std::make_shared<CDSkinItem>(1);
  auto wall = std::make_shared<CDSkinItem>(0);
  environment.SkinItemDic[20] = floor;
  environment.SkinItemDic[5] = wall;
  EXPECT_EQ(environment.SkinItemList(), (std::vector<std::shared_ptr<CDSkinItem>>{wall, floor}));
  environment.SkinItemDic.erase(5);
  EXPECT_EQ(environment.SkinItemList().size(), 1u);
}

TEST_F(ZoneOpenTest, ARoomUpgradeShowsTheCapsOfThisLevelAndTheNextWithinTheTable) {
  CDRoomInfo room;
  room.Field_ID = 2;
  room.m_Level = 2;
  CDUIZoneOpen& open = *CDUIZoneOpen::Get();
  open.SetIsBtnShare(true);
  open.SetRoomUpgrade(&room);
  EXPECT_TRUE(open.IsRoomUpgrade);
  EXPECT_FALSE(open.IsBtnShare());
  EXPECT_EQ(open.ResultDesc(), "20 -> 30");
  room.m_Level = 3;  // the top level has no next entry
  open.SetRoomUpgrade(&room);
  EXPECT_EQ(open.ResultDesc(), "30 -> 0");
}

}  // namespace
}  // namespace player_test
