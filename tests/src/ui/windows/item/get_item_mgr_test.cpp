// Where-to-get: the sources found for an item in the own home, in a friend's home and for quest
// steps, the farm targets a collect-farming crop in progress never is, the step item lists, and
// the moves (one source at a time) reaching the bag, the home and the other families' windows.

#include "../item_info_fixture.h"

#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/visit/cd_friend_home.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/world/world_enums.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_ampoule_bottom_list.h"
#include "ui/windows/item/qm_item_windows.h"
#include "ui/windows/item/qm_ui_window_inventory.h"
#include "runtime/ui/controls/ui_input.h"
#include "ui/windows/market/qm_ui_window_market.h"
#include "ui/windows/request/qm_ui_window_request.h"
#include "ui/windows/shop/qm_ui_window_shop_cash.h"
#include "context/trade/cd_request_windows.h"

namespace items_test {
namespace {

// 50 berry (tradable) grows on bush 51 (farm 500) and on the collect bush 52 (farm 501); 53 is a
// market stall, 54 a request board, 55 a workbench of group 900 on which craft 600 makes the
// stool 56; 57 a unique hat; 58 to 60 a lamp in grades 1 to 3 of group 910. Goods 700 sells
// the stool in cash-shop tab 201.
constexpr const char* kWhereRows =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, FarmType, FarmId, UiLinkType, ItemGroupId, Grade, IsTrade,"
    " IsUnique, Name_Jpn) VALUES"
    " (50, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'berry'), (51, 2, 2, 1, 500, 0, 0, 0, 0, 0, 'bush'),"
    " (52, 2, 2, 4, 501, 0, 0, 0, 0, 0, 'wild bush'), (53, 2, 0, 0, 0, 4, 0, 0, 0, 0, 'stall'),"
    " (54, 2, 0, 0, 0, 2, 0, 0, 0, 0, 'board'), (55, 2, 0, 0, 0, 0, 900, 1, 0, 0, 'workbench'),"
    " (56, 2, 0, 0, 0, 0, 0, 0, 0, 0, 'stool'), (57, 3, 0, 0, 0, 0, 0, 0, 0, 1, 'hat'),"
    " (58, 2, 0, 0, 0, 0, 910, 1, 0, 0, 'lamp'), (59, 2, 0, 0, 0, 0, 910, 2, 0, 0, 'lamp+'),"
    " (60, 2, 0, 0, 0, 0, 910, 3, 0, 0, 'lamp++');"
    "INSERT INTO FarmData (FarmId, FarmType, ItemId, GetItemId, GetItemValue, IsShow) VALUES"
    " (500, 1, 51, '50', '1', 1), (501, 4, 52, '50', '1', 1), (502, 1, 61, NULL, NULL, 1);"
    "INSERT INTO CraftingData (CraftId, CraftObjItemId, CraftObjGroupId, CraftType, GetItemId, GetItemValue, IsShow,"
    " ShowItemInfoShotcut) VALUES (600, 55, 900, 1, '56', '1', 1, 1);"
    "INSERT INTO ShopGoods (ShopID, TabID, ItemId, ItemValue) VALUES (700, 201, 56, 1);"
    "INSERT INTO StepType (StepType, ShortcutType, ToInven, ToInvenParent, ToFarming, ToCashShop, ToMarket, ToField)"
    " VALUES (1, 1, 1, 0, 0, 0, 0, 0), (2, 1, 0, 0, 0, 1, 1, 0), (40, 1, 0, 0, 1, 0, 0, 1),"
    " (3, 1, 0, 0, 1, 0, 0, 1);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7227, 1, 0, 0, 'k', 'e', 'Nothing takes it.', '', '', '');";

// Runs the where-to-get lookups against a small world of its own: table rows loaded in the
// constructor, plus one empty field for the player and one for the friend. A test sets up its
// sources by placing objects in either field or stacking items in the bag, then reads the result
// as a bit mask, so a bit that appears can be traced to one row, one placed object or one held
// item.
class GetItemMgrTest : public ItemInfoWindowTest {
 protected:
  GetItemMgrTest() {
    std::vector<std::string> sql;
    // Every table is created before any row goes in, as the inserts that follow need their tables
    // to exist.
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kWhereRows);
    // The base fixture's constructor has already run, so cached rows are dropped before the new
    // image replaces the data they came from.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    // The derived lookups (farm rows by item) were built from the base fixture's tables.
    Quenmar::GameData::QmNetGameData::Clear();
    // The homes and the test share these field objects, so something placed later through own_ or
    // friend_ is seen by the lookups without setting the field again.
    User().Home->SetCurrentField(own_);
    Friend().Home->SetCurrentField(friend_);
  }
  // A failed assertion here makes GoogleTest skip the test body, so no test runs without the
  // bundle files.
  void SetUp() override { ASSERT_TRUE(framework_test::UseSampleBundleFiles()); }
  CDFriendHome& Friend() { return *ClientData::Current()->FriendData; }
  std::shared_ptr<CDFieldObject> Place(CDField& field, int32_t itemId) { return field.AddFieldObject(itemId, 0, false, 0, 0); }
  int32_t Bits(int32_t itemId) { return QmGetItemMgr::GetItemQuickMove(itemId, eItemState_IsGetItem); }

  // Member initialisers run before the constructor's body, so both fields already exist when they
  // are handed to the homes there.
  std::shared_ptr<CDField> own_ = std::make_shared<CDField>();
  std::shared_ptr<CDField> friend_ = std::make_shared<CDField>();
};

TEST_F(GetItemMgrTest, OwnHomeSourcesFollowWhatIsPlacedAndHeld) {
  EXPECT_EQ(Bits(50), 0) << "nothing placed, nothing held";
  Place(*own_, 51);
  Place(*own_, 53);
  Place(*own_, 54);
  // Each bit has its own cause: bush 51 grows the berry through farm 500, and since the berry is
  // tradable, stall 53 adds the market and board 54 the request.
  EXPECT_EQ(Bits(50), eQuickMove::Farm | eQuickMove::Market | eQuickMove::Request);
  EXPECT_EQ(QmGetItemMgr::GetItemQuickMove(50, eItemState_IsUseItem), 0) << "only the get-item state asks";
  EXPECT_EQ(Bits(56), 0) << "not tradable, no workbench yet";

  // The bag's bit means something held leads to the item, and the bag highlights that.
  Stack(51, 2);
  // Masked, because the bush, stall and board placed above still set their own bits. The stool
  // further down has no other source yet, so its result is compared whole.
  EXPECT_EQ(Bits(50) & eQuickMove::Inven, eQuickMove::Inven);
  // The focus item is static and is overwritten by a later query, so it has to be read right after
  // the query it belongs to: 51 here, then 55 once the stool is asked for.
  EXPECT_EQ(QmGetItemMgr::InvenFocusItemId, 51);
  Stack(55, 1);
  EXPECT_EQ(Bits(56), eQuickMove::Inven);
  EXPECT_EQ(QmGetItemMgr::InvenFocusItemId, 55);

  Place(*own_, 55);
  EXPECT_EQ(Bits(56) & eQuickMove::Crafting, eQuickMove::Crafting);
  // Placed in the own field: both field bits (neither has a button in the item info window).
  EXPECT_EQ(Bits(53), eQuickMove::FieldObject | eQuickMove::FarmStart);

  // Only the field type changes. The bush is still placed and the seed still held, yet their two
  // bits go, while the market and request bits stay.
  objects_->SetCurFieldType(FieldType::Room);
  EXPECT_EQ(Bits(50), eQuickMove::Market | eQuickMove::Request) << "farm and bag only in the own home";
}

TEST_F(GetItemMgrTest, AFriendsHomeOffersOnlyItsOwnMarketRequestAndNpcShop) {
  Place(*own_, 51);
  Place(*own_, 54);
  Stack(51, 1);
  // The stall stands only in the friend's field, and the bush, board and held seed only on the
  // player's side, so a lookup reading the wrong home would show up as an extra or missing bit.
  Place(*friend_, 53);
  objects_->SetCurFieldType(FieldType::FriendHome);
  EXPECT_EQ(Bits(50), eQuickMove::Market) << "the friend's stall, not the own board, bush or bag";
  EXPECT_EQ(Bits(56), 0) << "an untradable item has no market there";
}

TEST_F(GetItemMgrTest, ACollectCropInProgressIsNeverAFarmTarget) {
  auto wild = Place(*own_, 52);
  auto farm = wild->CurrentFarm();
  ASSERT_NE(farm, nullptr);
  // Farm 501 yields the berry, so the wild bush is refused below for its status and kind, not
  // because its crop gives something else.
  farm->SetFarm_ID(501);
  farm->SetCurrentStatus(CDFarm::eStatus::Produce1);
  EXPECT_EQ(QmGetItemMgr::IsContainFieldObject(50), nullptr);
  EXPECT_TRUE(QmGetItemMgr::FindFarmFieldObjecs(50).empty());
  EXPECT_EQ(Bits(50) & eQuickMove::Farm, 0);

  // This bush has no crop set by the test; being able to grow the berry through farm 500 is enough
  // to make it a target.
  auto bush = Place(*own_, 51);
  EXPECT_EQ(QmGetItemMgr::IsContainFieldObject(50), bush) << "a bush that could grow it";
  farm->SetCurrentStatus(CDFarm::eStatus::Complete);
  EXPECT_EQ(QmGetItemMgr::IsContainFieldObject(50), wild) << "a complete crop yielding it wins at once";
  // Both bushes are listed now that the wild one is complete. It was also placed first, so this
  // order matches the order of placing as well.
  EXPECT_EQ(QmGetItemMgr::FindFarmFieldObjecs(50), (QmGetItemMgr::FieldObjects{wild, bush}));
}

TEST_F(GetItemMgrTest, QuestStepsOfferOnlyWhatTheirKindAllows) {
  // The hat is really in the bag, under unique id 9001, so the zero expected for it below does not
  // come from an empty bag.
  User().Inventory->AddUniqItem(9001, 57);
  Stack(50, 3);
  Place(*own_, 51);
  Place(*own_, 53);
  // The rows for steps 40 and 3 carry the same flags (farming and field), so their different bits
  // come from the step kind itself. In the case with two items the market bit is owed to the berry
  // alone, since the stool cannot be traded.
  struct Case {
    std::vector<int32_t> items;
    int32_t stepType;
    int32_t bits;
    const char* why;
  } cases[] = {
      {{57}, 1, 0, "a unique item held gets no bag bit"},
      {{50}, 1, eQuickMove::Inven, "a held stack"},
      {{56}, 2, eQuickMove::CashShop, "the cash shop always; no market for an untradable item"},
      {{50, 56}, 2, eQuickMove::CashShop | eQuickMove::Market, "bits of every item"},
      {{51}, 40, eQuickMove::FarmStart | eQuickMove::FieldObject, "the starting farm step takes placed objects"},
      {{50}, 3, eQuickMove::Farm, "other farming steps take growing objects"},
      {{50}, 99, 0, "no step type row"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QmGetItemMgr::GetQuestItemQuickMove(c.items, c.stepType), c.bits) << c.why;
}

TEST_F(GetItemMgrTest, StepItemListsByStepKind) {
  const int32_t upgrade = static_cast<int32_t>(Ref_StepType::UPGRADE_ITEM);
  const int32_t farming = static_cast<int32_t>(Ref_StepType::START_FARMING);
  // An upgrade step lists the lower grades of the same group: lamp 60 is grade 3 of group 910,
  // giving 58 and 59, while 58 is grade 1 and has nothing below it.
  EXPECT_EQ(QmGetItemMgr::GetQuickItemIds(upgrade, 60), (std::vector<int32_t>{58, 59}));
  EXPECT_EQ(QmGetItemMgr::GetQuickItemIds(upgrade, 58), std::vector<int32_t>{});
  // For a farming step the number is a farm id, not an item id: row 500 names bush 51 as the item
  // to place. Row 502 names item 61 but has no yield, so it lists nothing.
  EXPECT_EQ(QmGetItemMgr::GetQuickItemIds(farming, 500), std::vector<int32_t>{51});
  EXPECT_EQ(QmGetItemMgr::GetQuickItemIds(farming, 502), std::vector<int32_t>{}) << "a row yielding nothing";
  // Other step kinds hand the id back unchanged as a list of one.
  EXPECT_EQ(QmGetItemMgr::GetQuickItemIds(1, 77), std::vector<int32_t>{77});
}

// The moves run as one chain, each starting from the mode the last one left, so reordering them
// changes what the "nothing happens" checks prove.
TEST_F(GetItemMgrTest, MovesTakeOneSourceAndReachTheirWindows) {
  Stack(51, 1);
  ASSERT_EQ(Bits(50) & eQuickMove::Inven, eQuickMove::Inven);
  const DBC_ItemData* berry = DBC_ItemData::GetData(50, false);
  const DBC_ItemData* stool = DBC_ItemData::GetData(56, false);
  ASSERT_TRUE(berry && stool);

  // The starting mode is remembered rather than assumed, so the refused moves are compared with
  // whatever mode the fixture begins in.
  const eQmUIMode start = QmUIMode::Current();
  QmGetItemMgr::OnClickQuickMove(eQuickMove::Inven | eQuickMove::Market, berry);
  QmGetItemMgr::OnClickQuickMove(eQuickMove::FriendVisit, berry);
  Settle();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Inventory);
  EXPECT_EQ(QmUIMode::Current(), start) << "two bits, or a source without a move, do nothing";
  // Stricter than asking whether the market shows: the window must not even have been created.
  EXPECT_FALSE(QmUIGlobalWindowMgr::Get()->IsHaveWindow(eQmWindowType::Market_Main));

  QmGetItemMgr::OnClickQuickMove(eQuickMove::Inven, berry);
  Settle();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Inventory);
  ASSERT_NE(QmUIMode::WindowInventory(), nullptr);
  EXPECT_EQ(QmUIMode::WindowInventory()->FocusItemIDList, std::vector<int32_t>{51}) << "the seed, not the berry";
  EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Inventory_main));

  // The stall has to be placed first, as this move leads to an object standing in the field. It
  // takes a list of item ids instead of an item row.
  Place(*own_, 53);
  QmGetItemMgr::OnClickQuickMove(eQuickMove::FieldObject, std::vector<int32_t>{53});
  Settle();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room);

  // The only goods row sells item 56, so the berry has nowhere to go and the mode stays at Room
  // from the move before.
  QmGetItemMgr::OnClickQuickMove(eQuickMove::CashShop, berry);
  Settle();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room) << "no goods sells the berry";
  QmGetItemMgr::OnClickQuickMove(eQuickMove::CashShop, stool);
  Settle();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Shop_Cash);
  ASSERT_NE(QmUIMode::WindowShopCash(), nullptr);
  EXPECT_EQ(QmUIMode::WindowShopCash()->m_CurrentTabType, Type_ShopTapType::GOLD) << "the goods' tab";
  // The shop is focused by item id 56, not by goods id 700.
  EXPECT_EQ(QmUIMode::WindowShopCash()->FocusItemId, 56);
  // The market opens searching the item, in its own mode.
  QmGetItemMgr::OnClickQuickMove(eQuickMove::Market, berry);
  Settle();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Market);
  ASSERT_NE(QmUIMode::WindowMarketMain(), nullptr);
  EXPECT_EQ(QmUIMode::WindowMarketMain()->m_CurrentTabType, eMarketTabType::ProductPurchase) << "not the sell tab";
  ASSERT_TRUE(QmUIMode::WindowMarketMain()->m_SearchInput);
  // The search text is the item's Name_Jpn from the rows above, not its id.
  EXPECT_EQ(QmUIMode::WindowMarketMain()->m_SearchInput->value(), "berry");
  // A player who may post opens the board on the item's get-item page.
  QmGetItemMgr::OnClickQuickMove(eQuickMove::Request, berry);
  Settle();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Request);
  // No board was placed in this test, so the move opens the request window without depending on
  // the request bit of the lookup.
  QmUIWindowRequest* board = QmUIMode::WindowRequestMain();
  ASSERT_NE(board, nullptr);
  // Compares pointers: the board must hold the very row that was passed in.
  EXPECT_EQ(board->GetItemData, berry);
  EXPECT_TRUE(board->IsOpenGetItem);
  EXPECT_FALSE(CDRequestInfo::Get()->IsOpenRequestInFriendHome);
}

TEST_F(GetItemMgrTest, AnAmpouleWithNothingToTakeItSaysSoAndStillFocusesItsList) {
  // The item popup's ampoule button takes this move.
  QmItemWindows::QuickMove(50, QmItemWindows::kQuickMoveFarmAmpoule);
  h.Step(2);
  // The text is that of MessageBox row 7227. Nothing has been placed in the own field, so no
  // object there can take the ampoule.
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Nothing takes it."});
  // The message does not end the move: the list window must exist as well, focused on the item
  // that was asked for.
  ASSERT_NE(QmUIMode::WindowAmpouleBottomList(), nullptr);
  EXPECT_EQ(QmUIMode::WindowAmpouleBottomList()->FocusItemId(), 50);
}

}  // namespace
}  // namespace items_test
