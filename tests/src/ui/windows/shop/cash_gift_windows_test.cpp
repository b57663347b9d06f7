// The currency shop and the gift windows made from their templates over small tables: the
// opening tab and its notice, the cash goods of the device's store and sale group, a focus that
// survives tab switches, the gift offers by sort index, the gift message's count, checks and
// price, and the sent-gift history's pages.

#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_updates.h"
#include "context/social/cd_guest_book.h"
#include "context/user/cd_user.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "context/visit/cd_friend_home.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/cash_goods_info.h"
#include "gamedata/pets_shops/present_shop_info.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_benefits.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/panels/ui_panel.h"
#include "requests/qm_request_shop.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_gift_slots.h"
#include "ui/slots/economy/qm_ui_layout_shop_cash_slot.h"
#include "ui/windows/shop/qm_ui_window_gift.h"
#include "ui/windows/shop/qm_ui_window_shop_cash.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace framework_test {
namespace {

using namespace Quenmar::GameData;
using Tab = Type_ShopTapType;

// Gold tab 201: goods 1 (gold pack 51), 2 (gold pack 52). Heart tab 202: goods 3 (hearts 53).
// Cash goods of sale group 7: 10 (store 1, cash 54), 11 (store 0), 12 (not in use), 13 (test
// data), 14 (group 8), 15 (cash 55). Gift offers of group 3: 21 (sort 5), 22 (sort 1), 23 (sort
// 3), 24 (tab 402), 25 (group 4); 26 costs 100 000 gold.
constexpr const char* kRows =
    "INSERT INTO ItemData (ItemId, IsShow, SortIndex, BuyPriceType, BuyPriceValue, MaxStack, UseSlot, Name_Kor, Name_Eng,"
    " Name_Jpn) VALUES (51, 1, 1, 1, 10, 99, 1, 'g', 'g', 'Gold'), (52, 1, 2, 1, 20, 99, 1, 'g', 'g', 'Gold'),"
    " (53, 1, 1, 1, 10, 99, 1, 'h', 'h', 'Hearts'), (54, 1, 1, 98, 1, 99, 1, 'c', 'c', 'Cash'),"
    " (55, 1, 2, 98, 2, 99, 1, 'c', 'c', 'Cash'), (60, 1, 1, 0, 10, 99, 1, 'r', 'r', 'Rose');"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0);"
    "INSERT INTO PriceType (Value, SmallIcon, MediumIcon, Name_Jpn) VALUES (0, 'gold_s', 'gold_m', 'gold'),"
    " (1, 'cash_s', 'cash_m', 'cash'), (98, 'real_s', 'real_m', 'money');"
    "INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ItemValue, BuyMethodType, ShopSortIndex) VALUES"
    " (1, 2, 201, 51, 1, 1, 1), (2, 2, 201, 52, 1, 1, 2), (3, 2, 202, 53, 1, 1, 1);"
    "INSERT INTO CashGoodsInfo (CashId, ItemId, MarketType, ProductId, ProductIdAdhoc, SaleGroup, IsTestData, IsUse) VALUES"
    " (10, 54, 1, 'p10', '', 7, 0, 1), (11, 54, 0, 'p11', '', 7, 0, 1), (12, 54, 1, 'p12', '', 7, 0, 0),"
    " (13, 54, 1, 'p13', '', 7, 1, 1), (14, 54, 1, 'p14', '', 8, 0, 1), (15, 55, 1, 'p15', '', 7, 0, 1);"
    "INSERT INTO PresentShopInfo (PresentShopId, TabId, BuyPriceType, SaleRate, OriginalValue, BuyPriceValue, ProductId,"
    " Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn, PresentItemId, PresentItemValue, BonusItemId,"
    " BonusItemValue, IconTag, ShowDetailPopUp, SaleGroup, IsTestData, IsShow, SortIndex, StartDate, EndDate) VALUES"
    " (21, 401, 0, 0, 0, 10, '', 'a', 'a', 'A', '', '', '', 60, 1, 0, 0, 0, 0, 3, 0, 1, 5, '', ''),"
    " (22, 401, 0, 0, 0, 10, '', 'b', 'b', 'B', '', '', '', 60, 1, 0, 0, 0, 0, 3, 0, 1, 1, '', ''),"
    " (23, 401, 0, 0, 0, 10, '', 'c', 'c', 'C', '', '', '', 60, 1, 0, 0, 0, 0, 3, 0, 1, 3, '', ''),"
    " (24, 402, 0, 0, 0, 10, '', 'd', 'd', 'D', '', '', '', 60, 1, 0, 0, 0, 0, 3, 0, 1, 2, '', ''),"
    " (25, 401, 0, 0, 0, 10, '', 'e', 'e', 'E', '', '', '', 60, 1, 0, 0, 0, 0, 4, 0, 1, 0, '', ''),"
    " (26, 402, 0, 0, 0, 100000, '', 'f', 'f', 'F', '', '', '', 60, 1, 0, 0, 0, 0, 3, 0, 1, 9, '', '');"
    "INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES"
    " (1410, 'w', 'w', 'Write a message', 0), (1406, 'n', 'n', 'No gifts sent yet.', 0),"
    " (1407, 'n', 'n', 'No gifts sent yet (iOS).', 0);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7008, 1, 0, 0, 'k', 'e', 'Not enough gold.', '', '', ''),"
    " (7196, 1, 0, 0, 'k', 'e', 'Forbidden word.', '', '', '');";

// Fixture that builds a small game database from kRows, a player with 500 gold and the shop
// wiring, then opens the real windows on top. Its helpers read back either the rows' data or the
// drawn rows, and can hold the request queue so that requests are counted instead of being run.
class CashGiftWindowsTest : public FrameworkTest {
 protected:
  CashGiftWindowsTest() {
    std::vector<std::string> sql;
    // The CREATE statements must come before kRows, whose inserts need the tables to exist.
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kRows);
    // Empties the tables in memory before the new image is used, so rows loaded by an earlier test
    // cannot mix with these.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    EXPECT_TRUE(UseSampleBundleFiles());
    // Runs after the text image is in place, since the derived game data is built from its rows.
    QmNetGameData::Get()->InitGameData();
    // Group 7 rules out cash goods 14 (group 8), and group 3 rules out gift offer 25 (group 4).
    // Both are set before a window opens and lists its goods.
    QmServerConstants::Get()->SetCASH_GOODS_SALE_GROUP(7);
    QmServerConstants::Get()->SetPRESENT_SHOP_SALE_GROUP(3);
    ClientData::SetCurrent(std::make_shared<ClientData>());
    ClientData::MyUser()->LevelInfo->SetUserLevel(10);
    UserMoney money;
    // Enough for the gift offers at 10 gold and far too little for offer 26 at 100000.
    money.gold = 500;
    ClientData::MyUser()->Profile->SetByDB(&money);
    QmWireWindowsShop();
    QmWireSharedAnswers();  // the answers several families share
    // Replaces the forbidden-word check with one that notes each text it is given and refuses
    // those containing "badword". A test can then see exactly what the window passed on.
    UIForbiddenWordSeam().Install(QmUIForbiddenWordCheck([this](const std::string& text) {
      checked_.push_back(text);
      return text.find("badword") != std::string::npos;
    }));
  }
  ~CashGiftWindowsTest() override {
    *release_ = true;
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    QmNetGameData::Clear();
    QmServerConstants::ResetForTests();
    ClientData::SetCurrent(nullptr);
  }

  // Opens the cash shop through its mode. Without a tab the shop's stored choice is left as it is,
  // which is how a plain opening is tested.
  QmUIWindowShopCash* OpenCash(std::optional<Tab> tab = std::nullopt) {
    if (tab) CDShop::Get()->SetCashShopTab(*tab, false);
    QmUIMode::Begin(eQmUIMode::Shop_Cash, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(3);
    QmUIWindowShopCash* cash = QmUIWindowShopCash::Existing();
    EXPECT_NE(cash, nullptr) << rt::TemplateData::LastError();
    return cash;
  }
  // Ends the mode and lets the closing run. The window object stays, so tests go on reading the
  // same pointer while the shop is hidden.
  void CloseCash() {
    QmUIMode::End(eQmUIMode::Shop_Cash, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(2);
  }
  // Goods ids (cash goods as "c<id>") of the cash shop's rows, "*" after a focused row.
  static std::vector<std::string> CashRows(QmUIWindowShopCash* cash) {
    // Reads the window's row data, not what is drawn, so rows scrolled out of view count too. Rows
    // come in list order, and entries without shop goods data are skipped.
    std::vector<std::string> rows;
    for (const auto& item : cash->LayoutItemList) {
      auto data = item ? item->GetDrawData<QmUILayoutShopCashSlot::ItemSlotData>() : nullptr;
      if (!data) continue;
      // The prefix keeps the two id ranges apart: cash goods 10 reads "c10", while shop goods 1
      // reads "1".
      std::string row = data->m_CashGoodsInfo ? "c" + std::to_string(data->m_CashGoodsInfo->CashId())
                                              : std::to_string(data->m_ShopGoodsData->ShopID());
      if (data->m_IndicatorOption != eQmIndicatorOption::None) row += "*";
      rows.push_back(row);
    }
    return rows;
  }
  // Counts the indicators on the drawn rows, so a mark that is in the data but does not reach the
  // screen is noticed.
  static int MarkedDrawnRows(QmUIWindowShopCash* cash) {
    int marked = 0;
    for (QmUILayoutShopCashSlot* row : cash->ShopItemLayout->FindDrawItems<QmUILayoutShopCashSlot>(true, true))
      if (row->isShowIndicator) ++marked;
    return marked;
  }
  // Finds the toggle through the tab handler beside it on the same object. It gives null for a tab
  // without a handler, and callers use the result unchecked, so pass a tab the shop really has.
  static rt::ui::UIToggle* TabToggle(QmUIWindowShopCash* cash, Tab tab) {
    for (auto* handler : cash->GetGameObject()->GetComponentsInChildren<QmUIShopTabHandler>(true))
      if (handler->TabType == tab) return handler->GetGameObject()->GetComponent<rt::ui::UIToggle>();
    return nullptr;
  }
  // Texts of the message boxes now held by the common UI. Boxes stay in this list until closed, so
  // a test must close them before it expects a new set.
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (QmUIMessageBox* box : Common()->GetMsgBox()) out.push_back(box->MessageText());
    return out;
  }
  // Occupies the request queue with a routine that ends when release_ is set. Requests made
  // afterwards wait behind it, where Requested can count them, so call this before the action
  // under test.
  void HoldRequestQueue() {
    ASSERT_TRUE(QmTask::Get());
    QmTask::Get()->Request(QmNamedRoutine{"Test.Hold", HoldUntil(release_)}, false, {}, 100, 0);
    h.Step();
  }
  // The flag is taken by value on purpose: the coroutine keeps its own share across frames,
  // whereas a reference could outlive what it points to.
  static rt::Routine HoldUntil(std::shared_ptr<bool> release) {
    while (!*release) {
      rt::NextFrame frame;
      co_await frame;
    }
  }
  // Counts requests of that name, both the running one and those waiting. With the queue held
  // nothing leaves it, so the number adds up over a test: a second page request reads 2, not 1.
  int Requested(const std::string& name) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    if (!group) return 0;
    // Both the current task and a waiting entry's task may be null, so the check is part of the
    // comparison.
    auto named = [&](const std::shared_ptr<QmTask_Base>& t) { return t && t->RequestString() == name; };
    int count = named(group->CurrentTask()) ? 1 : 0;
    for (const auto& info : group->AddTaskList())
      if (info && named(info->mTask)) ++count;
    return count;
  }
  // The gift button of the shown gift shop's row of that offer.
  void PickGift(int32_t offerId) {
    // Searches the drawn rows, so the offer must belong to the open tab and have a row on screen.
    // An offer without one is reported as a failure and nothing is clicked.
    QmUIWindowGiftShop* shop = QmUIWindowGiftShop::Existing();
    ASSERT_TRUE(shop && shop->m_SlotLayout);
    for (QmUILayoutGiftShopSlot* row : shop->m_SlotLayout->FindDrawItems<QmUILayoutGiftShopSlot>(true, false))
      if (auto d = row->GetDrawData<QmUILayoutGiftShopSlot::GiftShopSlotData>();
          d && d->m_PresentData && d->m_PresentData->PresentShopId() == offerId)
        return row->OnDrawGiftClick();
    ADD_FAILURE() << "no row of offer " << offerId;
  }
  // The popup on that offer, by its row's gift button, or asked directly for an offer the shop
  // does not list.
  QmUIWindowPopupGiftWrite* OpenGiftPopup(int32_t offerId, bool byRow = true) {
    // The gift shop's mode must be running first, because the popup belongs to it. The popup then
    // needs its own batch and frames after the offer is picked, hence the second round below.
    QmUIMode::Begin(eQmUIMode::Shop_Gift, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(3);
    if (byRow)
      PickGift(offerId);
    else if (QmUIWindowPopupGiftWrite* popup = QmUIMode::WindowPopupGiftWrite())
      popup->SetGiftItem(DBC_PresentShopInfo::GetData(offerId, false));
    RunBatches();
    h.Step(3);
    return QmUIWindowPopupGiftWrite::Existing();
  }
  // Builds a history reply with records numbered from first to first + count - 1. A count of 0
  // gives an empty page.
  static GetPresentHistoryRes Page(int first, int count) {
    GetPresentHistoryRes page;
    // Both optional parts are filled even for an empty page, so the window sees a list without
    // rows, not a reply without a list.
    page.histories.emplace();
    page.receiverProfileInfo.emplace();
    for (int i = first; i < first + count; ++i) {
      auto record = std::make_shared<UserPresentHistory>();
      record->seq = i;
      record->presentShopId = 21;
      // Odd numbers go to friend-1 and even ones to friend-0. Just friend-0 gets a profile below,
      // so a page of two or more rows covers a known and an unknown receiver.
      record->receiverId = "friend-" + std::to_string(i % 2);
      page.histories->push_back(record);
    }
    auto profile = std::make_shared<UserBriefProfile>();
    profile->playerId = "friend-0";
    profile->nickname = "Mira";
    (*page.receiverProfileInfo)["friend-0"] = profile;
    return page;
  }
  // Record numbers of the history rows in list order. Entries with other draw data are passed
  // over, so a paging row would not be counted as a gift.
  static std::vector<int64_t> HistoryRows(QmUIWindowGiftHistory* history) {
    std::vector<int64_t> seqs;
    for (const auto& item : history->m_ItemDatas)
      if (auto data = item ? item->GetDrawData<QmUILayoutGiftHistorySlot::GiftHistorySlotData>() : nullptr)
        seqs.push_back(data->m_history->seq);
    return seqs;
  }

  // Texts handed to the forbidden-word check, in order of the calls.
  std::vector<std::string> checked_;
  // Set to true when the fixture goes, to end the routine that holds the request queue. Shared,
  // because that routine can outlast the fixture.
  std::shared_ptr<bool> release_ = std::make_shared<bool>(false);
};

TEST_F(CashGiftWindowsTest, TheOpeningTabShowsItsRowsAndNoticeAndAPlainReopeningIsOnTheCashTab) {
  struct Case {
    const char* name;
    std::optional<Tab> tab;
    Tab shown;
    bool notice;
    std::vector<std::string> rows;
  };
  // The order matters: the opening without a tab follows the heart tab, so it lands on cash just
  // because closing put the choice back. Of the cash goods, 10 and 15 remain: 11 is for store 0,
  // 12 is not in use, 13 is test data and 14 is in group 8.
  for (const Case& c : {Case{"the heart button", Tab::HEART, Tab::HEART, false, {"3"}},
                        Case{"no tab chosen", std::nullopt, Tab::CASH, true, {"c10", "c15"}},
                        Case{"the gold button", Tab::GOLD, Tab::GOLD, false, {"1", "2"}}}) {
    SCOPED_TRACE(c.name);
    // Marks the tab as new beforehand, so that the check after opening shows the mark was cleared
    // by viewing it.
    CDShop::Get()->ChangeShopNewTagTab(static_cast<int32_t>(c.shown), true);
    QmUIWindowShopCash* cash = OpenCash(c.tab);
    ASSERT_NE(cash, nullptr);
    ASSERT_TRUE(Shown(eQmWindowType::Shop_Cash));
    EXPECT_EQ(cash->m_CurrentTabType, c.shown);
    EXPECT_EQ(cash->m_CashMsgWidget->ActiveSelf(), c.notice);
    EXPECT_EQ(CashRows(cash), c.rows);
    // The notice lies over the list, which therefore keeps 90 units free on the cash tab and none
    // on the others.
    EXPECT_EQ(cash->ShopItemLayout->OverlaySpace, c.notice ? 90 : 0);
    EXPECT_TRUE(TabToggle(cash, c.shown)->value());
    EXPECT_FALSE(CDShop::Get()->TagStore().IsNewTagByTab(static_cast<int32_t>(c.shown)));
    EXPECT_TRUE(QmUiServices::IsWindowShown(eQmWindowType::Shop_Cash));
    CloseCash();
    EXPECT_FALSE(QmUiServices::IsWindowShown(eQmWindowType::Shop_Cash));
    EXPECT_EQ(CDShop::Get()->CashShopTab(), Tab::CASH) << "the next opening starts on the cash tab";
    EXPECT_EQ(cash->m_CurrentTabType, Tab::CASH);
    EXPECT_TRUE(cash->LayoutItemList.empty());
  }
}

// A tab asked while the shop shows (a shortage box's move, a link) switches and lists it at once;
// a hidden shop is not told, and reads the tab asked when it shows next.
TEST_F(CashGiftWindowsTest, TheShownCashShopHearsATabAskedWhileItShowsAndAHiddenOneDoesNot) {
  QmUIWindowShopCash* cash = OpenCash(Tab::CASH);
  ASSERT_NE(cash, nullptr);
  CDShop::Get()->SetCashShopTab(Tab::GOLD, true);
  // No frame or batch runs between the request and this check, so the switch must happen inside
  // the call itself.
  EXPECT_EQ(cash->m_CurrentTabType, Tab::GOLD) << "told at once, in the same frame";
  EXPECT_EQ(CashRows(cash), (std::vector<std::string>{"1", "2"}));
  CloseCash();
  CDShop::Get()->SetCashShopTab(Tab::HEART, false);
  EXPECT_EQ(cash->m_CurrentTabType, Tab::CASH) << "a hidden shop is not told";
  // No tab is chosen here, so the heart tab can come just from the request made while the shop was
  // hidden.
  QmUIMode::Begin(eQmUIMode::Shop_Cash, QmUIMode::useWindowTask);
  RunBatches();
  h.Step(3);
  EXPECT_EQ(cash->m_CurrentTabType, Tab::HEART) << "read when it shows";
  EXPECT_EQ(CashRows(cash), std::vector<std::string>{"3"});
}

// A purchase, a delivered store purchase or new rates rebuild the list of the shown cash shop;
// a hidden one hears nothing and lists again when it shows.
TEST_F(CashGiftWindowsTest, TheShownCashShopRebuildsOnItsUpdatesAndAHiddenOneHearsNothing) {
  QmUIWindowShopCash* cash = OpenCash(Tab::GOLD);
  ASSERT_NE(cash, nullptr);
  // Focusing stores the item but leaves the built list alone. The star appears with the next
  // rebuild, which makes it a sign that a rebuild took place.
  cash->FocusIndicatorByItemID(52, eQmIndicatorOption::Normal);
  EXPECT_EQ(CashRows(cash), (std::vector<std::string>{"1", "2"}));
  CDShopUpdates::CashGoodsChanged();
  EXPECT_EQ(CashRows(cash), (std::vector<std::string>{"1", "2*"})) << "the list again, at once";
  CloseCash();
  // The list as closing left it. A new focus is set next, so a rebuild behind the hidden window
  // would give other rows than these.
  const std::vector<std::string> hidden = CashRows(cash);
  cash->FocusIndicatorByItemID(51, eQmIndicatorOption::Normal);
  CDShopUpdates::CashGoodsChanged();
  EXPECT_EQ(CashRows(cash), hidden) << "a hidden shop is not told";
}

TEST_F(CashGiftWindowsTest, ACashSaleGroupOfZeroListsNoCashGoods) {
  // Set before opening, because the list is built then. With group 7 the same opening would list
  // goods 10 and 15.
  QmServerConstants::Get()->SetCASH_GOODS_SALE_GROUP(0);
  QmUIWindowShopCash* cash = OpenCash(Tab::CASH);
  ASSERT_NE(cash, nullptr);
  EXPECT_TRUE(CashRows(cash).empty());
}

TEST_F(CashGiftWindowsTest, AFocusedItemStaysMarkedAcrossTabSwitchesUntilTheShopHides) {
  QmUIWindowShopCash* cash = OpenCash(Tab::GOLD);
  ASSERT_NE(cash, nullptr);
  cash->FocusIndicatorByItemID(52, eQmIndicatorOption::Normal);
  // Rebuilds the rows so that the focus set just before shows in the data and on the drawn row.
  cash->UpdateLayoutScroll();
  EXPECT_EQ(CashRows(cash), (std::vector<std::string>{"1", "2*"}));
  EXPECT_EQ(MarkedDrawnRows(cash), 1);
  // Through the tab buttons, as the player switches.
  TabToggle(cash, Tab::HEART)->Set(true, true);
  h.Step();
  EXPECT_EQ(cash->m_CurrentTabType, Tab::HEART);
  // Item 52 is not sold on the heart tab, so no row is marked here. The window still remembers the
  // item, and the mark returns with the gold tab.
  EXPECT_EQ(CashRows(cash), (std::vector<std::string>{"3"}));
  TabToggle(cash, Tab::GOLD)->Set(true, true);
  h.Step();
  EXPECT_EQ(CashRows(cash), (std::vector<std::string>{"1", "2*"}));
  // A purchase's rebuild keeps it too.
  CDShopUpdates::CashGoodsChanged();
  EXPECT_EQ(CashRows(cash), (std::vector<std::string>{"1", "2*"}));
  CloseCash();
  // -1 stands for no focused item. Hiding resets it, so the next opening lists the same rows
  // without a star.
  EXPECT_EQ(cash->FocusItemId, -1);
  ASSERT_NE(OpenCash(Tab::GOLD), nullptr);
  EXPECT_EQ(CashRows(cash), (std::vector<std::string>{"1", "2"}));
}

TEST_F(CashGiftWindowsTest, TheGiftShopListsItsSaleGroupsTabInSortOrderAndClearsTheGiftMark) {
  // Set beforehand, so that finding it cleared later proves the shop's opening did it.
  CDVisitInfo::Get()->SetIsGiftTag(true);
  QmUIMode::Begin(eQmUIMode::Shop_Gift, QmUIMode::useWindowTask);
  RunBatches();
  h.Step(3);
  QmUIWindowGiftShop* shop = QmUIWindowGiftShop::Existing();
  ASSERT_NE(shop, nullptr) << rt::TemplateData::LastError();
  ASSERT_TRUE(Shown(eQmWindowType::Shop_Gift));
  std::vector<int32_t> rows;
  for (const auto& item : shop->m_ItemDatas)
    if (auto data = item->GetDrawData<QmUILayoutGiftShopSlot::GiftShopSlotData>()) rows.push_back(data->m_PresentData->PresentShopId());
  // Sort indexes 1, 3 and 5 give 22, 23, 21. Offer 24 would sort between them and 26 after them,
  // but both are on tab 402; 25 would come first but is in group 4.
  EXPECT_EQ(rows, (std::vector<int32_t>{22, 23, 21}));
  EXPECT_FALSE(CDVisitInfo::Get()->IsGiftTag());
  EXPECT_FALSE(Shown(eQmWindowType::Gift_Write)) << "the popup waits for a gift button";
}

TEST_F(CashGiftWindowsTest, TheGiftMessageCountsDownAndOnlyAShortCleanAffordableGiftIsSent) {
  // Held before the popup opens, so that the buy request stays in the queue to be counted and no
  // reply changes the popup between the cases.
  HoldRequestQueue();
  QmUIWindowPopupGiftWrite* popup = OpenGiftPopup(21);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Shown(eQmWindowType::Gift_Write));
  EXPECT_EQ(popup->MsgLength->text(), "30");
  struct Case {
    const char* name;
    std::string text;
    std::string left;
    bool sent;
    std::vector<std::string> boxes;
  };
  // The counter shows 30 minus the length: 31 characters give -1, "badword" gives 23 and 30
  // characters give 0. The gift that is sent must be the last case, since its request stays queued
  // and would be counted again in a later one.
  for (const Case& c : {Case{"31 characters", std::string(31, 'a'), "-1", false, {}},
                        Case{"a forbidden word", "badword", "23", false, {"Forbidden word."}},
                        Case{"30 characters", std::string(30, 'a'), "0", true, {}}}) {
    SCOPED_TRACE(c.name);
    popup->InputContent->SetValue(c.text);
    EXPECT_EQ(popup->MsgLength->text(), c.left);
    popup->OnClickPresent();
    h.Step();
    EXPECT_EQ(Requested("QmRequest._BuyPresentGoodsReq"), c.sent ? 1 : 0);
    EXPECT_EQ(Boxes(), c.boxes);
    // Closes the case's boxes and gives them time to go; otherwise the forbidden-word box would
    // still be listed in the next case.
    for (QmUIMessageBox* box : Common()->GetMsgBox()) box->OnButtonOk();
    h.Step(30);
  }
}

TEST_F(CashGiftWindowsTest, TheDefaultTextIsSentEmptyAndAGiftThePlayerCannotPayForIsNotSent) {
  HoldRequestQueue();
  // Offer 26 costs 100000 against the player's 500 gold. It has no row on the open tab, so it is
  // handed to the popup directly.
  QmUIWindowPopupGiftWrite* popup = OpenGiftPopup(26, false);  // tab 402: not listed
  ASSERT_NE(popup, nullptr);
  popup->OnClickPresent();
  h.Step();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Not enough gold."}));
  EXPECT_EQ(Requested("QmRequest._BuyPresentGoodsReq"), 0);
  for (QmUIMessageBox* box : Common()->GetMsgBox()) box->OnButtonOk();
  h.Step(30);

  // The same popup now gets an offer at 10 gold, which the player can pay, so what happens next
  // depends on the message alone.
  popup->SetGiftItem(DBC_PresentShopInfo::GetData(22, false));
  // This is the text of UIString 1410, the prompt shown in an empty input. Typed in or left alone,
  // it must not reach the friend as a message.
  popup->InputContent->SetValue("Write a message");
  // Forgets texts checked during the first attempt, so the list below holds just this one's.
  checked_.clear();
  popup->OnClickPresent();
  h.Step();
  EXPECT_EQ(checked_, (std::vector<std::string>{""})) << "the default text goes as an empty message";
  // The request waits behind the held routine and gets no reply, so the test closes the popup by
  // hand below.
  EXPECT_EQ(Requested("QmRequest._BuyPresentGoodsReq"), 1);
  // The reply closes the popup.
  QmUiServices::CloseWindow(eQmWindowType::Gift_Write);  // as the buy reply closes it
  RunBatches();
  h.Step(3);
  EXPECT_FALSE(Shown(eQmWindowType::Gift_Write));
}

TEST_F(CashGiftWindowsTest, TheHistoryPagesByTwentyWhileThePagingRowComesIntoViewAndStopsAtAnEmptyPage) {
  // With the queue held, page requests are counted but not answered. The test plays the server and
  // raises the pages itself.
  HoldRequestQueue();
  QmUIWindowGiftHistory* history = QmUIMode::WindowGiftHistory();
  ASSERT_NE(history, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(history);
  RunBatches();
  h.Step(3);
  ASSERT_TRUE(Shown(eQmWindowType::Setting_gift_list));
  // Showing the window is enough to ask for the first page.
  EXPECT_EQ(Requested("QmRequest._GetPresentHistoryReq"), 1);
  EXPECT_EQ(history->GetContext().get(), CDGiftHistory::Get());

  CDGiftHistory::PageReceived().RaiseIfMade(Page(1, 20));
  h.Step(3);
  std::vector<int64_t> first;
  for (int64_t i = 1; i <= 20; ++i) first.push_back(i);
  EXPECT_EQ(HistoryRows(history), first);
  EXPECT_FALSE(CDGiftHistory::Get()->IsGiftHistoryEmpty());
  ASSERT_FALSE(history->m_ItemDatas.empty());
  // Record 1 went to friend-1, who has no profile in the page, and record 2 to friend-0, who is
  // Mira. A row without a profile must still be listed.
  auto firstRow = history->m_ItemDatas.front()->GetDrawData<QmUILayoutGiftHistorySlot::GiftHistorySlotData>();
  auto secondRow = history->m_ItemDatas[1]->GetDrawData<QmUILayoutGiftHistorySlot::GiftHistorySlotData>();
  EXPECT_EQ(firstRow->m_receiverProfileInfo, nullptr) << "friend-1 has no profile in the page";
  ASSERT_NE(secondRow->m_receiverProfileInfo, nullptr);
  EXPECT_EQ(secondRow->m_receiverProfileInfo->nickname, std::optional<std::string>("Mira"));
  EXPECT_EQ(Requested("QmRequest._GetPresentHistoryReq"), 1) << "the paging row is out of view";

  // Scrolled to the end: the paging row is drawn and asks for the next page.
  history->LayoutScrollView->SetDragAmount(0, 1, true);
  h.Step(3);
  // The next page starts after the 20 rows already received. The count is 2 because the first
  // request is still in the queue.
  EXPECT_EQ(history->offset, 20);
  EXPECT_EQ(Requested("QmRequest._GetPresentHistoryReq"), 2);

  // An empty page marks the end: paging stops and the 20 rows stay. The history does not become
  // empty, since that depends on the rows shown and not on the last page.
  CDGiftHistory::PageReceived().RaiseIfMade(Page(21, 0));
  h.Step(3);
  EXPECT_FALSE(history->bPaging);
  EXPECT_EQ(HistoryRows(history).size(), 20u);
  EXPECT_FALSE(CDGiftHistory::Get()->IsGiftHistoryEmpty()) << "rows were shown";
}

TEST_F(CashGiftWindowsTest, AnEmptyHistoryShowsTheEmptyMessage) {
  HoldRequestQueue();
  QmUIWindowGiftHistory* history = QmUIMode::WindowGiftHistory();
  ASSERT_NE(history, nullptr);
  QmUIWindow::ShowWindow(history);
  RunBatches();
  h.Step(3);
  // The same empty page as the very first answer does make the history empty, unlike one that
  // follows earlier rows.
  CDGiftHistory::PageReceived().RaiseIfMade(Page(1, 0));
  h.Step(3);
  EXPECT_TRUE(CDGiftHistory::Get()->IsGiftHistoryEmpty());
  // The tables also hold an iOS wording, 1407; here the general one, 1406, is expected.
  EXPECT_EQ(CDGiftHistory::Get()->EmptyMessage(), std::optional<std::string>("No gifts sent yet."));
  EXPECT_TRUE(HistoryRows(history).empty());
}

// The openers: the visited home's gift button begins the gift shop, the settings' sent-gifts
// button shows the history (asking its first page) inside the settings' mode.
TEST_F(CashGiftWindowsTest, TheVisitedHomesGiftButtonOpensTheShopAndTheSettingsButtonTheHistory) {
  // Finds a button by its object name and runs its click handler, which tests the template's
  // wiring without a simulated touch. An assertion in here leaves just this lambda, and the test
  // goes on to its own checks.
  auto press = [](QmUIWindow* window, const std::string& name) {
    ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
    for (rt::ui::UIButton* button : window->GetGameObject()->GetComponentsInChildren<rt::ui::UIButton>(true))
      if (button->GetGameObject()->Name() == name) {
        // Exactly one handler: none would mean the button is not wired, and two would run the
        // action twice on one press.
        ASSERT_EQ(button->onClick.size(), 1u);
        EXPECT_TRUE(button->onClick[0].Execute()) << name << " reaches its handler";
        return;
      }
    ADD_FAILURE() << "no button " << name;
  };
  CDVisitInfo::Get()->SetIsGiftTag(true);
  press(Mgr()->GetWindow(eQmWindowType::Friend_home_main), "Btn_Gift");
  RunBatches();
  h.Step(3);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Shop_Gift);
  QmUIWindowGiftShop* shop = QmUIWindowGiftShop::Existing();
  ASSERT_TRUE(shop && shop->IsShowWindow());
  EXPECT_EQ(shop->m_ItemDatas.size(), 3u) << "the shop filled its offers";
  EXPECT_FALSE(CDVisitInfo::Get()->IsGiftTag());
  // Leaves the gift shop before the settings begin, so the second half starts without its mode.
  QmUIMode::End(eQmUIMode::Shop_Gift, QmUIMode::useWindowTask);
  RunBatches();
  h.Step(2);

  // Held from here on, so that the history's first page request stays countable.
  HoldRequestQueue();
  QmUIMode::Begin(eQmUIMode::Setting_main, QmUIMode::useWindowTask);
  RunBatches();
  h.Step(3);
  // Opening the settings alone must not show the history, so the later check proves that the
  // button did it.
  ASSERT_FALSE(Shown(eQmWindowType::Setting_gift_list)) << "the history waits for its button";
  press(Mgr()->GetWindow(eQmWindowType::Setting_main), "Btn_GiftHistory");
  RunBatches();
  h.Step(3);
  EXPECT_TRUE(Shown(eQmWindowType::Setting_gift_list));
  EXPECT_EQ(Requested("QmRequest._GetPresentHistoryReq"), 1);
  QmUIMode::End(eQmUIMode::Setting_main, QmUIMode::useWindowTask);
  RunBatches();
  h.Step(3);
  EXPECT_FALSE(Shown(eQmWindowType::Setting_gift_list)) << "the history goes with the settings";
}

TEST_F(CashGiftWindowsTest, APictureOfTheHeartTabShowsItsTabOnAndTheOthersOff) {
  QmUIWindowShopCash* cash = OpenCash(Tab::HEART);
  ASSERT_NE(cash, nullptr);
  windows_test::Paint(cash->GetGameObject());
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.3f, 0.5f, 0.45f, 1});
  // Gives the opening time to settle before the screen is captured.
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The three samples lie on one row at height 220, 180 units apart: gold at -340, heart at -160
  // and cash at 20. The chosen tab has the orange colour and the other two the grey one, so a
  // toggle left on from the default cash tab would show.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -160, 220), 0.95f, 0.7f, 0.3f)) << "the heart tab is on";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -340, 220), 0.35f, 0.38f, 0.5f)) << "the gold tab is off";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 20, 220), 0.35f, 0.38f, 0.5f)) << "the cash tab is off";
  windows_test::KeepPicture("QM_CASH_SHOP_PNG");
}

}  // namespace
}  // namespace framework_test
