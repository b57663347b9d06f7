// The NPC shop made from its template: the stock request at opening and the grid filled by its
// reply with the focus of the goods bought, the marks the opening clears, the paid restock's
// refusals and question, and the delivery bar that holds its input lock and the back button for
// its two seconds (and no longer when the shop closes mid-way or the game clock stops).

#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "characters/qm_characters.h"
#include "context/client_data.h"
#include "context/menu/cd_main_menu.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop_npc.h"
#include "context/shop/cd_shop_updates.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_server_constants.h"
#include "network/qm_time_system.h"
#include "requests/qm_request_shop.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_shop_npc_slot.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/shop/qm_ui_window_shop_npc.h"

namespace framework_test {
namespace {

using namespace Quenmar::GameData;

// The NPC shop (tab 160) sells goods 1 to 3 (items 1 to 3, five breads a purchase) with a wait of
// an hour; its restock costs 10 hearts.
constexpr const char* kRows =
    "INSERT INTO ItemData (ItemId, IsShow, SortIndex, IconWidth, IconHeight, MaxStack, UseSlot, Name_Kor, Name_Eng,"
    " Name_Jpn) VALUES (1, 1, 1, 1, 1, 99, 1, 'a', 'a', 'Apple'), (2, 1, 2, 1, 1, 99, 1, 'b', 'b', 'Bread'),"
    " (3, 1, 3, 1, 1, 99, 1, 'c', 'c', 'Cake');"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0);"
    "INSERT INTO PriceType (Value, SmallIcon, MediumIcon, Name_Jpn) VALUES (0, 'gold_s', 'gold_m', 'gold'),"
    " (2, 'heart_s', 'heart_m', 'hearts');"
    "INSERT INTO ShopInfo (TabID, ShopType, TabName_Kor, TabName_Eng, TabName_Jpn) VALUES (160, 3, 'n', 'n', 'n');"
    "INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ItemValue, BuyMethodType, StockTime, PassPriceType,"
    " PassPriceValue, ShopSortIndex) VALUES (1, 3, 160, 1, 1, 1, 3600, 2, 10, 1), (2, 3, 160, 2, 5, 1, 3600, 2, 10, 2),"
    " (3, 3, 160, 3, 1, 1, 3600, 2, 10, 3);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7194, 3, 0, 0, 'k', 'e', 'Restock now?', '', '', ''),"
    " (7197, 1, 0, 0, 'k', 'e', 'Nothing to restock.', '', '', ''),"
    " (7009, 1, 0, 0, 'k', 'e', 'Not enough hearts.', '', '', '');"
    // Two keepers: Robin waves while apple is in stock, Hana has a line without animations
    // while bread is.
    "INSERT INTO NpcData (NpcId, NpcName_Kor, NpcName_Eng, NpcName_Jpn, IsTestData) VALUES"
    " (1, 'r', 'r', 'Robin', 0), (2, 'h', 'h', 'Hana', 0);"
    "INSERT INTO ShopScriptData (ShopScriptID, TabID, NpcId, NpcGFMinLv, NpcGFMaxLv, ItemId, NpcScript_Kor,"
    " NpcScript_Eng, NpcScript_Jpn, NpcAnim, IsTestData, IsShow) VALUES"
    " (1, 160, 1, 0, 0, 1, 'w', 'w', 'Welcome!', 'wave01', 0, 1),"
    " (2, 160, 2, 0, 0, 2, 't', 't', 'Take your time.', NULL, 0, 1);";

class NpcShopWindowTest : public FrameworkTest {
 protected:
  NpcShopWindowTest() {
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kRows);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    EXPECT_TRUE(UseSampleBundleFiles());
    ClientData::SetCurrent(std::make_shared<ClientData>());
    QmServerConstants::Get()->SetSHOPNPC_MAX_GOODS_COUNT(3);
    SetHearts(50);
    QmWireWindowsShop();
  }
  ~NpcShopWindowTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    ClientData::SetCurrent(nullptr);
  }

  static void SetHearts(int32_t hearts) {
    UserMoney money;
    money.heart = hearts;
    ClientData::MyUser()->Profile->SetByDB(&money);
  }
  // The stock as a reply brings it: goods bought `agoSeconds` before now wait out their hour.
  static void Stock(const std::vector<std::pair<int32_t, int64_t>>& goods) {
    std::vector<std::shared_ptr<UserNpcShopItem>> items;
    const rt::DateTime now = QmTimeSystem::UtcNow();
    for (const auto& [id, ago] : goods) {
      auto item = std::make_shared<UserNpcShopItem>();
      item->shopId = id;
      item->prevBuyTime = ago == 0 ? 0 : now.AddSeconds(-static_cast<double>(ago)).ToUnixTimeMilliseconds();
      items.push_back(item);
    }
    CDShopNpc::Get()->SetShopNpcGoods(items, now);
  }
  QmUIWindowShopNpc* Open() {
    QmUIMode::Begin(eQmUIMode::Shop_NPC, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(2);
    QmUIWindowShopNpc* npc = QmUIMode::WindowShopNpc();
    EXPECT_NE(npc, nullptr) << rt::TemplateData::LastError();
    return npc;
  }
  static void Close() { QmUIMode::End(eQmUIMode::Shop_NPC, QmUIMode::useWindowTask); }
  // Goods ids of the grid, "*" after one marked for the focus.
  static std::vector<std::string> Rows(QmUIWindowShopNpc* npc) {
    std::vector<std::string> rows;
    for (const auto& item : npc->ItemDatas) {
      auto data = item ? item->GetDrawData<QmUILayoutShopNpcSlot::ItemSlotData>() : nullptr;
      if (!data || !data->m_ShopNpcItem) continue;
      std::string row = std::to_string(data->m_ShopNpcItem->ShopGoodsID());
      if (data->m_IndicatorOption != eQmIndicatorOption::None) row += "*";
      rows.push_back(row);
    }
    return rows;
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (QmUIMessageBox* box : Common()->GetMsgBox()) out.push_back(box->MessageText());
    return out;
  }
  void CloseBoxes() {
    for (QmUIMessageBox* box : Common()->GetMsgBox()) box->OnButtonCancel();
    h.Step(30);
  }
  // The delivery overlay is shown.
  static bool Delivering(QmUIWindowShopNpc* npc) {
    rt::GameObject* overlay = npc->GetGameObject()->FindChild("Delivery");
    return overlay && overlay->ActiveSelf();
  }
};

TEST_F(NpcShopWindowTest, AnOpeningWithoutStockWaitsForTheReplyWhichFillsTheGridWithTheBoughtGoodsMarked) {
  QmUIWindowShopNpc* npc = Open();
  ASSERT_NE(npc, nullptr);
  ASSERT_TRUE(Shown(eQmWindowType::Shop_Npc));
  EXPECT_TRUE(Rows(npc).empty()) << "no stock held yet";
  EXPECT_TRUE(QmUiServices::IsWindowShown(eQmWindowType::Shop_Npc));

  // What the purchase reply does: the goods just bought focused, then the window refreshed.
  Stock({{1, 0}, {2, 600}, {3, 0}});
  CDShopUpdates::NpcGoodsFocused(2);
  CDShopUpdates::NpcGoodsChanged();
  // The touch-despawned mark is handed to its row at once; the row shows it.
  EXPECT_EQ(Rows(npc), (std::vector<std::string>{"1", "2", "3"}));
  int marked = 0;
  for (QmUILayoutShopNpcSlot* row : npc->ShopItemLayout->FindDrawItems<QmUILayoutShopNpcSlot>(true, false))
    marked += row->isShowIndicator ? 1 : 0;
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(npc->FocusShopID, 0);

  // A focus on goods not in stock is cleared without a mark.
  npc->FocusSlotByShopGoodsId(9, eQmIndicatorOption::Normal);
  npc->UpdateLayoutScroll(true);
  EXPECT_EQ(Rows(npc), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(npc->FocusShopID, 0);
  // Without the indicator flag a matching row stays unmarked.
  npc->FocusSlotByShopGoodsId(3, eQmIndicatorOption::Normal);
  npc->UpdateLayoutScroll(false);
  EXPECT_EQ(Rows(npc), (std::vector<std::string>{"1", "2", "3"}));

  Close();
  RunBatches();
  EXPECT_FALSE(QmUiServices::IsWindowShown(eQmWindowType::Shop_Npc));
  EXPECT_TRUE(npc->ItemDatas.empty());
}

TEST_F(NpcShopWindowTest, OpeningWithStockBuildsAtOnceAndClearsTheNewGoodsMarks) {
  Stock({{1, 0}, {2, 0}, {3, 0}});
  // A level-up's stock before the shop window was ever made.
  CDShopNpc::Get()->SetNewGoodsStocked(true);
  ASSERT_TRUE(CDMainMenu::Get()->IsNewShopNpc());
  ASSERT_TRUE(CDShopNpc::Get()->IsNewGoodsStocked);
  QmUIWindowShopNpc* npc = Open();
  ASSERT_NE(npc, nullptr);
  EXPECT_FALSE(CDShopNpc::Get()->IsUpdateList) << "a full stock needs no request";
  EXPECT_EQ(Rows(npc), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(CDShopNpc::Get()->IsNewGoodsStocked);
  EXPECT_FALSE(CDMainMenu::Get()->IsNewShopNpc());
  EXPECT_EQ(npc->GetContext().get(), CDShopNpc::Get()) << "the shopkeeper's name and line bind the shop";
  EXPECT_FALSE(Delivering(npc));

  // A level-up's stock while the shop is closed marks new goods again.
  Close();
  RunBatches();
  CDShopNpc::Get()->SetNewGoodsStocked(true);
  EXPECT_TRUE(CDMainMenu::Get()->IsNewShopNpc());
}

// The keeper's body is the keeper of the line shown, whether or not the line names animations.
TEST_F(NpcShopWindowTest, TheKeeperOfTheLineShownStandsInTheShopEvenWithoutAnimations) {
  struct Keepers : IQmCharacterHandlers {
    std::vector<std::string> shown;  // "npc id:animation" per body set up
    int32_t lastId = 0;
    void InitCustomObject(rt::GameObject*, const ICharLook& look, const std::string&) override {
      lastId = look.GetCharID();
    }
    void SettingStartAnimInfo(rt::GameObject*, const std::string& anim, const std::string&, int32_t, bool,
                              const std::string&) override {
      shown.push_back(std::to_string(lastId) + ":" + anim);
    }
  };
  auto keepers = std::make_shared<Keepers>();
  CharacterHandlersSeam().Install(std::shared_ptr<IQmCharacterHandlers>(keepers));
  struct Case {
    const char* name;
    int32_t goods;
    const char* keeper;
    const char* line;
    const char* body;
  };
  for (const Case& c : {Case{"a line with an animation", 1, "Robin", "Welcome!", "1:wave01"},
                        Case{"a line without animations", 2, "Hana", "Take your time.", "2:stand01"}}) {
    SCOPED_TRACE(c.name);
    keepers->shown.clear();
    Stock({{c.goods, 0}});
    QmUIWindowShopNpc* npc = Open();
    ASSERT_NE(npc, nullptr);
    npc->UpdateShopNpcWindow(false);
    EXPECT_EQ(CDShopNpc::Get()->NpcName(), c.keeper);
    EXPECT_EQ(CDShopNpc::Get()->NpcScript(), c.line);
    ASSERT_FALSE(keepers->shown.empty()) << "no body set up for the keeper";
    EXPECT_EQ(keepers->shown.back(), c.body);
    Close();
    RunBatches();
  }
}

TEST_F(NpcShopWindowTest, ThePaidRestockRefusesWithNothingToBuyOrTooFewHeartsAndAsksOnceOtherwise) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int64_t>> stock;
    int32_t hearts;
    std::vector<std::string> boxes;
  };
  for (const Case& c : {Case{"every goods waits", {{1, 60}, {2, 60}, {3, 60}}, 50, {"Nothing to restock."}},
                        Case{"nine hearts for ten", {{1, 0}, {2, 60}, {3, 60}}, 9, {"Not enough hearts."}},
                        Case{"ten hearts", {{1, 0}, {2, 60}, {3, 60}}, 10, {"Restock now?"}}}) {
    SCOPED_TRACE(c.name);
    Stock(c.stock);
    SetHearts(c.hearts);
    QmUIWindowShopNpc* npc = Open();
    ASSERT_NE(npc, nullptr);
    npc->OnButton_ForceUpdateGoods();
    h.Step(2);
    npc->OnButton_ForceUpdateGoods();
    h.Step(2);
    std::vector<std::string> boxes = Boxes();
    if (c.boxes.front() == "Restock now?") {
      EXPECT_EQ(boxes, c.boxes) << "one question while it is open";
      EXPECT_TRUE(npc->IsRestockAskOpen());
    } else {
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes.back(), c.boxes.front());
      EXPECT_FALSE(npc->IsRestockAskOpen());
    }
    EXPECT_EQ(ClientData::MyUser()->Profile->Heart(), c.hearts) << "nothing is charged by the client";
    CloseBoxes();
    EXPECT_FALSE(npc->IsRestockAskOpen()) << "a declined question is forgotten";
    Close();
    RunBatches();
  }
}

TEST_F(NpcShopWindowTest, TheRestockButtonShowsItsPricesCurrencyBesideItsValue) {
  Stock({{1, 0}, {2, 60}, {3, 60}});
  QmUIWindowShopNpc* npc = Open();
  ASSERT_NE(npc, nullptr);
  rt::GameObject* icon = npc->GetGameObject()->FindChild("Btn_Restock/Icon");
  rt::GameObject* price = npc->GetGameObject()->FindChild("Btn_Restock/Price");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(icon->GetComponent<rt::ui::UISprite>()->spriteName(), "heart_s") << "the hearts' small icon";
  EXPECT_TRUE(icon->ActiveInHierarchy());
  EXPECT_EQ(price->GetComponent<rt::ui::UILabel>()->text(), "10");
  Close();
  RunBatches();
}

TEST_F(NpcShopWindowTest, TheDeliveryHoldsItsLockAndTheBackButtonForTwoSecondsThenRebuildsTheGrid) {
  Stock({{1, 0}, {2, 0}, {3, 0}});
  QmUIWindowShopNpc* npc = Open();
  ASSERT_NE(npc, nullptr);
  CDShopUpdates::NpcRestockCame();
  h.Step(1);
  EXPECT_TRUE(QmUiServices::IsInputLockHeld(eQmLock::ShopNpcUpdateStockProcess));
  EXPECT_TRUE(QmUIBackButtonHandler::BlockExecuteBackButtonHandler);
  EXPECT_TRUE(Delivering(npc));
  // The overlay dims the goods: it is drawn over the list's own panel.
  const rt::ui::UIPanel* overlay = rt::ui::UIPanel::Find(npc->GetGameObject()->FindChild("Delivery")->GetTransform());
  const rt::ui::UIPanel* list = rt::ui::UIPanel::Find(npc->ShopItemLayout->GetTransform());
  ASSERT_TRUE(overlay && list);
  EXPECT_GT(overlay->depth(), list->depth());
  // A second and a half in: still delivering, the bar part-way down.
  h.Step(90);
  EXPECT_TRUE(Delivering(npc));
  ASSERT_NE(npc->m_StockProgressbar.Get(), nullptr);
  EXPECT_GT(npc->m_StockProgressbar->value(), 0.0f);
  EXPECT_LT(npc->m_StockProgressbar->value(), 0.5f);
  h.Step(45);
  EXPECT_FALSE(Delivering(npc));
  EXPECT_TRUE(npc->IsEndStockProgress);
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::ShopNpcUpdateStockProcess));
  EXPECT_FALSE(QmUIBackButtonHandler::BlockExecuteBackButtonHandler);
  EXPECT_EQ(Rows(npc), (std::vector<std::string>{"1", "2", "3"}));
}

// The purchase replies reach the shop from when it is made, so a hidden one lays out its goods
// and uses up the focus; the paid restock's reply plays the delivery of the shown shop (a hidden
// one could not run it: the reply asks only while it shows).
TEST_F(NpcShopWindowTest, AHiddenShopFollowsItsGoodsAndTheShownOnePlaysTheRestock) {
  Stock({{1, 0}, {2, 0}, {3, 0}});
  QmUIWindowShopNpc* npc = Open();
  ASSERT_NE(npc, nullptr);
  Close();
  RunBatches();
  ASSERT_FALSE(Shown(eQmWindowType::Shop_Npc));
  ASSERT_TRUE(npc->ItemDatas.empty());
  CDShopUpdates::NpcGoodsFocused(2);
  EXPECT_EQ(npc->FocusShopID, 2);
  CDShopUpdates::NpcGoodsChanged();
  EXPECT_EQ(Rows(npc), (std::vector<std::string>{"1", "2*", "3"})) << "a hidden shop lays its goods out";
  EXPECT_EQ(npc->FocusShopID, 0);
  CDShopUpdates::NpcGoodsFocused(3);
  CDShopUpdates::NpcStockCorrected();
  EXPECT_EQ(Rows(npc), (std::vector<std::string>{"1", "2", "3"})) << "a corrected stock time marks nothing";

  ASSERT_EQ(Open(), npc);
  CDShopUpdates::NpcRestockCame();
  h.Step(1);
  EXPECT_TRUE(Delivering(npc));
  EXPECT_TRUE(QmUiServices::IsInputLockHeld(eQmLock::ShopNpcUpdateStockProcess));
}

TEST_F(NpcShopWindowTest, WhereToGetOpensTheShopWithTheGoodsSellingTheItemMarked) {
  Stock({{1, 0}, {2, 0}, {3, 0}});
  QmGetItemMgr::OnClickQuickMove(eQuickMove::ShopNpc, DBC_ItemData::GetData(2, false));
  RunBatches();
  h.Step(2);
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Shop_NPC);
  std::vector<int32_t> marked;
  for (QmUILayoutShopNpcSlot* row : QmUIMode::WindowShopNpc()->ShopItemLayout->FindDrawItems<QmUILayoutShopNpcSlot>(true, false))
    if (auto data = row->isShowIndicator ? row->GetDrawData<QmUILayoutShopNpcSlot::ItemSlotData>() : nullptr)
      if (data->m_ShopNpcItem) marked.push_back(data->m_ShopNpcItem->ShopGoodsID());
  EXPECT_EQ(marked, std::vector<int32_t>{2}) << "the goods selling the item, and no other";
}

// The mark where-to-get puts on the goods frames its picture and leaves the count and the
// stock bar beside it readable: neither reaches into the band the mark's frame paints.
TEST_F(NpcShopWindowTest, TheMarkOnTheGoodsLeavesItsCountAndStockBarUncovered) {
  if (!QmUIPanelIndicatorMgr::Get()) {
    ASSERT_NE(QmUIPanelIndicatorMgr::MakePanel(), nullptr);
  }
  Stock({{1, 0}, {2, 600}, {3, 0}});  // goods 2 waits for its stock: its bar shows
  QmGetItemMgr::OnClickQuickMove(eQuickMove::ShopNpc, DBC_ItemData::GetData(2, false));
  RunBatches();
  h.Step(4);
  QmUILayoutShopNpcSlot* marked = nullptr;
  for (QmUILayoutShopNpcSlot* row : QmUIMode::WindowShopNpc()->ShopItemLayout->FindDrawItems<QmUILayoutShopNpcSlot>(true, false))
    if (row->isShowIndicator) marked = row;
  ASSERT_NE(marked, nullptr);
  QmUIPanelIndicatorMgr* indicators = QmUIPanelIndicatorMgr::Get();
  ASSERT_EQ(indicators->CurrentIndicatorDic.size(), 1u);
  QmUIIndicator* mark = indicators->CurrentIndicatorDic.begin()->second.mIndicator.Get();
  ASSERT_TRUE(mark && mark->MyWidget && mark->TargetWidget);
  auto* frame = dynamic_cast<rt::ui::UISprite*>(mark->MyWidget.Get());
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->isValid()) << frame->spriteName();
  // The frame at rest covers its target: its painted band is the sprite's border inside it.
  const rt::ui::UIWidget* target = mark->TargetWidget.Get();
  const auto t = target->worldCorners();
  const float perUnit = (t[2].x - t[0].x) / static_cast<float>(target->width());
  const rt::Vector4 band = frame->border();
  const float x0 = t[0].x + band.x * perUnit, y0 = t[0].y + band.y * perUnit;
  const float x1 = t[2].x - band.z * perUnit, y1 = t[2].y - band.w * perUnit;
  for (const char* part : {"Offer/Count", "Stock"}) {
    rt::GameObject* go = marked->GetGameObject()->FindChild(part);
    ASSERT_TRUE(go && go->ActiveInHierarchy()) << part;
    auto* widget = go->GetComponent<rt::ui::UIWidget>();
    ASSERT_NE(widget, nullptr) << part;
    // What it draws: a label its printed text, placed by its pivot; a sprite its whole rectangle.
    auto r = widget->worldCorners();
    if (auto* label = dynamic_cast<rt::ui::UILabel*>(widget)) {
      const rt::Vector2 size = label->printedSize(), pivot = label->pivotOffset();
      const rt::Vector3 at = go->GetTransform()->Position();
      r[0] = {at.x - pivot.x * size.x * perUnit, at.y - pivot.y * size.y * perUnit, 0};
      r[2] = {at.x + (1 - pivot.x) * size.x * perUnit, at.y + (1 - pivot.y) * size.y * perUnit, 0};
      EXPECT_GT(size.x, 0) << part << " shows its text";
    }
    EXPECT_TRUE(r[0].x >= x0 && r[0].y >= y0 && r[2].x <= x1 && r[2].y <= y1)
        << part << " at " << r[0].x << "," << r[0].y << " - " << r[2].x << "," << r[2].y << " against the band's inside "
        << x0 << "," << y0 << " - " << x1 << "," << y1;
  }
}

TEST_F(NpcShopWindowTest, AStoppedGameClockCannotHoldTheDeliveryLockBeyondItsTimeOut) {
  Stock({{1, 0}, {2, 0}, {3, 0}});
  QmUIWindowShopNpc* npc = Open();
  ASSERT_NE(npc, nullptr);
  rt::Time::SetTimeScale(0);
  npc->UpdateStockProcess();
  h.Step(180);
  EXPECT_TRUE(QmUiServices::IsInputLockHeld(eQmLock::ShopNpcUpdateStockProcess)) << "three seconds: still waiting";
  EXPECT_TRUE(Delivering(npc));
  h.Step(150);
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::ShopNpcUpdateStockProcess)) << "five and a half seconds";
  EXPECT_FALSE(QmUIBackButtonHandler::BlockExecuteBackButtonHandler);
  EXPECT_FALSE(Delivering(npc));
  rt::Time::SetTimeScale(1);
}

TEST_F(NpcShopWindowTest, ClosingTheShopMidDeliveryReleasesTheLockAndTheBackButton) {
  Stock({{1, 0}, {2, 0}, {3, 0}});
  QmUIWindowShopNpc* npc = Open();
  ASSERT_NE(npc, nullptr);
  npc->UpdateStockProcess();
  h.Step(10);
  ASSERT_TRUE(QmUiServices::IsInputLockHeld(eQmLock::ShopNpcUpdateStockProcess));
  Close();
  RunBatches();
  h.Step(5);
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::ShopNpcUpdateStockProcess));
  EXPECT_FALSE(QmUIBackButtonHandler::BlockExecuteBackButtonHandler);
}

}  // namespace
}  // namespace framework_test
