// The set and season-off windows made from their templates: a set's bonus rows first, the buy-all
// button hidden by an item the player can no longer take, the set price, the cash question asked
// for cash only, an ended sale's refresh, the season set's ticks and select-all with their sums,
// the purchase of the ticked items at the confirmed total, its success message, and the preview's
// move and zoom limits.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_updates.h"
#include "context/user/cd_user.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/pets_shops/season_shop_set_info.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_time_system.h"
#include "requests/qm_request_shop.h"
#include "requests/qm_request_shop_stock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_shop_set.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_season_off_slots.h"
#include "ui/slots/economy/qm_ui_layout_shop_set_buy_slots.h"
#include "ui/slots/economy/qm_ui_layout_shop_set_buy_slots.h"
#include "ui/windows/shop/qm_ui_window_shop_sets.h"

namespace framework_test {
namespace {

using namespace Quenmar::GameData;

// Set 900 holds chair 31 (limited to one), lamp 32 and the bonus rug 33 (listed last by the
// server). Season set 70 (avatar, 10 % off) holds hat 41 (100 cash) and scarf 42 (200 cash).
constexpr const char* kRows =
    "INSERT INTO ItemData (ItemId, IsShow, SortIndex, BuyPriceType, BuyPriceValue, MaxStack, UseSlot, IsLimit,"
    " LimitCntLevel, LimitCnt, Name_Kor, Name_Eng, Name_Jpn) VALUES"
    " (31, 1, 1, 0, 300, 99, 1, 1, '1', '1', 'Chair', 'Chair', 'Chair'), (32, 1, 2, 0, 200, 99, 1, 0, NULL, NULL, 'Lamp', 'Lamp', 'Lamp'),"
    " (33, 1, 3, 0, 100, 99, 1, 0, NULL, NULL, 'Rug', 'Rug', 'Rug'), (41, 1, 1, 1, 100, 99, 1, 0, NULL, NULL, 'Hat', 'Hat', 'Hat'),"
    " (42, 1, 2, 1, 200, 99, 1, 0, NULL, NULL, 'Scarf', 'Scarf', 'Scarf');"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0);"
    "INSERT INTO PriceType (Value, SmallIcon, MediumIcon, Name_Jpn) VALUES (0, 'gold_s', 'gold_m', 'gold'),"
    " (1, 'cash_s', 'cash_m', 'cash');"
    "INSERT INTO ShopSetItem (ShopSetItemIndex, ShopSetId, ItemId, ItemValue, IsBonusItem) VALUES"
    " (1, 900, 31, 1, 0), (2, 900, 32, 1, 0), (3, 900, 33, 1, 1);"
    "INSERT INTO SeasonShopSetInfo (SeasonSetId, SetItemType, Name_Kor, Name_Eng, Name_Jpn, SaleRate, IsTestData, IsShow,"
    " SortIndex) VALUES (70, 1, 'Spring', 'Spring', 'Spring', 10, 0, 1, 1);"
    "INSERT INTO SeasonShopSetItem (SetItemIndex, SeasonSetId, ItemId, IsTestData, IsShow, SortIndex) VALUES"
    " (701, 70, 41, 0, 1, 1), (702, 70, 42, 0, 1, 2);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7010, 3, 0, 0, 'k', 'e', 'Pay {0} {1}?', '', '', ''),"
    " (7034, 3, 0, 0, 'k', 'e', 'The sale is over.', '', '', ''), (7035, 1, 0, 0, 'k', 'e', 'Bought {0}.', '', '', ''),"
    " (7344, 1, 0, 0, 'k', 'e', 'Tick something.', '', '', ''), (7380, 1, 0, 0, 'k', 'e', 'Limit reached.', '', '', ''),"
    " (7007, 1, 0, 0, 'k', 'e', 'Not enough cash.', '', '', ''), (7008, 1, 0, 0, 'k', 'e', 'Not enough gold.', '', '', '');";

// Every test starts from the same tables, a user at level 10 with 5000 gold and 1000 cash, and set
// 900 on sale for gold. Tests then open a window, call its handlers directly and read three
// things: the message boxes, the window's members and the names in the request queue.
class SetShopWindowsTest : public FrameworkTest {
 protected:
  SetShopWindowsTest() {
    std::vector<std::string> sql;
    // The tables have to be created before kRows can insert into them, so its text goes last.
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kRows);
    // Rows that an earlier test loaded are dropped before the new image is put in place.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    EXPECT_TRUE(UseSampleBundleFiles());
    // The user's level and wallet below are reached through the current client data, so it has to
    // be set first.
    ClientData::SetCurrent(std::make_shared<ClientData>());
    ClientData::MyUser()->LevelInfo->SetUserLevel(10);
    Wallet(5000, 1000);
    QmWireWindowsShop();
    // The default set costs 1000 gold before its 15 % sale and ends in an hour; tests that need
    // another price or an ended sale call Sets again.
    Sets(1000, 0, 3600);
  }
  // The held routine is released first so that it can finish. After that the window managers, the
  // tables and the client data are reset, since all of them are global and would carry over into
  // the next test.
  ~SetShopWindowsTest() override {
    *release_ = true;
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    ClientData::SetCurrent(nullptr);
  }
  // Replaces the whole purse: money fields not named here go in at their defaults, so a test
  // states the full balance each time.
  static void Wallet(int64_t gold, int32_t cash) {
    UserMoney money;
    money.gold = gold;
    money.cashFree = cash;
    ClientData::MyUser()->Profile->SetByDB(&money);
  }
  // The set goods as the server sends them: set 900 at `price` of kind `priceType`, 15 % off,
  // its sale ending `endsIn` seconds from now; the bonus rug listed last.
  static void Sets(int32_t price, int32_t priceType, int64_t endsIn) {
    GetSetGoodsRes res;
    // Both lists are optional in the reply and must be created before anything can be added.
    res.shopSetInfos.emplace();
    res.shopSetItems.emplace();
    auto set = std::make_shared<UserShopSetInfo>();
    set->shopSetId = 900;
    // The same name in all three languages keeps the expected text independent of the language in
    // use.
    set->name_Kor = set->name_Eng = set->name_Jpn = std::string("Study");
    set->buyPriceType = priceType;
    set->buyPriceValue = price;
    set->saleRate = 15;
    // The end is in whole Unix seconds, and a negative endsIn gives a sale that is already over.
    set->endDate = QmTimeSystem::UtcNow().ToUnixTimeSeconds() + endsIn;
    res.shopSetInfos->push_back(set);
    // Indexes 1, 2 and 3 give items 31, 32 and 33 and match the ShopSetItem rows. Nothing set here
    // marks the rug as a bonus; that mark stands in the table row with index 3.
    for (int32_t index : {1, 2, 3}) {
      auto item = std::make_shared<UserShopSetItem>();
      item->shopSetItemIndex = index;
      item->shopSetId = 900;
      item->itemId = 30 + index;
      item->itemValue = 1;
      res.shopSetItems->push_back(item);
    }
    CDShop::Get()->SettingSetGoods(&res);
  }
  QmUIWindowShopSetBuyInfo* OpenSet() {
    // As the shop does on a set row's tap.
    if (QmUIWindowShopSetBuyInfo* set = QmUIMode::WindowShopSetBuyInfo()) set->OpenSetBuyInfo(900);
    RunBatches();
    h.Step(2);
    QmUIWindowShopSetBuyInfo* w = QmUIWindowShopSetBuyInfo::Existing();
    // The expectation reports a missing window but does not stop the test, so callers check the
    // pointer before using it.
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  QmUIWindowShopSeasonOffInfo* OpenSeason() {
    if (QmUIWindowShopSeasonOffInfo* season = QmUIMode::WindowShopSeasonOffInfo())
      season->ShowSeasonOffInfo(std::make_shared<SeasonOffShopInfo>(nullptr, DBC_SeasonShopSetInfo::GetData(70, false)));
    RunBatches();
    h.Step(2);
    QmUIWindowShopSeasonOffInfo* w = QmUIWindowShopSeasonOffInfo::Existing();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  // Item ids of the set window's rows, "+" after a bonus row.
  static std::vector<std::string> SetRows(QmUIWindowShopSetBuyInfo* w) {
    std::vector<std::string> rows;
    for (const auto& item : w->LayoutItemDatas) {
      auto data = item ? item->GetDrawData<QmShopSetItemData>() : nullptr;
      // Rows that carry no set item are passed over, so the result lists goods only.
      if (!data || !data->m_ShopSetItem) continue;
      std::string row = std::to_string(data->m_ShopSetItem->itemId);
      // A bonus row is known by the type of its data and not by a flag, hence the cast.
      if (std::dynamic_pointer_cast<QmUILayoutShopSetBonusSlot::ItemSlotData>(data)) row += "+";
      rows.push_back(row);
    }
    return rows;
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (QmUIMessageBox* box : Common()->GetMsgBox()) out.push_back(box->MessageText());
    return out;
  }
  // Answers the last box in the list and gives it thirty frames to go away. The assertion for an
  // empty list leaves this helper only; the calling test carries on.
  void Answer(bool ok) {
    auto boxes = Common()->GetMsgBox();
    ASSERT_FALSE(boxes.empty());
    if (ok) boxes.back()->OnButtonOk();
    else boxes.back()->OnButtonCancel();
    h.Step(30);
  }
  // Keeps the request queue busy, so what is queued behind it stays listed.
  void HoldRequestQueue() {
    ASSERT_TRUE(QmTask::Get());
    QmTask::Get()->Request(QmNamedRoutine{"Test.Hold", HoldUntil(release_)}, false, {}, 100, 0);
    // One frame lets the queue take up the hold, so that the request a test makes next has to wait
    // behind it.
    h.Step();
  }
  // The flag is taken by value, so the routine keeps its own share of it. A test may put a new
  // flag into release_ while the old routine still reads the old one.
  static rt::Routine HoldUntil(std::shared_ptr<bool> release) {
    while (!*release) {
      rt::NextFrame frame;
      co_await frame;
    }
  }
  // Looks at the running task as well as the waiting ones, because a request leaves the waiting
  // list once it starts. Without a task manager or group the answer is false.
  bool Requested(const std::string& name) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    if (!group) return false;
    auto named = [&](const std::shared_ptr<QmTask_Base>& t) { return t && t->RequestString() == name; };
    if (named(group->CurrentTask())) return true;
    for (const auto& info : group->AddTaskList())
      if (info && named(info->mTask)) return true;
    return false;
  }
  // Must be set to true before it is replaced, or the routine waiting on the old flag would not
  // end.
  std::shared_ptr<bool> release_ = std::make_shared<bool>(false);
};

TEST_F(SetShopWindowsTest, ASetListsItsBonusItemsFirstAndHidesBuyAllWhenAnItemCanNoLongerBeTaken) {
  QmUIWindowShopSetBuyInfo* set = OpenSet();
  ASSERT_NE(set, nullptr);
  ASSERT_TRUE(Shown(eQmWindowType::Shop_SetItem_Purchase));
  // The rug was sent last but is listed first, and the other two keep their order.
  EXPECT_EQ(SetRows(set), (std::vector<std::string>{"33+", "31", "32"}));
  EXPECT_TRUE(set->m_BuyAllButton->ActiveSelf());
  EXPECT_EQ(CDShopSetBuy::Get()->ShopSetName(), std::optional<std::string>("Study"));

  // One chair held: the limited chair cannot be taken again; its own row stays.
  ClientData::MyUser()->Inventory->AddStackItem(31, 1);
  // The chair's limit is 1 and one is now held, so the set as a whole can no longer be taken. The
  // rows are laid out again by hand here, and only the button changes.
  set->SetBuyItem_UpdateLayoutScroll();
  EXPECT_FALSE(set->m_BuyAllButton->ActiveSelf());
  EXPECT_EQ(SetRows(set), (std::vector<std::string>{"33+", "31", "32"}));
  // The set purchase's reply: the rows again and the limit notice; an item bought alone is
  // checked by itself (the bonus item 33 is not limited).
  CDShopUpdates::ItemBought(0);
  // Item id 0 stands for the whole set, so its items are checked together and the chair brings up
  // the notice.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Limit reached."}));
  Answer(true);
  CDShopUpdates::ItemBought(33);
  EXPECT_TRUE(Boxes().empty()) << "an item without a limit checks nothing";
  // The chair bought alone is over its own limit, so the same notice comes as for the whole set.
  CDShopUpdates::ItemBought(31);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Limit reached."}));
  Answer(true);

  // A shop slot's limit shows and hides the button, whether the window shows or not.
  QmUIShopSlotInfo* slot = rt::GameObject::Create("Slot")->AddComponent<QmUIShopSlotInfo>();
  // The slot belongs to no window, yet its limit reaches the set window's button.
  slot->UpdateLimitedBuy(true);
  EXPECT_TRUE(set->m_BuyAllButton->ActiveSelf());
  QmUIWindow::CloseWindow(set);
  RunBatches();
  slot->UpdateLimitedBuy(false);
  // ActiveSelf is the button's own flag and does not depend on the hidden window above it, so the
  // change can be seen while the window is closed.
  EXPECT_FALSE(set->m_BuyAllButton->ActiveSelf());
  CDShopUpdates::ItemBought(0);
  EXPECT_TRUE(Boxes().empty()) << "a hidden set window checks nothing";
  // The test made this object outside the windows, so it also has to remove it.
  rt::GameObject::DestroyImmediate(slot->GetGameObject());
  // Sets sends set 900 alone, so the id 77 finds nothing and the window stays hidden.
  QmUIMode::WindowShopSetBuyInfo()->OpenSetBuyInfo(77);
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::Shop_SetItem_Purchase)) << "no set of that id";
}

TEST_F(SetShopWindowsTest, TheSetPriceTakesTheSaleOffAndRoundsUp) {
  struct Case {
    int32_t price, sale;
    int64_t total;
  };
  // A sale of 100 % or more costs nothing and never pays the buyer; the price is exact in whole
  // numbers up to the largest a set may cost.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // 999 at 15 % is 849.15 and becomes 850; 7 at 50 % is 3.5 and becomes 4. A negative sale raises
  // the price, 1000 to 1500. The largest price at 1 % is 2126008810.53 and becomes 2126008811; the
  // product with 99 on the way there does not fit 32 bits.
  for (const Case& c : {Case{1000, 15, 850}, Case{999, 15, 850}, Case{100, 0, 100}, Case{7, 50, 4}, Case{1000, 100, 0},
                        Case{1000, 150, 0}, Case{1000, kMax, 0}, Case{1000, -50, 1500}, Case{kMax, 0, kMax},
                        Case{kMax, 1, 2126008811}, Case{0, 15, 0}}) {
    // The price depends on these two fields alone and needs no window, so a bare record will do.
    UserShopSetInfo set;
    set.buyPriceValue = c.price;
    set.saleRate = c.sale;
    EXPECT_EQ(QmUIWindowShopSetBuyInfo::SetPrice(set), c.total) << c.price << " at " << c.sale << " %";
  }
}

TEST_F(SetShopWindowsTest, BuyingASetAsksTheCashQuestionOnlyForACashPrice) {
  // With the queue held, a request that was made stays listed and can be found by name.
  HoldRequestQueue();
  QmUIWindowShopSetBuyInfo* set = OpenSet();
  ASSERT_NE(set, nullptr);
  set->OnButton_SetItemBuy();
  h.Step(2);
  EXPECT_TRUE(Boxes().empty()) << "gold goes ahead at once";
  EXPECT_TRUE(Requested("QmRequest._Set_Item_Buying"));
  QmUIWindow::CloseWindow(set);
  RunBatches();

  *release_ = true;
  // The first purchase has to leave the queue before the second half. Otherwise its name would
  // still be listed when the test expects no request.
  h.Step(10);
  // A fresh flag is needed for the second hold, because the first one now stays true.
  release_ = std::make_shared<bool>(false);
  HoldRequestQueue();
  // The same set now costs 800 of price kind 1, which is cash; 15 % off gives the 680 in the
  // question. It is set before the window opens again so that the window reads the new price.
  Sets(800, 1, 3600);
  set = OpenSet();
  set->OnButton_SetItemBuy();
  h.Step(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Pay 680 cash?"}));
  EXPECT_FALSE(Requested("QmRequest._Set_Item_Buying"));
  // A second press while the question is open must not stack another box or slip a purchase past
  // it.
  set->OnButton_SetItemBuy();
  h.Step(2);
  EXPECT_EQ(Boxes().size(), 1u) << "one question at a time";
  Answer(true);
  EXPECT_TRUE(Requested("QmRequest._Set_Item_Buying"));
}

TEST_F(SetShopWindowsTest, AnEndedSaleBuysNothingAndItsBoxFetchesTheSetsAgain) {
  HoldRequestQueue();
  // The sale ended ten seconds ago, but the window still opens; the end is checked when the player
  // buys.
  Sets(1000, 0, -10);
  QmUIWindowShopSetBuyInfo* set = OpenSet();
  ASSERT_NE(set, nullptr);
  set->OnButton_SetItemBuy();
  h.Step(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"The sale is over."}));
  EXPECT_FALSE(Requested("QmRequest._Set_Item_Buying"));
  std::shared_ptr<QmUILayoutShopSetBuySlot::ItemSlotData> buyRow;
  // The row is picked by the type of its data, since the list also holds the bonus row.
  for (const auto& item : set->LayoutItemDatas)
    if (auto row = item ? std::dynamic_pointer_cast<QmUILayoutShopSetBuySlot::ItemSlotData>(item->mDrawData()) : nullptr)
      buyRow = row;
  ASSERT_NE(buyRow, nullptr);
  // Asking from a row gives the same answer as the window but must not raise a second box, which
  // the count after it checks.
  EXPECT_FALSE(buyRow->IsSetOnSale()) << "the rows ask the window the same";
  EXPECT_EQ(Boxes().size(), 1u);
  // It is the OK on this box that asks the server for the sets again; the held queue keeps that
  // request in view.
  Answer(true);
  EXPECT_TRUE(Requested("QmRequest._Update_Get_SetGoods"));
}

TEST_F(SetShopWindowsTest, TicksSumTheSeasonSetAndSelectAllFollowsTheRows) {
  QmUIWindowShopSeasonOffInfo* season = OpenSeason();
  ASSERT_NE(season, nullptr);
  ASSERT_TRUE(Shown(eQmWindowType::Shop_SeasonItem_Purchase));
  ASSERT_EQ(season->LayoutItemDatas.size(), 2u);
  EXPECT_EQ(season->SeasonSetId, 70);
  EXPECT_EQ(CDShopSeasonOffInfo::Get()->SeasonOffName(), std::optional<std::string>("Spring"));
  auto rows = season->ShopSeasonOffItemLayout->FindDrawItems<QmUILayoutShopSeasonOffItemSlot>(true, false);
  ASSERT_EQ(rows.size(), 2u);
  CDShopSeasonOffInfo* info = CDShopSeasonOffInfo::Get();
  // Ticking the rows one by one must also set select-all. The hat at 100 and the scarf at 200 sum
  // to 300, and 10 % off makes 270.
  for (auto* row : rows) row->OnToggleSeasonOffItem();
  EXPECT_TRUE(season->IsSelectAll) << "every row ticked";
  EXPECT_EQ(info->SelectItemCount(), 2);
  EXPECT_EQ(info->OrignPrice(), 300);
  EXPECT_EQ(info->CurrentPrice(), 270);
  // Taking one tick away is enough to drop select-all, while the other row stays chosen.
  rows.front()->OnToggleSeasonOffItem();
  EXPECT_FALSE(season->IsSelectAll);
  EXPECT_EQ(info->SelectItemCount(), 1);
  EXPECT_EQ(season->SelectItemIdxList.size(), 1u);

  // From a partly ticked list this ticks the rest and does not clear it. The chosen list holds the
  // set's item indexes 701 and 702, not the item ids 41 and 42.
  season->OnToggleSelectAll();
  EXPECT_TRUE(season->IsSelectAll);
  EXPECT_EQ(season->SelectItemIdxList, (std::vector<int32_t>{701, 702}));
  EXPECT_EQ(info->CurrentPrice(), 270);
  // Pressed with everything ticked, it clears the rows, and both sums go back to zero with them.
  season->OnToggleSelectAll();
  EXPECT_FALSE(season->IsSelectAll);
  EXPECT_TRUE(season->SelectItemIdxList.empty());
  EXPECT_EQ(info->SelectItemCount(), 0);
  EXPECT_EQ(info->OrignPrice(), 0);
  EXPECT_EQ(info->CurrentPrice(), 0);
}

TEST_F(SetShopWindowsTest, TheTickedItemsAreBoughtAtTheConfirmedTotalAndNothingTickedIsRefused) {
  HoldRequestQueue();
  QmUIWindowShopSeasonOffInfo* season = OpenSeason();
  ASSERT_NE(season, nullptr);
  season->OnButton_BuySelectItems();
  h.Step(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Tick something."}));
  Answer(true);

  season->OnToggleSelectAll();
  // 100 cash is below the total of 270, so the purchase stops before the question about paying.
  Wallet(5000, 100);
  season->OnButton_BuySelectItems();
  h.Step(2);
  EXPECT_EQ(Boxes().back(), "Not enough cash.");
  // Turning the box down must not leave a purchase in the queue.
  Answer(false);
  EXPECT_FALSE(Requested("QmRequest._BuySeasonShopItems"));

  // The ticks survived the refusal, so with enough cash the same choice now leads to the question
  // at 270.
  Wallet(5000, 1000);
  season->OnButton_BuySelectItems();
  h.Step(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Pay 270 cash?"}));
  Answer(true);
  EXPECT_TRUE(Requested("QmRequest._BuySeasonShopItems"));

  // The reply's success names the item for one and the set for several.
  CDShopUpdates::SeasonItemsBought({702});
  // 702 is an index within the season set and leads to item 42, the scarf; with two indexes the
  // set's own name is used instead.
  h.Step(2);
  EXPECT_EQ(Boxes().back(), "Bought Scarf.");
  Answer(true);
  CDShopUpdates::SeasonItemsBought({701, 702});
  h.Step(2);
  EXPECT_EQ(Boxes().back(), "Bought Spring.");
}

TEST_F(SetShopWindowsTest, ThePreviewMovesWithinItsRangeTimesTheWholeScaleAndZoomsBetweenOneAndFive) {
  QmUIWindowShopSetBuyInfo* set = OpenSet();
  ASSERT_NE(set, nullptr);
  set->OnButton_ShowPreviewWindow();
  RunBatches();
  ASSERT_TRUE(Shown(eQmWindowType::Shop_SetItem_Preview));
  QmUIWindowShopSetPreview* preview = QmUIMode::WindowShopSetPreview();
  // The checks read this transform, which the control changes, so they see what the player would
  // see.
  rt::Transform* picture = preview->Widget->GetTransform();
  // The picture's own control, as the player drags and pinches it (scroll factor 1).
  QmUIShopSetPreviewCtrl* ctrl = preview->GetGameObject()->GetComponentInChildren<QmUIShopSetPreviewCtrl>(true);
  ASSERT_NE(ctrl, nullptr);
  // With a factor of 1 the number given to OnScroll is the change in scale itself, which keeps the
  // cases easy to follow.
  ctrl->scrollWheelFactor = 1;
  struct Case {
    float scaleDelta, dx;
    float scale, x;
  };
  // From scale 1: +0.5 gives 1.5 (range 500), +0.5 more 2 (range 1000), +10 stops at 5,
  // -10 at 1.
  for (const Case& c : {Case{0.5f, 2000, 1.5f, 500}, Case{0.5f, 2000, 2, 1000}, Case{10, 0, 5, 1000},
                        Case{-10, -3000, 1, -500}}) {
    // The zoom comes first because the range of the drag follows from the new scale. The cases
    // build on each other: at 1.5 the whole part is 1, so x stops at 500; at 2 it stops at 1000;
    // at 5 nothing is dragged and x stays. Back at 1, 1000 - 3000 is held at -500.
    ctrl->OnScroll(c.scaleDelta);
    ctrl->OnDrag({c.dx, 0});
    EXPECT_FLOAT_EQ(picture->LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(picture->LocalScale().y, c.scale);
    EXPECT_FLOAT_EQ(picture->LocalPosition().x, c.x);
    // Dragging moves the picture in its plane; the depth must stay at 1.
    EXPECT_FLOAT_EQ(picture->LocalPosition().z, 1);
  }
  // One call closes both the preview and the purchase window beneath it.
  CDShopUpdates::CloseSetWindows();
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::Shop_SetItem_Preview));
  EXPECT_FALSE(Shown(eQmWindowType::Shop_SetItem_Purchase));
  // A hidden preview hears no drag and no zoom.
  ctrl->OnScroll(1);
  // Were both still heard, the scale would be 2, the range 1000 and x would move from -500 to
  // -900.
  ctrl->OnDrag({-400, 0});
  EXPECT_FLOAT_EQ(picture->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(picture->LocalPosition().x, -500);
}

}  // namespace
}  // namespace framework_test
