// The helpers that read the player: the purchase check (the confirmed price is the charged
// price), room in the inventory and dress room, and buffs of pets and requests.

#include <optional>
#include <string>
#include <vector>

#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/pet/cd_pet.h"
#include "context/profile/cd_profile.h"
#include "context/progress/cd_progress.h"
#include "context/shop/cd_shop.h"
#include "context/trade/cd_request.h"
#include "context/character/cd_char.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/extend/qm_util_inventory_room.h"
#include "context/home/qm_util_group_item.h"
#include "context/pet/qm_util_buff.h"
#include "context/character/qm_util_wear.h"
#include "context/util/qm_util_item.h"
#include "context/extend/cd_popup_extend.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "network/messages/shared_records.h"
#include "src/util_support.h"

namespace util_test {
namespace {

// Each test gets a new current player and a new recording presenter. The helpers run against that
// player, and whatever they open on screen lands in `screen`, where a test reads it and answers a
// box by closing it. Table rows are not loaded here: a test calls OpenFixture itself.
class PlayerHelpersTest : public UtilTest {
 protected:
  // The base set-up comes first, and the player exists before the presenter is installed. A new
  // presenter per test means the box indexes start again at 0.
  void SetUp() override {
    UtilTest::SetUp();
    ResetPlayer();
    screen = std::make_shared<RecordingPresenter>();
    UiPresenterSeam().Install(screen);
  }
  // Undone in the reverse order of SetUp, with the base class last.
  void TearDown() override {
    ResetPlayer();
    QmUiServices::Reset();
    UtilTest::TearDown();
  }
  // Boxes in the order they were opened. A closed box stays in the list, so the second box is
  // index 1 even after the first was answered.
  const std::vector<std::shared_ptr<QmMsgBox>>& Boxes() const { return screen->boxes; }
  static int32_t Id(Ref_MessageBox key) { return static_cast<int32_t>(key); }
  // Clears the state that outlives a test: game data, context singletons and the static
  // MoveTabType. Max is a value no test here expects, so a later GOLD or HEART must have been
  // written by the helper. The new ClientData is set last, which User() relies on.
  void ResetPlayer() {
    QmNetGameData::Clear();
    ResetContextSingletons();
    QmUtil::MoveTabType = Type_ShopTapType::Max;
    ClientData::SetCurrent(std::make_shared<ClientData>());
  }
  // Dereferences without a null check, so a current player must be set. The reference belongs to
  // that player: fetch it again after ResetPlayer.
  CDUser& User() { return *ClientData::MyUser(); }
  // Replaces gold and both kinds of cash together. UserMoney has a heart field too that is not
  // filled in here, so a test that needs hearts calls SetHeart after this.
  void SetMoney(int64_t gold, int32_t cashFree, int32_t cashPay) {
    UserMoney money;
    money.gold = gold;
    money.cashFree = cashFree;
    money.cashPay = cashPay;
    User().Profile->SetByDB(&money);
  }

  std::shared_ptr<RecordingPresenter> screen;
};

// Item 1 costs 100 cash, item 2 50 gold, item 3 (a farming object) takes farm 9's price of 7
// hearts. Goods 1 sells item 1 in twos, goods 2 item 2, goods 3 item 3.
const char* kShopRows = R"(
INSERT INTO PriceType (Value, Name_Jpn) VALUES (1, 'Gems');
INSERT INTO ItemData (ItemId, BuyPriceType, BuyPriceValue, FarmType, FarmId) VALUES
  (1, 1, 100, 0, 0), (2, 0, 50, 0, 0), (3, 0, 999, 1, 9), (4, 0, 10, 1, 77);
INSERT INTO FarmData (FarmId, BuyPriceType, BuyPriceValue) VALUES (9, 2, 7);
INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ItemValue) VALUES
  (1, 2, 1, 1, 2), (2, 1, 1, 2, 1), (3, 1, 1, 3, 1), (4, 1, 1, 4, 1);
)";

TEST_F(PlayerHelpersTest, TheCashConfirmationNamesThePriceThatIsCharged) {
  OpenFixture(kShopRows);
  // Exactly the discounted total. Checked against the full 600, the purchase would be refused.
  SetMoney(0, 540, 0);
  CDShop::Get()->SetDisCountInfos({{1, 10}});
  int finished = 0;
  // 3 x 2 x 100 = 600, 10 % off: 540 is checked, shown and then paid.
  EXPECT_TRUE(QmUtil::CheckShopItemPrice(DBC_ShopGoods::GetData(1), 3, true, [&] { ++finished; }));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0]->Spec().textId, Id(Ref_MessageBox::Cash_Pay_Ask));
  // The inserts are the discounted total and the name from the PriceType row, in that order.
  EXPECT_EQ(Boxes()[0]->Spec().inserts, (std::vector<std::string>{"540", "Gems"}));
  // True means that the price can be paid, not that the purchase went ahead: the callback waits
  // for OkYes.
  EXPECT_EQ(finished, 0);
  Boxes()[0]->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(finished, 1);
  // A refused confirmation buys nothing.
  EXPECT_TRUE(QmUtil::CheckShopItemPrice(DBC_ShopGoods::GetData(1), 3, true, [&] { ++finished; }));
  Boxes()[1]->Close(QmMsgBoxAnswer::Cancel);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(User().Profile->Cash_Free(), 540);  // the check pays nothing
  // The pay price covers the count (3), the goods' own quantity (2) and the discount, so it equals
  // the number in the box.
  EXPECT_EQ(QmUtil::GetShopItemPayPrice(DBC_ShopGoods::GetData(1), 3), 540);
}

TEST_F(PlayerHelpersTest, NotEnoughMoneyLeadsToTheCashShopTab) {
  OpenFixture(kShopRows);
  // One gold short of the 50 that goods 2 costs.
  SetMoney(49, 0, 0);
  // A reference to the presenter's flag: setting it further down changes what the helper sees as
  // open.
  bool& shown = screen->cashShopShown;
  std::vector<std::pair<Type_ShopTapType, bool>> tabs;
  // Declared after `tabs`, which its handler captures by reference, so it is destroyed before the
  // vector.
  rt::ScopedConnection told = CDShop::Get()->OnCashShopTab().Connect(
      [&](Type_ShopTapType tab, bool refresh) { tabs.emplace_back(tab, refresh); });
  bool finished = false;
  EXPECT_FALSE(QmUtil::CheckShopItemPrice(DBC_ShopGoods::GetData(2), 1, true, [&] { finished = true; }));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0]->Spec().textId, Id(Ref_MessageBox::NotEnough_Gold));
  // The target tab is stored as soon as the box opens, before any answer.
  EXPECT_EQ(QmUtil::MoveTabType, Type_ShopTapType::GOLD);
  // Declining sends no tab signal and changes no mode, although MoveTabType has already been set.
  Boxes()[0]->Close(QmMsgBoxAnswer::No);
  EXPECT_TRUE(tabs.empty());
  EXPECT_TRUE(screen->modes.empty());
  // Confirmed with the cash shop closed: its tab, then its mode (Shop_Cash 42).
  QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::GOLD);
  Boxes()[1]->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(tabs, (std::vector<std::pair<Type_ShopTapType, bool>>{{Type_ShopTapType::GOLD, false}}));
  EXPECT_EQ(CDShop::Get()->CashShopTab(), Type_ShopTapType::GOLD) << "the shop reads it when it shows";
  EXPECT_EQ(screen->modes, (std::vector<int32_t>{42}));
  // With it open: the tab switched and the list refreshed, no new mode.
  shown = true;
  QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::GOLD);
  Boxes()[2]->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(tabs.back(), (std::pair<Type_ShopTapType, bool>{Type_ShopTapType::GOLD, true}));
  EXPECT_EQ(screen->modes.size(), 1u);
  // The callback belonged to the refused check. Neither the false result nor the No answer runs
  // it.
  EXPECT_FALSE(finished);

  // Box and tab are listed separately because they do not pair up one to one: energy has its own
  // text but leads to the cash tab.
  struct Case {
    Ref_PriceType kind;
    Ref_MessageBox box;
    Type_ShopTapType tab;
  } kinds[] = {{Ref_PriceType::CASH, Ref_MessageBox::NotEnough_Cash, Type_ShopTapType::CASH},
               {Ref_PriceType::HEART, Ref_MessageBox::NotEnough_Heart, Type_ShopTapType::HEART},
               {Ref_PriceType::ACTIONPOINT, Ref_MessageBox::NotEnough_Energy, Type_ShopTapType::CASH}};
  for (const Case& c : kinds) {
    QmUtil::ShowNotEnoughValueMsgBox(c.kind);
    EXPECT_EQ(Boxes().back()->Spec().textId, Id(c.box));
    EXPECT_EQ(QmUtil::MoveTabType, c.tab);
  }
  // MPOINT has no box of its own, so the call must leave the count as it was.
  const size_t count = Boxes().size();
  QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::MPOINT);
  EXPECT_EQ(Boxes().size(), count);
}

TEST_F(PlayerHelpersTest, GoldAndFarmPricesFinishAtOnce) {
  OpenFixture(kShopRows);
  // Gold here and hearts on the next line equal the prices exactly, which shows that having just
  // enough passes.
  SetMoney(50, 0, 0);
  User().Profile->SetHeart(7);
  int finished = 0;
  EXPECT_TRUE(QmUtil::CheckShopItemPrice(DBC_ShopGoods::GetData(2), 1, true, [&] { ++finished; }));
  // A farming object is priced by its farm row; one whose farm row is missing cannot be bought.
  Ref_PriceType kind = Ref_PriceType::GOLD;
  // Item 3's own row says 999 of kind 0, while farm row 9 says 7 of kind 2. Both the number and
  // the kind must come from the farm row, and `kind` starts as GOLD so that it has to be
  // overwritten.
  EXPECT_EQ(QmUtil::GetShopItemPayPrice(DBC_ShopGoods::GetData(3), 1, &kind), 7);
  EXPECT_EQ(kind, Ref_PriceType::HEART);
  EXPECT_TRUE(QmUtil::CheckShopItemPrice(DBC_ShopGoods::GetData(3), 1, true, [&] { ++finished; }));
  // Both callbacks ran inside the call. The same arguments opened a confirmation for a cash price,
  // but gold and hearts ask nothing.
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(Boxes().empty());
  // Item 4 carries its own price of 10 gold and the player has 50, so the refusal comes from the
  // missing farm 77 and not from the money.
  EXPECT_FALSE(QmUtil::CheckShopItemPrice(DBC_ShopGoods::GetData(4), 1, true, nullptr));
  EXPECT_FALSE(QmUtil::CheckShopItemPrice(nullptr, 1, true, nullptr));
}

// Item 7 a stack item of 10, 8 clothes, 9 an item that takes no slot.
const char* kSlotRows = R"(
INSERT INTO ItemData (ItemId, ItemType, UseSlot, MaxStack) VALUES (7, 0, 1, 10), (8, 3, 1, 0),
  (9, 1, 0, 0);
INSERT INTO InventoryExpandData (InvenId, MaxCnt) VALUES (0, 10), (1, 20);
INSERT INTO DressroomExpandData (DressroomId, MaxCnt) VALUES (0, 5), (1, 8);
)";

TEST_F(PlayerHelpersTest, AFullInventoryOffersItsExtensionUntilItsLargestSize) {
  OpenFixture(kSlotRows);
  // Turns a text row number into a readable string, so the notice can be checked by its row
  // without real texts.
  GameStringSeam().Install<QmGameStringSource>([](int row) { return "text " + std::to_string(row); });
  std::vector<std::optional<std::string>> notices;
  CDPopupExtend& extend = *CDPopupExtend::Get();
  // LastOffer is read inside the handler, so it has to be set before the signal fires.
  rt::ScopedConnection offered = extend.OnOffered().Connect([&] {
    EXPECT_EQ(extend.LastOffer, CDPopupExtend::eOffer::Inventory);
    notices.push_back(extend.NoticeMessage());
  });
  CDInventory& inventory = *User().Inventory;
  // 10 slots is the first step of InventoryExpandData and 20 the largest. At 10 there is still a
  // step to offer.
  inventory.SetInventorySlotCount(10);
  inventory.SetCurrentInventorySlotCount(10);
  inventory.RemainInventorySlotCount = 0;
  // Item 9 has UseSlot 0, so even five of them pass with no slot left.
  EXPECT_TRUE(QmUtil::IsEnoghInventorySlot(9, 5, nullptr, nullptr));
  EXPECT_FALSE(QmUtil::IsEnoghInventorySlot(7, 1, nullptr, nullptr));
  EXPECT_EQ(notices, (std::vector<std::optional<std::string>>{"text 1119"}));
  EXPECT_TRUE(Boxes().empty());
  // At 20 no larger step exists, so the same call that made an offer now opens a message box.
  inventory.SetInventorySlotCount(20);
  inventory.SetCurrentInventorySlotCount(20);
  EXPECT_FALSE(QmUtil::IsEnoghInventorySlot(7, 1, nullptr, nullptr));
  EXPECT_EQ(screen->BoxIds(), (std::vector<int32_t>{Id(Ref_MessageBox::Craft_Failed_No_Space)}));
  // One slot is enough for ten of item 7, because its MaxStack is 10.
  inventory.RemainInventorySlotCount = 1;
  EXPECT_TRUE(QmUtil::IsEnoghInventorySlot(7, 10, nullptr, nullptr));
  // An item without a row is refused, although a slot is free.
  EXPECT_FALSE(QmUtil::IsEnoghInventorySlot(1234, 1, nullptr, nullptr));
}

TEST_F(PlayerHelpersTest, AFullDressRoom) {
  OpenFixture(kSlotRows);
  int extended = 0;
  CDPopupExtend& extend = *CDPopupExtend::Get();
  rt::ScopedConnection offered = extend.OnOffered().Connect([&] {
    EXPECT_EQ(extend.LastOffer, CDPopupExtend::eOffer::DressRoom);
    ++extended;
  });
  CDInventory& inventory = *User().Inventory;
  // Clothes are counted in unique slots, apart from the inventory slots of the previous test.
  inventory.RemainUniqueSlotCount = 0;
  inventory.SetCurrentUniqueSlotCount(5);
  inventory.SetDressRoomExpandDataID(0);  // 5 places
  EXPECT_FALSE(QmUtil::IsEnoghInventorySlot(8, 1, nullptr, nullptr));
  EXPECT_EQ(extended, 1);
  // Below the largest size but no further step: the dress-room box.
  inventory.SetDressRoomExpandDataID(1);
  inventory.SetMaxUniqueSlotCount(5);
  EXPECT_FALSE(QmUtil::IsEnoghInventorySlot(8, 1, nullptr, nullptr));
  // This is the sole box of the test, so the earlier offer was made through CDPopupExtend without
  // opening one.
  EXPECT_EQ(screen->BoxIds(), (std::vector<int32_t>{Id(Ref_MessageBox::MailBox_Failed_No_Dressroom)}));
  inventory.RemainUniqueSlotCount = 1;
  // Item 8 has MaxStack 0 and still fits into one free place.
  EXPECT_TRUE(QmUtil::IsEnoghInventorySlot(8, 1, nullptr, nullptr));
}

TEST_F(PlayerHelpersTest, RequestCountBuffPetBuffsAndWearers) {
  OpenFixture(R"(
INSERT INTO BuffDesc (Value, BuffType, IsAddRemoveType) VALUES (54, 1, 0), (10, 5, 0);
INSERT INTO PetBuffPresetData (PBPId, PBPBuffType, AddCraftCount, PBPBuffTypeValue) VALUES
  (1, 2, 3, 0), (2, 4, 0, 25), (3, 1, 9, 9);
INSERT INTO PetBuffInfo (PetBuffId, PetBuffType, PetBuffEv1) VALUES (1, 2, 1), (2, 4, 2), (3, 1, 3);
INSERT INTO ItemData (ItemId, ReqBodyType, ItemGroupId) VALUES (1, '1|2', 0), (2, NULL, 0);
)");
  CDRequest* request = CDRequest::Get();
  // Before the event is enabled the count comes back unchanged.
  EXPECT_EQ(QmUtil::CheckRequestItemValue(3), 3);
  request->SetEnableEvent(true);
  request->RequestCountBuffRate = 0.2f;
  // 3 x 0.2 = 0.6 gives 1: a small rate does not bring the count down to 0.
  EXPECT_EQ(QmUtil::CheckRequestItemValue(3), 1);
  request->RequestCountBuffRate = 1.5f;
  // 3 x 1.5 = 4.5 gives 4, not 5.
  EXPECT_EQ(QmUtil::CheckRequestItemValue(3), 4);

  std::vector<BuffValueInfo> lines;
  CDPet pet;
  pet.SetPetEvolutionStep(1);
  // At evolution step 1 the preset is taken from PetBuffEv1: buff 1 leads to preset 1 and its
  // AddCraftCount of 3, buff 2 to preset 2 and its PBPBuffTypeValue of 25.
  pet.PetBuffId = 1;
  QmUtil::AddBuffValueInfo(lines, &pet);
  pet.PetBuffId = 2;
  QmUtil::AddBuffValueInfo(lines, &pet);
  pet.PetBuffId = 3;  // a kind that gives no line
  // Preset 3 holds 9 in both value columns, so it is left out because of its kind and not because
  // it is empty.
  QmUtil::AddBuffValueInfo(lines, &pet);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].BuffDesc, Ref_BuffDesc::BN_CRAFTCOUNTMAX);
  EXPECT_EQ(lines[0].DefaultValue, 3);
  EXPECT_EQ(lines[1].DefaultValue, 25);
  pet.PetBuffId = 1;
  pet.SetPetGFPoint(CDPet::PET_GF_POINT_GOOD_MIN);
  // Adding buff 1 again with the raised points, and then a null pet, must leave the first line's
  // DefaultValue at 3.
  QmUtil::AddBuffValueInfo(lines, &pet);
  QmUtil::AddBuffValueInfo(lines, static_cast<const CDPet*>(nullptr));
  EXPECT_EQ(lines[0].DefaultValue, 3);

  // Item 1 lists wearers '1|2': character 2 is in the list, character 3 is not.
  User().Char->SetChar_ID(2);
  EXPECT_TRUE(QmUtil::IsCanWearItem(DBC_ItemData::GetData(1)));
  User().Char->SetChar_ID(3);
  EXPECT_FALSE(QmUtil::IsCanWearItem(DBC_ItemData::GetData(1)));
  EXPECT_FALSE(QmUtil::IsCanWearItem(DBC_ItemData::GetData(2)));  // a NULL wearer list
}

TEST_F(PlayerHelpersTest, GroupOwnership) {
  OpenFixture(R"(
INSERT INTO ItemData (ItemId, ItemGroupId, InvenTapType, DecoPoint) VALUES
  (1, 40, 2, 0), (2, 40, 2, 3), (3, 41, 2, 0);
)");
  EXPECT_FALSE(QmUtil::IsHaveGroupItem(1));
  auto unique = std::make_shared<CDInventoryUniqItem>();
  unique->SetItem_ID(2);
  // The player owns item 2 alone. Asking about item 1 is still true because both are in group 40,
  // while item 3 is in group 41 and 999 has no row to take a group from.
  User().Inventory->UniqueItemList.push_back(unique);
  EXPECT_TRUE(QmUtil::IsHaveGroupItem(1));
  EXPECT_FALSE(QmUtil::IsHaveGroupItem(3));
  EXPECT_FALSE(QmUtil::IsHaveGroupItem(999));

}

}  // namespace
}  // namespace util_test
