// The item shop made from its template over a small shop table: the opening tab and its new
// mark, the focus of one build, the tab buttons through their handlers (the room's refusal
// notice), a refresh that meets a goods without its item row, the lists kept while the mode
// lives, prices after a new discount, the season-off filter bar, the active-tab question, the
// shop deep link and the picture.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/menu/cd_main_menu.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_updates.h"
#include "context/commerce/qm_trade_ports.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "field/placement/object_manager.h"
#include "flow/wiring/qm_client_wiring.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_deep_link_url.h"
#include "requests/qm_request_shop.h"
#include "requests/qm_request_shop_stock.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/kit/displays/qm_ui_shop_set.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/item/qm_item_info_neighbours.h"
#include "ui/slots/economy/qm_ui_layout_shop_set_main_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_slot.h"
#include "ui/windows/shop/qm_ui_window_shop.h"

namespace framework_test {
namespace {

using namespace Quenmar::GameData;
using Tab = Type_ShopTapType;

// Tree tab 101: goods 1 (seed 11), 2 (tree 12, two cells wide), 3 (seed 13). Livestock 102:
// goods 4 (cow 14). Craft 103: goods 5 (plank 15, three at 100 gold), 6 (nail 16). Dye 105: goods
// 7 (dye 17). Potion 106: goods 8 (potion 18). Goods 20 of the NPC shop sells seed 11 again.
constexpr const char* kRows =
    "INSERT INTO ItemData (ItemId, IsShow, OpenDataId, OpenValue, SortIndex, IconWidth, IconHeight, BuyPriceType,"
    " BuyPriceValue, MaxStack, UseSlot, Name_Kor, Name_Eng, Name_Jpn) VALUES"
    " (11, 1, '1', '0', 1, 1, 1, 0, 10, 99, 1, 'seed', 'seed', 'Seed'),"
    " (12, 1, '1', '0', 2, 2, 2, 0, 20, 99, 1, 'tree', 'tree', 'Tree'),"
    " (13, 1, '1', '0', 3, 1, 1, 0, 30, 99, 1, 'bulb', 'bulb', 'Bulb'),"
    " (14, 1, '1', '0', 1, 1, 1, 0, 40, 99, 1, 'cow', 'cow', 'Cow'),"
    " (15, 1, '1', '0', 1, 1, 1, 0, 100, 99, 1, 'plank', 'plank', 'Plank'),"
    " (16, 1, '1', '0', 2, 1, 1, 0, 5, 99, 1, 'nail', 'nail', 'Nail'),"
    " (17, 1, '1', '0', 1, 1, 1, 0, 50, 99, 1, 'dye', 'dye', 'Dye'),"
    " (18, 1, '1', '0', 1, 1, 1, 0, 60, 99, 1, 'potion', 'potion', 'Potion');"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0);"
    "INSERT INTO PriceType (Value, SmallIcon, MediumIcon, Name_Jpn) VALUES (0, 'gold_s', 'gold_m', 'gold');"
    "INSERT INTO ShopInfo (TabID, ShopType, TabIcon, TabName_Kor, TabName_Eng, TabName_Jpn, SortIndex) VALUES"
    " (101, 1, 'tab_tree', 'Seeds', 'Seeds', 'Seeds', 1), (102, 1, 'tab_cow', 'Animals', 'Animals', 'Animals', 2),"
    " (103, 1, 'tab_craft', 'Crafts', 'Crafts', 'Crafts', 3), (104, 1, 'tab_set', 'Sets', 'Sets', 'Sets', 4),"
    " (105, 1, 'tab_dye', 'Dyes', 'Dyes', 'Dyes', 5), (106, 1, 'tab_potion', 'Potions', 'Potions', 'Potions', 6),"
    " (107, 1, 'tab_season', 'Season', 'Season', 'Season', 7), (160, 3, 'tab_npc', 'Npc', 'Npc', 'Npc', 8);"
    "INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ItemValue, BuyMethodType, ShopSortIndex) VALUES"
    " (1, 1, 101, 11, 1, 1, 1), (2, 1, 101, 12, 1, 1, 2), (3, 1, 101, 13, 1, 1, 3), (4, 1, 102, 14, 1, 1, 1),"
    " (5, 1, 103, 15, 3, 1, 1), (6, 1, 103, 16, 1, 1, 2), (7, 1, 105, 17, 1, 1, 1), (8, 1, 106, 18, 1, 1, 1),"
    " (20, 3, 160, 11, 1, 1, 1), (21, 3, 160, 99, 1, 1, 1);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7311, 1, 0, 0, 'k', 'e', 'Not in a room.', '', '', '');";

// Opens the item shop over a small set of table rows and checks its tabs, lists, marks, prices and
// lifetime. Open sets a tab and a focus on the window, begins the shop's mode, runs the queued
// window work and plays the server's set-goods reply. The tests then compare two views: the
// records a build put in the list, read by Rows, and the rows actually drawn. The field type held
// by objects_ decides whether the shop counts as opened inside a room. Tests that open the shop
// repeatedly close it and run the batches in between.
class ItemShopWindowTest : public FrameworkTest {
 protected:
  ItemShopWindowTest() {
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    // The inserts follow the create statements because they need the tables to exist.
    sql.push_back(kRows);
    // Cached rows of an earlier test would otherwise be found in place of the ones just listed.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    // The packed UI bundle: the window nests its row templates from it.
    EXPECT_TRUE(UseSampleBundleFiles());
    ClientData::SetCurrent(std::make_shared<ClientData>());
    ClientData::MyUser()->LevelInfo->SetUserLevel(10);
    UserMoney money;
    money.gold = 100000;
    ClientData::MyUser()->Profile->SetByDB(&money);
    QmWireWindowsShop();
    QmWireSharedAnswers();  // the answers several families share
    objects_ = rt::GameObject::Create("Objects")->AddComponent<ObjectManager>();
    // Starts outside a room, so that tab changes bring no notice unless a test moves the player
    // into one.
    objects_->SetCurFieldType(FieldType::Dovrel);
  }
  ~ItemShopWindowTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    // Destroyed at once rather than at the end of a frame, so this object manager is gone before
    // the next test creates its own.
    if (objects_) rt::GameObject::DestroyImmediate(objects_->GetGameObject());
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    ClientData::SetCurrent(nullptr);
  }

  // Begins the shop's mode on a tab and answers its set-goods request as the server would.
  QmUIWindowShop* Open(std::optional<Tab> tab = std::nullopt, int32_t focus = 0,
                       eQmIndicatorOption option = eQmIndicatorOption::None) {
    // The window is fetched before the mode begins, because the wanted tab and focus are left on
    // it for the opening to pick up. A focus of 0 means none, so goods ids start at 1.
    QmUIWindowShop* shop = QmUIMode::WindowShop();
    EXPECT_NE(shop, nullptr) << rt::TemplateData::LastError();
    if (!shop) return nullptr;
    if (tab) shop->OpenTabType = *tab;
    if (focus) shop->FocusSlotByShopGoodsId(focus, option);
    QmUIMode::Begin(eQmUIMode::Shop_Main, QmUIMode::useWindowTask);
    RunBatches();
    // No server runs here. The reply comes after the batches, once the opening has had its chance
    // to ask for the set goods.
    AnswerSetGoods();
    h.Step(3);
    return shop;
  }
  // The reply holds one set with no items. Both lists are present, the second one empty, and the
  // single set is what the sets tab is later expected to draw.
  static void AnswerSetGoods() {
    GetSetGoodsRes res;
    res.shopSetInfos.emplace();
    res.shopSetItems.emplace();
    auto set = std::make_shared<UserShopSetInfo>();
    set->shopSetId = 900;
    res.shopSetInfos->push_back(set);
    QmRequestShopStock::Res_Get_SetGoods_Orvik(Ref_CmdResult::SUCCESS, res);
  }
  // Ends the mode, which is more than closing the window: the tests on kept lists rely on that
  // difference. The window is gone only after the next RunBatches.
  static void Close() { QmUIMode::End(eQmUIMode::Shop_Main, QmUIMode::useWindowTask); }

  // Goods ids of the current list's rows, "*" after a row marked for the focus.
  static std::vector<std::string> Rows(QmUIWindowShop* shop) {
    std::vector<std::string> rows;
    for (const auto& item : shop->LayoutItemList) {
      auto data = item ? item->GetDrawData<QmUILayoutShopSlot::ItemSlotData>() : nullptr;
      if (!data || !data->m_ShopGoodsData) continue;
      std::string row = std::to_string(data->m_ShopGoodsData->ShopID());
      if (data->m_IndicatorOption != eQmIndicatorOption::None) row += "*";
      rows.push_back(row);
    }
    return rows;
  }
  // Goods ids of the drawn rows that show their indicator (a touch-despawned mark is handed to
  // its row as it draws, so the records no longer hold it).
  static std::vector<int32_t> MarkedRows(QmUIWindowShop* shop) {
    // Looks only at the common and the crafting list, so a mark on a dye, potion or set row does
    // not turn up here.
    std::vector<int32_t> marked;
    for (QmUILayoutScrollView* list : {shop->ShopItemLayout.Get(), shop->ShopCraftingItemLayout.Get()})
      for (QmUILayoutShopSlot* row : list ? list->FindDrawItems<QmUILayoutShopSlot>(true, false)
                                          : std::vector<QmUILayoutShopSlot*>{})
        if (auto data = row->isShowIndicator ? row->GetDrawData<QmUILayoutShopSlot::ItemSlotData>() : nullptr)
          if (data->m_ShopGoodsData) marked.push_back(data->m_ShopGoodsData->ShopID());
    return marked;
  }
  // The names of the shown lists.
  static std::vector<std::string> ShownLists(QmUIWindowShop* shop) {
    // Names come in this fixed order whatever the tab. Only the list's own active flag is read, so
    // one name in the result means the other lists were switched off themselves.
    std::vector<std::string> names;
    for (QmUILayoutScrollView* list : {shop->ShopItemLayout.Get(), shop->ShopCraftingItemLayout.Get(),
                                       shop->ShopSetItemLayout.Get(), shop->ShopDyeItemLayout.Get(),
                                       shop->ShopAmpleItemLayout.Get(), shop->ShopSeasonOffLayout.Get()})
      if (list && list->GetGameObject()->ActiveSelf()) names.push_back(list->GetGameObject()->Name());
    return names;
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (QmUIMessageBox* box : Common()->GetMsgBox()) out.push_back(box->MessageText());
    return out;
  }
  static rt::ui::UIToggle* TabToggle(QmUIWindowShop* shop, Tab tab) {
    // Inactive buttons are searched as well but then skipped by their own flag, so a switched-off
    // tab gives null just like one that does not exist.
    for (auto* handler : shop->GetGameObject()->GetComponentsInChildren<QmUIShopTabHandler>(true))
      if (handler->TabType == tab && handler->GetGameObject()->ActiveSelf())
        return handler->GetGameObject()->GetComponent<rt::ui::UIToggle>();
    return nullptr;
  }

  ObjectManager* objects_ = nullptr;
};

TEST_F(ItemShopWindowTest, AnOpeningShowsItsTabClearsThatTabsNewMarkAndTheNextPlainOpeningIsOnTheTreeTab) {
  struct Case {
    const char* name;
    std::optional<Tab> tab;
    std::vector<std::string> lists;
    std::vector<std::string> rows;
  };
  // The plain opening after the dye tab is the point of the order: a tab choice that outlived its
  // opening would show dye goods there.
  for (const Case& c : {Case{"no tab chosen", std::nullopt, {"ShopItemLayout"}, {"1", "2", "3"}},
                        Case{"the dye tab", Tab::DYE, {"ShopDyeItemLayout"}, {"7"}},
                        Case{"plain again", std::nullopt, {"ShopItemLayout"}, {"1", "2", "3"}},
                        Case{"the craft tab", Tab::CRAFT, {"ShopCraftingItemLayout"}, {"5", "6"}}}) {
    SCOPED_TRACE(c.name);
    // The tab enum carries the table's tab ids, so no choice stands for TREE, 101, and DYE for
    // 105.
    const int32_t expectedTab = static_cast<int32_t>(c.tab.value_or(Tab::TREE));
    // The mark is set anew for each row, so its absence further down is the work of this opening
    // and not of an earlier one.
    CDShop::Get()->ChangeShopNewTagTab(expectedTab, true);
    QmUIWindowShop* shop = Open(c.tab);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Shown(eQmWindowType::Shop_Main));
    EXPECT_EQ(shop->m_CurrentTabId, expectedTab);
    EXPECT_EQ(ShownLists(shop), c.lists);
    EXPECT_EQ(Rows(shop), c.rows);
    EXPECT_FALSE(CDShop::Get()->TagStore().IsNewTagByTab(expectedTab));
    // The wanted tab is used up by the opening and falls back to the tree tab, also when another
    // tab was asked for.
    EXPECT_EQ(shop->OpenTabType, Tab::TREE);
    EXPECT_EQ(shop->GetContext().get(), CDShop::Get()) << "the tab buttons bind the shop's new marks";
    Close();
    RunBatches();
    EXPECT_FALSE(Shown(eQmWindowType::Shop_Main));
  }
}

TEST_F(ItemShopWindowTest, TheTabButtonsShowTheTableTabsAndTheTreeTabsRowsAreBlocksOfTheIconSize) {
  QmUIWindowShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->m_ShopTabSlots.size(), 8u) << "seven tabs and the inactive perfume tab";
  // Buttons follow the table's sort order, so index 2 is the third tab: 101, 102, then 103 with
  // the name Crafts.
  ASSERT_TRUE(shop->m_ShopTabSlots[2]);
  EXPECT_EQ(shop->m_ShopTabSlots[2]->m_TabName->text(), "Crafts");
  EXPECT_EQ(shop->m_ShopTabSlots[2]->TabID(), 103);
  ASSERT_EQ(shop->LayoutItemList.size(), 3u);
  // Index 1 is goods 2, which sells item 12. Its icon size of 2 by 2 in the item table becomes a
  // block of two by two cells.
  auto tree = shop->LayoutItemList[1]->GetDrawData<QmUILayoutShopSlot::ItemSlotData>();
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->wCount, 2);
  EXPECT_EQ(tree->hCount, 2);
  EXPECT_TRUE(tree->SetParentWidgetSize);
}

TEST_F(ItemShopWindowTest, AFocusMarksItsRowForOneBuildAndAFocusOnAnotherTabsGoodsIsClearedUnmarked) {
  QmUIWindowShop* shop = Open(Tab::TREE, 2, eQmIndicatorOption::Normal);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Rows(shop), (std::vector<std::string>{"1", "2*", "3"}));
  // The build that sets the mark also uses the focus up; 0 is the state without a focus.
  EXPECT_EQ(shop->FocusShopID, 0);
  // The record's star shows what was asked for, this count what was drawn: exactly one row shows
  // its indicator.
  int shownIndicators = 0;
  for (QmUILayoutShopSlot* row : shop->ShopItemLayout->FindDrawItems<QmUILayoutShopSlot>(true, false))
    shownIndicators += row->isShowIndicator ? 1 : 0;
  EXPECT_EQ(shownIndicators, 1);
  shop->UpdateLayout(nullptr, false);
  EXPECT_EQ(Rows(shop), (std::vector<std::string>{"1", "2", "3"})) << "a later build marks nothing";
  Close();
  RunBatches();

  // Goods 5 belongs to the craft tab, so the tree tab's build never meets it. The focus has to be
  // dropped all the same, or a later visit to the craft tab would mark a row nobody asked for any
  // more.
  shop = Open(Tab::TREE, 5, eQmIndicatorOption::Normal);
  EXPECT_EQ(Rows(shop), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(shop->FocusShopID, 0);
  EXPECT_EQ(shop->FocusIndicatorOption, eQmIndicatorOption::None);
}

TEST_F(ItemShopWindowTest, AFocusOnTheDyeTabReachesItsDyeRows) {
  QmUIWindowShop* shop = Open(Tab::DYE, 7, eQmIndicatorOption::Normal);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Rows(shop), (std::vector<std::string>{"7*"}));
  // Dye rows are drawn by a slot type of their own, so the mark has to reach that type too and not
  // just the common shop slot.
  const auto rows = shop->ShopDyeItemLayout->FindDrawItems<QmUILayoutShopDyeSlot>(true, false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows.front()->isShowIndicator);
}

TEST_F(ItemShopWindowTest, InsideARoomEveryTabButSetsAndSeasonOffShowsTheNoticeAndStillSwitches) {
  QmUIWindowShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  // The player is moved only after the shop is open, so the opening itself adds no notice to the
  // count below.
  objects_->SetCurFieldType(FieldType::Room);
  // The toggles' change lists run the tab handler, which passes the tab through the tab seam.
  rt::ui::UIToggle* craft = TabToggle(shop, Tab::CRAFT);
  ASSERT_NE(craft, nullptr);
  craft->Set(true, true);
  h.Step(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Not in a room."}));
  // The notice does not block the tab: the id, the shown list and the rows have all moved on to
  // crafts.
  EXPECT_EQ(shop->m_CurrentTabId, 103);
  EXPECT_EQ(ShownLists(shop), (std::vector<std::string>{"ShopCraftingItemLayout"}));
  EXPECT_EQ(Rows(shop), (std::vector<std::string>{"5", "6"}));
  // The first notice is answered and given time to go away. Otherwise the empty box list expected
  // for the sets tab could not tell a new notice from the old one.
  Common()->GetMsgBox().back()->OnButtonOk();
  h.Step(30);

  rt::ui::UIToggle* sets = TabToggle(shop, Tab::SET);
  ASSERT_NE(sets, nullptr);
  sets->Set(true, true);
  h.Step(2);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(shop->m_CurrentTabId, 104);
  EXPECT_EQ(ShownLists(shop), (std::vector<std::string>{"ShopSetItemLayout"}));
  EXPECT_EQ(shop->ShopSetItemLayout->FindDrawItems<QmUILayoutShopSetMainSlot>(true, false).size(), 1u)
      << "the one set of the reply";

  // Back outside the room, so the room's handling plays no part in how the zero code is treated;
  // the sets tab simply stays.
  objects_->SetCurFieldType(FieldType::Dovrel);
  shop->OnItemShopTabSlotClick(0);
  EXPECT_EQ(shop->m_CurrentTabId, 104) << "code 0 is ignored";
}

TEST_F(ItemShopWindowTest, ARefreshMeetingAGoodsWithoutItsItemRowKeepsWhatTheListShowed) {
  QmUIWindowShop* shop = Open(Tab::POTION);
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(Rows(shop), (std::vector<std::string>{"8"}));
  // Goods 21 (of the NPC shop's table rows) sells item 99, which the item table lacks.
  const DBC_ShopGoods* stranger = DBC_ShopGoods::GetData(21, false);
  // The goods row itself exists, so a failure met later comes from the missing item row and not
  // from a null goods pointer.
  ASSERT_NE(stranger, nullptr);
  // A reference into the shop's own stock: changing it changes what the next refresh builds from.
  auto& potions = CDShop::Get()->m_ShopItemDict[106];
  // A second entry for goods 8 makes the first refresh visible, since a rebuild from unchanged
  // stock would look the same as no rebuild.
  potions.insert(potions.begin(), DBC_ShopGoods::GetData(8, false));
  CDShopUpdates::GoodsChanged();
  EXPECT_EQ(Rows(shop), (std::vector<std::string>{"8", "8"})) << "a purchase's refresh rebuilds the list";
  // Put last, so the refresh has already passed two good entries when it meets the one it cannot
  // build.
  potions.push_back(stranger);
  CDShopUpdates::GoodsChanged();
  EXPECT_EQ(Rows(shop), (std::vector<std::string>{"8", "8"})) << "the refresh ended: the list keeps its rows";
  h.Step(2);
  // The drawn rows agree with the records: the broken refresh has neither emptied the list on
  // screen nor added a third row.
  EXPECT_EQ(shop->ShopAmpleItemLayout->FindDrawItems<QmUILayoutShopAmpouleSlot>(true, false).size(), 2u);
}

TEST_F(ItemShopWindowTest, APurchasesRefreshShowsTheNewDiscountThreeAt100With15PercentOffCost255) {
  QmUIWindowShop* shop = Open(Tab::CRAFT);
  ASSERT_NE(shop, nullptr);
  // Finds the row of goods 5 among the drawn ones and returns its price text. A missing row or
  // label gives "no row", which makes a failed comparison readable.
  auto price = [&]() -> std::string {
    for (QmUILayoutShopSlot* row : shop->ShopCraftingItemLayout->FindDrawItems<QmUILayoutShopSlot>(true, false)) {
      auto data = row->GetDrawData<QmUILayoutShopSlot::ItemSlotData>();
      if (data && data->m_ShopGoodsData && data->m_ShopGoodsData->ShopID() == 5 && row->m_ShopSlotInfo &&
          row->m_ShopSlotInfo->m_PriceValueLabel)
        return row->m_ShopSlotInfo->m_PriceValueLabel->text();
    }
    return "no row";
  };
  h.Step(2);
  // Goods 5 sells three planks at 100 gold each, which makes 300 before any discount.
  EXPECT_EQ(price(), "300");
  // Item 15 gets 15 percent off. 300 less 45 is 255, and three times 85 is 255 as well, so no
  // rounding enters the expected price.
  CDShop::Get()->SetDisCountInfos({{15, 15}});
  CDShopUpdates::GoodsChanged();
  h.Step(2);
  EXPECT_EQ(price(), "255");
}

TEST_F(ItemShopWindowTest, ACoveredShopKeepsItsListsAndFilterAndTheEndOfItsModeClearsThem) {
  QmUIWindowShop* shop = Open(Tab::CRAFT);
  ASSERT_NE(shop, nullptr);
  // Any value other than NONE will do: it has to survive the covering and be gone after the end of
  // the mode.
  shop->m_CurrentSetItemType = Type_SetItemType::AVATAR;
  // Hidden while its mode stays on the stack (another window covers it).
  QmUIWindow::CloseWindow(shop);
  RunBatches();
  ASSERT_FALSE(Shown(eQmWindowType::Shop_Main));
  ASSERT_TRUE(QmUtil::IsExistModeNow({eQmUIMode::Shop_Main}));
  EXPECT_EQ(Rows(shop), (std::vector<std::string>{"5", "6"}));
  EXPECT_EQ(shop->m_CurrentSetItemType, Type_SetItemType::AVATAR);
  // Lists and filter are kept, yet the window still means to update its tab the next time it
  // shows.
  EXPECT_TRUE(shop->IsUpdateTab);
  // Shown again first, so the mode ends with its window open, as it does when a player leaves the
  // shop.
  QmUIWindow::ShowWindow(shop);
  RunBatches();
  Close();
  RunBatches();
  EXPECT_TRUE(shop->LayoutItemList.empty());
  // The drawn rows have to go as well as the records, since the window object lives on and would
  // bring them back at the next opening.
  EXPECT_TRUE(shop->ShopCraftingItemLayout->FindDrawItems<QmUILayoutShopSlot>(true, false).empty());
  EXPECT_EQ(shop->m_CurrentSetItemType, Type_SetItemType::NONE);
}

TEST_F(ItemShopWindowTest, AKeptTabSkipsTheNextSetGoodsRequestOnce) {
  QmUIWindowShop* shop = Open(Tab::CRAFT);
  ASSERT_NE(shop, nullptr);
  // The request comes through the seam that the item info window's neighbours use, not by setting
  // the shop's field directly.
  ItemInfoNeighboursSeam()->KeepItemShopTab();
  EXPECT_TRUE(shop->IsKeepTab);
  QmUIWindow::CloseWindow(shop);
  RunBatches();
  // Closing turns the keep request into a skipped update: the keep flag is used up and the update
  // flag goes off for the next show.
  EXPECT_FALSE(shop->IsKeepTab);
  EXPECT_FALSE(shop->IsUpdateTab) << "the next show keeps the set goods, the tab and the filter";
  QmUIWindow::ShowWindow(shop);
  RunBatches();
  QmUIWindow::CloseWindow(shop);
  RunBatches();
  // The second close has no keep request before it, so the update is due again. Without this
  // return every later opening would show old set goods.
  EXPECT_TRUE(shop->IsUpdateTab);
}

TEST_F(ItemShopWindowTest, TheShopAnswersWhichTabsAreOnOfferAndTheLastGoodsSellingAnItem) {
  struct Case {
    const char* name;
    int32_t tab;
    bool active;
  };
  for (const Case& c : {Case{"tree", 101, true}, Case{"season off", 107, true}, Case{"no such tab", 999, false},
                        Case{"the cash shop's tab", 201, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QmGetItemMgr::IsShopTabOnOffer(c.tab), c.active);
  }
  const DBC_ShopGoods* seed = CDShop::Get()->IsContainItem(11, &QmGetItemMgr::IsShopTabOnOffer);
  ASSERT_NE(seed, nullptr);
  // Goods 20 sells item 11 too, but on the NPC shop's tab 160; the answer has to be the goods on
  // the item shop's own tab.
  EXPECT_EQ(seed->ShopID(), 1);
  // Goods 4 is found while its tab is on offer, which gives the null result below its meaning.
  ASSERT_NE(CDShop::Get()->IsContainItem(14, &QmGetItemMgr::IsShopTabOnOffer), nullptr);
  QmUIWindowShop* shop = QmUIMode::WindowShop();
  ASSERT_NE(shop, nullptr);
  // The button's active state is what the question reads: the table row of tab 102 stays as it was
  // and only the button goes.
  TabToggle(shop, Tab::LIVESTOCK)->GetGameObject()->SetActive(false);
  EXPECT_FALSE(QmGetItemMgr::IsShopTabOnOffer(102));
  EXPECT_EQ(CDShop::Get()->IsContainItem(14, &QmGetItemMgr::IsShopTabOnOffer), nullptr) << "goods of an inactive tab are not offered";
  // This lookup does not ask what is on offer. Item 11 is sold by goods 1 and 20, and the later
  // row wins.
  EXPECT_EQ(QmUIWindowShop::GetShopIdByItemId(11), 20) << "the last goods row of every shop";
  // Found from the goods row alone, although item 99 has no row in the item table.
  EXPECT_EQ(QmUIWindowShop::GetShopIdByItemId(99), 21);
  // No goods sells item 77, and 0 stands for nothing found.
  EXPECT_EQ(QmUIWindowShop::GetShopIdByItemId(77), 0);
}

TEST_F(ItemShopWindowTest, WhereToGetOpensTheShopOnTheGoodsTabWithItsRowMarked) {
  struct Case {
    const char* name;
    int32_t itemId;
    int32_t tab;
    int32_t goods;
  };
  // The tables link item 14 to goods 4 on tab 102, and item 16 to goods 6, the second row of tab
  // 103. The latter shows that the mark follows the goods and not simply the first row.
  for (const Case& c : {Case{"the second tab's goods", 14, 102, 4}, Case{"a goods below the first row", 16, 103, 6}}) {
    SCOPED_TRACE(c.name);
    QmGetItemMgr::OnClickQuickMove(eQuickMove::Shop, DBC_ItemData::GetData(c.itemId, false));
    RunBatches();
    // The quick move begins the mode itself, so the reply that Open would normally give has to be
    // played here.
    AnswerSetGoods();
    h.Step(3);
    ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Shop_Main);
    QmUIWindowShop* shop = QmUIMode::WindowShop();
    EXPECT_EQ(shop->m_CurrentTabId, c.tab);
    // The drawn rows are asked instead of the records, because this kind of mark leaves the record
    // once its row is drawn.
    EXPECT_EQ(MarkedRows(shop), std::vector<int32_t>{c.goods});
    Close();
    RunBatches();
  }
}

TEST_F(ItemShopWindowTest, AShopLinkOpensTheShopOnItsTabAndALinkToAnUnknownTabOpensNothing) {
  // The number after the dot is a tab id and the table has no tab 150. This link is tried first,
  // while no shop is open, so the hidden window checked below shows that nothing was opened.
  EXPECT_FALSE(QmDeepLinkUrl::DovrelDeppLinkUrl("orviklink://SHOPOPEN.150"));
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::Shop_Main));
  ASSERT_TRUE(QmDeepLinkUrl::DovrelDeppLinkUrl("orviklink://SHOPOPEN.106"));
  RunBatches();
  AnswerSetGoods();
  h.Step(2);
  ASSERT_TRUE(Shown(eQmWindowType::Shop_Main));
  EXPECT_EQ(QmUIMode::WindowShop()->m_CurrentTabId, 106);
  // Tab 106 holds only goods 8, so the rows confirm that the list was built for the linked tab and
  // not for the tree tab.
  EXPECT_EQ(Rows(QmUIMode::WindowShop()), (std::vector<std::string>{"8"}));
}

TEST_F(ItemShopWindowTest, EveryGoodsTabStartsItsRowsAtTheLeftWhereTheTreeTabDoes) {
  // The left edge of the shown list's leftmost drawn row, in the list's own space.
  auto leftEdge = [](QmUIWindowShop* shop) -> std::optional<float> {
    QmUILayoutScrollView* list = shop->LayoutOfTab(shop->m_CurrentTabId);
    if (!list) return std::nullopt;
    // Empty until a row is found, so a list that drew nothing is told apart from one whose edge
    // happens to be at 0.
    std::optional<float> left;
    for (QmUILayoutShopSlot* row : list->FindDrawItems<QmUILayoutShopSlot>(true, true)) {
      const float x = row->GetTransform()->LocalPosition().x;
      if (!left || x < *left) left = x;
    }
    return left;
  };
  QmUIWindowShop* shop = Open(Tab::TREE);
  ASSERT_NE(shop, nullptr);
  // The tree tab gives the reference edge: its three goods, one of them two cells wide, take up
  // more of a line than the tabs compared with it.
  const std::optional<float> tree = leftEdge(shop);
  ASSERT_TRUE(tree);
  Close();
  RunBatches();
  // Fewer goods than a line holds: a line of one or two must not be centred.
  for (Tab tab : {Tab::CRAFT, Tab::DYE, Tab::POTION}) {
    SCOPED_TRACE(static_cast<int>(tab));
    shop = Open(tab);
    ASSERT_NE(shop, nullptr);
    const std::optional<float> left = leftEdge(shop);
    ASSERT_TRUE(left);
    // Each list measures in its own space, so equal values also need the lists to share the same
    // layout origin. Half a unit allows for rounding.
    EXPECT_NEAR(*left, *tree, 0.5f);
    Close();
    RunBatches();
  }
}

TEST_F(ItemShopWindowTest, APictureOfTheTreeTabShowsItsTabOnAndItsGoodsWithTheTreeTwoCellsWide) {
  QmUIWindowShop* shop = Open(Tab::TREE);
  ASSERT_NE(shop, nullptr);
  windows_test::Paint(shop->GetGameObject());
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.3f, 0.5f, 0.45f, 1});
  // Enough frames for the opening and the painted widgets to settle before the screen is read.
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The two tab buttons are sampled at the same x, 64 units apart in height, with the tree tab
  // above the livestock tab as in the table's sort order.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -545, 225), 0.95f, 0.7f, 0.3f)) << "the tree tab is on";
  // The second colour matters as much as the first: if all buttons were drawn as chosen, the check
  // of the tree tab alone would still pass.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -545, 161), 0.35f, 0.38f, 0.5f)) << "the livestock tab is off";
  windows_test::KeepPicture("QM_ITEM_SHOP_PNG");
}

}  // namespace
}  // namespace framework_test
