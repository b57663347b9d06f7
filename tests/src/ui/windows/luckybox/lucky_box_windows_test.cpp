// The lucky-box list, detail, drop-rate and ticket windows made from their templates: the
// group's rows in sort order, the where-to-get focus of one build, the goods by sort index with
// their limit marks, the free draw's countdown on the server clock, what the buy buttons cost,
// which buy each button starts, the rates of a box whose rates sum to nothing and every popup
// holding the taps.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "../../../gamedata_support.h"
#include "../popup_taps.h"
#include "../countdown_check.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_lucky_box.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "flow/wiring/qm_client_wiring.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_time_system.h"
#include "characters/qm_camera.h"
#include "gamedata/tables/price_reward_type.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "context/util/qm_util_widget_kit.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_lucky_box_prize_slots.h"
#include "ui/slots/economy/qm_ui_layout_lucky_box_slot.h"
#include "ui/windows/luckybox/qm_lucky_box_btn_ctrl.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box_mpoint.h"

namespace framework_test {
namespace {

using W = eQmWindowType;

// Whole Unix seconds of a moment, the unit of the sale times and cool-times. A tick is 100 ns, and
// the division drops the part below a second.
int64_t Seconds(rt::DateTime t) { return (t - rt::DateTime::UnixEpoch).Ticks() / 10'000'000; }

// Boxes of the home group: 41 gold (one ticket of item 9 a draw), 42 free (3 a day), 43 gold
// with goods rated 0; 44 is of another group. Goods 202 of box 41 is limited to 1 a day. 45 and
// 46 (group 3) cost 30 and 270 cash; 45 holds 2 sure goods and grants M-points, 46 is sold 20 %
// off.
class LuckyBoxWindowsTest : public FrameworkTest {
 protected:
  // The steps depend on their order: the tables come first, then the client data and its wiring,
  // then the clock, and the sale last because Serve measures its times from that clock.
  LuckyBoxWindowsTest() {
    std::string script;
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) {
      script += Quenmar::GameData::DBC_CreateTableSql(*info);
      info->clear();
    }
    // The rates of box 41 are 30, 60 and 10 in sort order and add up to 100, so each share equals
    // its rate. Goods 208 is worth three lamps, and goods 209 names item 77, which has no ItemData
    // row. The two GameString rows are patterns whose {0} the tip lines fill in.
    gamedata_test::UseTextImage({script + R"(
INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn, IconId, AtlasType) VALUES
  (9, 'Ticket', 'Ticket', 'Ticket', 'icon_ticket', 1), (21, 'Chair', 'Chair', 'Chair', 'icon_chair', 1),
  (22, 'Lamp', 'Lamp', 'Lamp', 'icon_lamp', 1), (23, 'Rug', 'Rug', 'Rug', 'icon_rug', 1);
INSERT INTO LuckyBoxInfo (LBId, LBName_Kor, LBName_Eng, LBName_Jpn, LBBuyPriceType, LBBuyPriceValue_1,
  LBBuyPriceValue_10, LBTicketItemId, LBTicketItemCnt, LBFreeCnt, IsShow) VALUES
  (41, 'Gold box', 'Gold box', 'Gold box', 0, 300, 900, 9, 1, 0, 1),
  (42, 'Free box', 'Free box', 'Free box', 3, 0, 0, 0, 0, 3, 1),
  (43, 'Plain box', 'Plain box', 'Plain box', 0, 10, 90, 0, 0, 0, 1),
  (44, 'Far box', 'Far box', 'Far box', 0, 10, 90, 0, 0, 0, 1);
INSERT INTO LuckyBoxInfo (LBId, LBName_Kor, LBName_Eng, LBName_Jpn, LBBuyPriceType, LBBuyPriceValue_1,
  LBBuyPriceValue_10, LBTicketItemId, LBTicketItemCnt, LBFreeCnt, IsShow, LBMustItemCnt, SaleRate, MPointUse) VALUES
  (45, 'Cash box', 'Cash box', 'Cash box', 1, 30, 270, 9, 1, 0, 1, 2, 0, 1),
  (46, 'Sale box', 'Sale box', 'Sale box', 1, 30, 270, 9, 1, 0, 1, 0, 20, 0);
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn, AtlasType, SmallIcon) VALUES
  (0, 'Gold', 'Gold', 'Gold', 0, 'icon_gold_s'), (1, 'Cash', 'Cash', 'Cash', 0, 'icon_cash_s'),
  (5, 'M-points', 'M-points', 'M-points', 0, 'icon_mpoint_s');
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES
  (1140, '{0} sure', '{0} sure', '{0} sure', 0), (1141, 'Free every {0} h', 'Free every {0} h', 'Free every {0} h', 0);
INSERT INTO LBGoods (LBRewardId, LBId, ItemId, ItemValue, LBItemGrade, LBItemRate, LBItemLimit, SortIndex) VALUES
  (201, 41, 21, 1, 0, 10, 0, 3), (202, 41, 22, 1, 2, 30, 1, 1), (203, 41, 23, 1, 1, 60, 0, 2),
  (204, 42, 21, 1, 0, 5, 0, 1), (205, 43, 21, 1, 0, 0, 0, 2), (206, 43, 22, 1, 0, 0, 0, 1),
  (208, 44, 22, 3, 2, 1, 0, 1), (209, 44, 77, 1, 0, 1, 0, 2), (210, 45, 21, 1, 0, 10, 0, 1),
  (211, 45, 22, 1, 1, 10, 0, 2);
INSERT INTO LuckyBoxGroup (LBGroupIndex, LBGroupId, LBId) VALUES (1, 1, 41), (2, 1, 42), (3, 1, 43), (4, 2, 44),
  (5, 3, 45), (6, 3, 46);
)"});
    // The packed UI bundle: the windows nest their row templates from it.
    EXPECT_TRUE(UseSampleBundleFiles());
    // This client data becomes the current one, and the tests reach the bag and the M-points of
    // its user through ClientData::MyUser.
    auto data = std::make_shared<ClientData>();
    data->Init();
    ClientData::SetCurrent(data);
    QmWireWindowsShop();
    QmWireSharedAnswers();  // the answers several families share
    // The server clock starts from a known moment, so the cool-times in the tests are plain sums
    // of seconds from it.
    QmTimeSystem::Instance().SetCustomTime(rt::DateTime(2026, 5, 1, 12, 0, 0), 0);
    mgr = QmLuckyBoxMgr::Get();
    // The list window shows the boxes of this group only. The home group holds 41, 42 and 43.
    CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = QmLuckyBoxMgr::LuckyBoxGroup_Dovrel;
    Serve(600);
  }
  // The time system is one shared instance, so a custom clock left in it would carry over into the
  // next test.
  ~LuckyBoxWindowsTest() override { QmTimeSystem::Instance().SetRealTime(); }

  // The sale: 43 first, 41, 44, 42, 45, 46; the free box's cool-time ends `coolFromNow` seconds ahead.
  void Serve(int64_t coolFromNow) {
    // A second call replaces the sale, and a test does that to move the free box's cool-time: a
    // negative `coolFromNow` means that the cool-time is already over.
    const int64_t now = Seconds(QmTimeSystem::UtcNow());
    std::vector<std::shared_ptr<LuckyBox>> list;
    int32_t sort = 0;
    // The order of this list sets the sort index, from 0 for box 43 to 5 for box 46. It differs
    // from the order of the ids on purpose, so that sorting by id would not pass the list test.
    for (int32_t id : {43, 41, 44, 42, 45, 46}) {
      auto box = std::make_shared<LuckyBox>();
      box->id = id;
      box->sortIndex = sort++;
      box->show = true;
      box->startTime = now - 3600;
      box->endTime = now + 86400;
      // The sale from the server carries the same 20 % as the table row of box 46, which makes its
      // prices 24 for 30 and 216 for 270.
      box->saleRate = id == 46 ? 20 : 0;
      list.push_back(box);
    }
    auto free = std::make_shared<UserLuckyBoxInfo>();
    // One of the three free draws of the day is used, so two are left and only the cool-time holds
    // the next one back.
    free->freeBuyCountOnToday = 1;
    free->releaseCoolTime = now + coolFromNow;
    mgr->SetByOrvik(&list, {{42, free}});
  }
  // Finds a box of the current sale, or null if it is not on sale. It hands out the manager's own
  // object, so a change made through it, such as new M-point prices, is seen by the windows.
  QmLuckyBoxMgr::BoxPtr Box(int32_t id) {
    for (const auto& box : mgr->LuckyBoxList())
      if (box->LBId == id) return box;
    return nullptr;
  }
  // Appends a new stack without looking for one of the same item, so two calls for an item leave
  // two stacks in the bag.
  static void Own(int32_t itemId, int32_t count) {
    ClientData::MyUser()->Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }
  // Goes through the UI mode as the game does, so the mode's own steps open the list and fill its
  // rows while the batches run.
  QmUIWindowLuckyBox* OpenList() {
    QmUIMode::Begin(eQmUIMode::LuckyBox_Main, QmUIMode::useWindowTask);
    RunBatches();
    return QmUIMode::WindowLuckyBoxMain();
  }
  // Hands back the window whether or not it opened, so the caller checks Shown for itself.
  QmUIWindowLuckyBoxInfo* OpenInfo(int32_t id) {
    QmUIWindowLuckyBoxInfo* info = QmUIMode::WindowLuckyBoxInfo();
    if (info) info->ShowLuckyBoxIfno(Box(id));
    RunBatches();
    return info;
  }
  // The box's detail opened with a bag that holds only `tickets` lucky tickets.
  QmUIWindowLuckyBoxInfo* OpenInfoHoldingTickets(int32_t id, int32_t tickets) {
    // The bag is emptied first, because the cases of a loop share one user and the tickets of
    // earlier cases would add up.
    ClientData::MyUser()->Inventory->StackItemList.clear();
    // No tickets means no stack at all, not a stack with a count of zero.
    if (tickets) Own(9, tickets);
    return OpenInfo(id);
  }
  // Reads the box ids from the rows' records in row order. A record of another kind is passed
  // over.
  static std::vector<int32_t> RowBoxes(QmUIWindowLuckyBox* list) {
    std::vector<int32_t> ids;
    for (const auto& item : list->m_items)
      if (auto data = item->GetDrawData<QmUILayoutLuckyBoxSlot::ItemSlotData>()) ids.push_back(data->m_LBData->LBId);
    return ids;
  }
  // The mark of each row in the same order as RowBoxes gives the ids, so the two lists can be read
  // side by side.
  static std::vector<eQmIndicatorOption> RowMarks(QmUIWindowLuckyBox* list) {
    std::vector<eQmIndicatorOption> marks;
    for (const auto& item : list->m_items)
      if (auto data = item->GetDrawData<QmUILayoutLuckyBoxSlot::ItemSlotData>()) marks.push_back(data->m_IndicatorOption);
    return marks;
  }
  // Goods ids in row order, "!" after a goods drawn with its limit mark.
  static std::vector<std::string> GoodsRows(QmUIWindowLuckyBoxInfo* info) {
    std::vector<std::string> rows;
    for (const auto& item : info->m_items) {
      auto data = item->GetDrawData<QmUILayoutLuckyBoxItemSlot::ItemSlotData>();
      if (!data || !data->m_dbcLBGoods) continue;
      std::string row = std::to_string(data->m_dbcLBGoods->LBRewardId());
      auto* drawn = item->GetDrawItem<QmUILayoutLuckyBoxItemSlot>();
      // The mark is read from the drawn row and not from the record, so this tells what the player
      // sees. A row that is not drawn gets no "!".
      if (drawn && drawn->m_LimitRootObj && drawn->m_LimitRootObj->ActiveSelf()) row += "!";
      rows.push_back(row);
    }
    return rows;
  }

  // Takes a null window and answers null, so a lookup can follow an opening that failed. The path
  // names the children from the window's root, parted by slashes.
  static rt::GameObject* Child(QmUIWindow* window, const char* path) {
    return window ? window->GetGameObject()->FindChild(path) : nullptr;
  }
  // The label's text at `path`, "(hidden)" when it is not drawn, "(none)" without the label.
  static std::string Shows(QmUIWindow* window, const char* path) {
    rt::GameObject* go = Child(window, path);
    auto* label = go ? go->GetComponent<rt::ui::UILabel>() : nullptr;
    // A label that is missing and one that is hidden give different texts, so a renamed child
    // cannot pass for a hidden one.
    if (!label) return "(none)";
    // Both are needed: the object can be active while its label component is switched off.
    if (!go->ActiveInHierarchy() || !label->Enabled()) return "(hidden)";
    return label->text();
  }
  void CloseLuckyBoxWindows() {
    // Goes from the front to the back: the exchange confirmation, the exchange list, the ticket
    // and rate windows, and the detail they open over last.
    for (W type : {W::LuckyBox_popup_Change, W::LuckyBox_MPoint, W::Popup_Luckybox_Purchase, W::LuckyBox_Popup_Rate,
                   W::LuckyBox_Popup_Info})
      if (Shown(type)) QmUIWindow::CloseWindow(Window(type));
    RunBatches();
  }

  QmLuckyBoxMgr* mgr = nullptr;
};

TEST_F(LuckyBoxWindowsTest, TheListShowsTheGroupsBoxesInSortOrderAndMarksAFocusedBoxForOneBuild) {
  QmUIWindowLuckyBox* list = OpenList();
  ASSERT_NE(list, nullptr) << rt::TemplateData::LastError();
  ASSERT_TRUE(Shown(W::LuckyBox_MainList));
  ASSERT_NE(list->ShopItemLayout.Get(), nullptr);
  // The sort indexes are 0 for box 43, 1 for 41 and 3 for 42. The gap at 2 is box 44 of the other
  // group.
  EXPECT_EQ(RowBoxes(list), (std::vector<int32_t>{43, 41, 42})) << "the list step refreshed it; 44 is of group 2";
  EXPECT_FALSE(list->ShopItemLayout->FindDrawItems<QmUILayoutLuckyBoxSlot>(true, false).empty());

  // (A touch-despawned mark is handed to its row's indicator at once, so the record keeps a
  // plain mark here.)
  list->FocusIndicatorByLuckyBoxID(41, eQmIndicatorOption::Normal);
  // The focus is used up by the build that applies it: the row of box 41 gets the mark and the
  // focus id goes back to 0, so the next build finds nothing to mark.
  list->UpdateLayoutScroll();
  EXPECT_EQ(RowMarks(list), (std::vector<eQmIndicatorOption>{eQmIndicatorOption::None, eQmIndicatorOption::Normal,
                                                            eQmIndicatorOption::None}));
  EXPECT_EQ(list->FocusIndicatorId, 0);
  list->UpdateLayoutScroll();
  EXPECT_EQ(RowMarks(list), (std::vector<eQmIndicatorOption>(3, eQmIndicatorOption::None)))
      << "a later build without a new focus marks nothing";

  // Ending the mode closes the window and empties its records, and its drawn rows are no longer
  // found under the layout.
  QmUIMode::End(eQmUIMode::LuckyBox_Main, QmUIMode::useWindowTask);
  RunBatches();
  EXPECT_FALSE(Shown(W::LuckyBox_MainList));
  EXPECT_TRUE(list->m_items.empty());
  EXPECT_TRUE(list->ShopItemLayout->FindDrawItems<QmUILayoutLuckyBoxSlot>(true, false).empty()) << "rows back to the pool";
}

// A free box whose draw is not to be had yet marks it with a lock picture of the atlas, not a bare
// square of the frames' plain fill.
TEST_F(LuckyBoxWindowsTest, TheListsFreeBoxShowsALockPictureWhileItsDrawWaits) {
  QmUIWindowLuckyBox* list = OpenList();
  ASSERT_TRUE(list && Shown(W::LuckyBox_MainList)) << rt::TemplateData::LastError();
  h.Step(2);
  QmUILayoutLuckyBoxSlot* free = nullptr;
  // Finds the drawn row of box 42 through its record. Serve has set its cool-time 600 s ahead, so
  // the free draw is not to be had.
  for (const auto& item : list->m_items) {
    auto data = item->GetDrawData<QmUILayoutLuckyBoxSlot::ItemSlotData>();
    if (data && data->IsEqualLBId(42)) free = item->GetDrawItem<QmUILayoutLuckyBoxSlot>();
  }
  ASSERT_NE(free, nullptr);
  ASSERT_TRUE(free->m_FreeUnAble_RootObj && free->m_FreeUnAble_RootObj->ActiveInHierarchy()) << "its cool-time runs";
  auto* lock = free->m_FreeUnAble_RootObj->GetComponentInChildren<rt::ui::UISprite>(false);
  ASSERT_NE(lock, nullptr);
  EXPECT_NE(lock->spriteName(), "white");
  ASSERT_NE(lock->atlas(), nullptr);
  // A sprite name alone proves little: the atlas must hold a sprite of that name for a picture to
  // be drawn.
  EXPECT_NE(lock->atlas()->GetSprite(lock->spriteName()), nullptr) << lock->spriteName();
}

TEST_F(LuckyBoxWindowsTest, AFieldSpotsLuckyBoxActionOpensTheListOnTheSpotsGroup) {
  auto* booth = rt::GameObject::Create("Booth");
  auto* spot = booth->AddComponent<QmFieldActionCtrl>();
  spot->ActionType = QmFieldActionCtrl::eActionType::ShowLuckyBox;
  // Group 2 holds box 44 only, so the list check below also shows that the home group set by the
  // fixture was replaced.
  spot->LuckyBoxGroupId = 2;
  spot->DoAction(nullptr);
  RunBatches();
  // The booth is destroyed before the checks, since a failed ASSERT leaves the test at once and
  // would leave the object behind.
  rt::Object::DestroyImmediate(booth);
  EXPECT_EQ(CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup, 2);
  ASSERT_TRUE(Shown(W::LuckyBox_MainList));
  EXPECT_EQ(RowBoxes(QmUIMode::WindowLuckyBoxMain()), (std::vector<int32_t>{44}));
}

TEST_F(LuckyBoxWindowsTest, TheDetailShowsOnlyWithABoxAndDrawsItsGoodsBySortIndexWithTheirLimits) {
  QmUIWindowLuckyBoxInfo* info = QmUIMode::WindowLuckyBoxInfo();
  ASSERT_NE(info, nullptr) << rt::TemplateData::LastError();
  // A null box is a quiet refusal: the window exists but does not show.
  info->ShowLuckyBoxIfno(nullptr);
  RunBatches();
  EXPECT_FALSE(Shown(W::LuckyBox_Popup_Info));

  OpenInfo(41);
  ASSERT_TRUE(Shown(W::LuckyBox_Popup_Info));
  EXPECT_EQ(CDLuckyBoxInfo::Get()->TitleName(), std::optional<std::string>("Gold box"));
  // The goods' sort indexes are 1 for 202, 2 for 203 and 3 for 201, so the rows do not follow the
  // ids.
  EXPECT_EQ(GoodsRows(info), (std::vector<std::string>{"202", "203", "201"})) << "no counts yet: no limit mark";

  auto count = std::make_shared<GmDailyLuckyBoxRewardCount>();
  // Goods 202 is limited to 1 a day, so a count of 1 reaches the limit. The other goods of the box
  // have a limit of 0, which gives them no mark.
  count->id = 202;
  count->count = 1;
  mgr->SetLuckyBoxDailyReward({{202, count}});
  // The rows are built again by hand here, so that the new counts are read into them.
  info->UpdateLayoutScroll();
  RunBatches();
  EXPECT_EQ(GoodsRows(info), (std::vector<std::string>{"202!", "203", "201"}));

  QmUIWindow::CloseWindow(info);
  RunBatches();
  // Closing drops the row records, so the next opening starts from an empty list.
  EXPECT_TRUE(info->m_items.empty());
}

TEST_F(LuckyBoxWindowsTest, AFreeBoxsCountdownFollowsTheServerClockUntilItsCoolTimeEnds) {
  QmUIWindowLuckyBoxInfo* info = OpenInfo(42);
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(Shown(W::LuckyBox_Popup_Info));
  CDLuckyBoxInfo* ctx = CDLuckyBoxInfo::Get();
  EXPECT_TRUE(ctx->FreeLuckybox());
  EXPECT_TRUE(ctx->ShowFreeLBRemainTime());
  EXPECT_FALSE(ctx->FreeLBAvailable());
  // The free button stays visible while the draw waits and is only disabled, so the player still
  // sees the offer.
  rt::GameObject* freeDraw = Child(info, "BuyButtons/Btn_Buy_Free");
  ASSERT_TRUE(freeDraw && freeDraw->ActiveInHierarchy());
  auto* freeButton = freeDraw->GetComponent<rt::ui::UIButton>();
  ASSERT_NE(freeButton, nullptr);
  EXPECT_FALSE(freeButton->isEnabled()) << "no free draw before the cool-time ends";
  EXPECT_TRUE(info->m_bNeedUpdate);
  const std::optional<std::string> early = ctx->FreeLBRemainTime();
  ASSERT_TRUE(early && !early->empty());

  // 300 s of the 600 s cool-time are gone, so the count still runs.
  QmTimeSystem::Instance().SetCustomTime(QmTimeSystem::UtcNow() + rt::TimeSpan::FromSeconds(300), 0);
  h.Step();
  EXPECT_TRUE(ctx->ShowFreeLBRemainTime()) << "still counting down, 300 s later";
  EXPECT_TRUE(info->m_bNeedUpdate);

  // 300 s and 301 s make 601 s, one second past the cool-time. A single frame has to notice it
  // while the window stays open.
  QmTimeSystem::Instance().SetCustomTime(QmTimeSystem::UtcNow() + rt::TimeSpan::FromSeconds(301), 0);
  h.Step();
  EXPECT_FALSE(ctx->ShowFreeLBRemainTime()) << "the cool-time ended while the detail was open";
  EXPECT_TRUE(ctx->FreeLBAvailable());
  EXPECT_TRUE(freeButton->isEnabled()) << "the free draw takes a tap now";
  // The update flag goes down with the countdown, so an open window stops working on it once the
  // draw is there.
  EXPECT_FALSE(info->m_bNeedUpdate) << "and the countdown stops";

  // A paid box has no countdown at all.
  QmUIWindow::CloseWindow(info);
  RunBatches();
  // The context is the one the free box has just used, so opening a paid box has to clear the free
  // values left in it.
  OpenInfo(41);
  EXPECT_FALSE(ctx->ShowFreeLBRemainTime());
  EXPECT_FALSE(ctx->FreeLBAvailable());
}

// A free box says how often its free draw comes, also once today's draws are used up and its
// button is off.
TEST_F(LuckyBoxWindowsTest, AFreeBoxsTipSaysWhenItsDrawComesWithDrawsLeftOrNone) {
  // The two tip lines take turns: one shows while draws are left and the other once they are gone.
  // Each case therefore expects one text and one hidden label.
  struct Case {
    const char* name;
    int32_t usedToday;
    std::string left, tip, noneLeftTip;
  };
  const std::string hidden = "(hidden)";
  // Box 42 has 3 free draws a day, so one used leaves 2/3 and three used leave 0/3. The tips say 0
  // h because the script's row for the box sets no interval.
  const Case cases[] = {
      {"two of three draws left", 1, "2/3", "Free every 0 h", hidden},
      {"no draw left", 3, "0/3", hidden, "Free every 0 h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmLuckyBoxMgr::BoxPtr box = Box(42);
    ASSERT_TRUE(box);
    // The cool-time is 600 s ahead in both cases, so the number of draws used is the only thing
    // that differs between them.
    QmLuckyBoxMgr::SetFreeData(*box, c.usedToday, Seconds(QmTimeSystem::UtcNow()) + 600);
    QmUIWindowLuckyBoxInfo* info = OpenInfo(42);
    ASSERT_TRUE(info && Shown(W::LuckyBox_Popup_Info)) << rt::TemplateData::LastError();
    h.Step(2);
    EXPECT_EQ(Shows(info, "FreeRemainCount"), c.left);
    EXPECT_EQ(Shows(info, "FreeTip"), c.tip);
    EXPECT_EQ(Shows(info, "FreeDisableTip"), c.noneLeftTip);
    // The window is closed between the cases so that the next one is a fresh opening with the new
    // free data.
    QmUIWindow::CloseWindow(info);
    RunBatches();
  }
}

// The free draw's countdown is made only when its whole seconds move, and the draw is offered
// the frame its cool-time ends.
TEST_F(LuckyBoxWindowsTest, TheFreeDrawsCountdownIsMadeOnlyWhenItsWholeSecondsMove) {
  auto manual = std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  // The manual clock is in place only for this scope, and it has to be installed before the time
  // system is put back to real time below, which then reads from it.
  rt::ScopedClock scoped{manual};
  QmTimeSystem::Instance().SetRealTime();  // the box's clock and the text's clock both on the manual one
  // The extra half second puts the end between two whole seconds of the starting moment, so a
  // change of the shown second and the start do not fall together.
  const rt::DateTime end = QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromMilliseconds(65'500);
  QmLuckyBoxMgr::BoxPtr box = Box(42);
  ASSERT_TRUE(box);
  // The cool-time is set on the box itself and before the detail opens, because Serve takes whole
  // seconds only and could not give the half second.
  box->nextFreeTime = end;
  QmUIWindowLuckyBoxInfo* info = OpenInfo(42);
  ASSERT_NE(info, nullptr);
  CDLuckyBoxInfo* ctx = CDLuckyBoxInfo::Get();
  ASSERT_TRUE(ctx->ShowFreeLBRemainTime());
  // The helper gets three hooks: one to run frames, one to read the count and one to write it. The
  // writer lets it put another text in place of the shown one, besides reading it.
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *manual, end,
      {[this](int n) { h.Step(n); }, [ctx] { return ctx->FreeLBRemainTime().value_or(""); },
       [ctx](const std::string& text) { ctx->SetFreeLBRemainTime(text); }});
  // The clock stands exactly at the end, not past it, so this checks the boundary: at zero time
  // left the draw is already offered.
  manual->Set(end);
  h.Step();
  EXPECT_FALSE(ctx->ShowFreeLBRemainTime()) << "the cool-time ended";
  EXPECT_TRUE(ctx->FreeLBAvailable());
  QmUIWindow::CloseWindow(info);
  RunBatches();
}

// The buy buttons name what they cost: the charged price with the currency's icon, the table
// price struck through while the box is on discount, the tickets held; and the tip lines.
TEST_F(LuckyBoxWindowsTest, TheDetailsButtonsShowTheirPriceCurrencyAndHeldTickets) {
  // The fields follow the labels checked below. "(hidden)" stands for a label that exists but is
  // not drawn, so a label missing from the template fails every case.
  struct Case {
    const char* name;
    int32_t box;
    int32_t tickets;
    std::string one, oneFull, ten, tenFull, held, tip;
  };
  const std::string hidden = "(hidden)";
  // Box 46 is sold 20 % off: 30 becomes 24 and 270 becomes 216, with the full prices in
  // strike-through tags. Three tickets take the place of the single draw of box 45, so its price
  // is hidden while the ten-draw keeps its 270. The "2 sure" tip comes from the box's two sure
  // goods, and box 46 has none.
  const Case cases[] = {
      {"a cash box, no ticket", 45, 0, "30", hidden, "270", hidden, hidden, "2 sure"},
      {"a cash box, three tickets held", 45, 3, hidden, hidden, "270", hidden, "3 held", "2 sure"},
      {"a cash box on discount", 46, 0, "24", "[s]30[/s]", "216", "[s]270[/s]", hidden, hidden},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmUIWindowLuckyBoxInfo* info = OpenInfoHoldingTickets(c.box, c.tickets);
    ASSERT_TRUE(info && Shown(W::LuckyBox_Popup_Info)) << rt::TemplateData::LastError();
    h.Step(2);
    EXPECT_EQ(Shows(info, "BuyButtons/Btn_Buy_1/Price/Label"), c.one);
    EXPECT_EQ(Shows(info, "BuyButtons/Btn_Buy_1/FullPrice"), c.oneFull);
    EXPECT_EQ(Shows(info, "BuyButtons/Btn_Buy_10/Price/Label"), c.ten);
    EXPECT_EQ(Shows(info, "BuyButtons/Btn_Buy_10/FullPrice"), c.tenFull);
    EXPECT_EQ(Shows(info, "BuyButtons/Btn_Buy_Ticket/Held"), c.held);
    EXPECT_EQ(Shows(info, "BaseTip"), c.tip);
    // Each shown price carries the cash icon, a sprite the atlas holds.
    for (const char* path : {"BuyButtons/Btn_Buy_1/Price/Icon", "BuyButtons/Btn_Buy_10/Price/Icon"}) {
      rt::GameObject* go = Child(info, path);
      ASSERT_NE(go, nullptr) << path;
      // The icon of an offer that is not drawn is passed over. With tickets held that is the
      // single draw's icon.
      if (!go->ActiveInHierarchy()) continue;
      auto* icon = go->GetComponent<rt::ui::UISprite>();
      ASSERT_NE(icon, nullptr) << path;
      EXPECT_EQ(icon->spriteName(), "icon_cash_s") << path;
      ASSERT_NE(icon->atlas(), nullptr) << path;
      EXPECT_NE(icon->atlas()->GetSprite(icon->spriteName()), nullptr) << path;
    }
    QmUIWindow::CloseWindow(info);
    RunBatches();
  }
}

// Only the offers that apply to the box are drawn, side by side and centred in the frame: no gap
// where a hidden offer stands, whether tickets replace the single draw or not.
TEST_F(LuckyBoxWindowsTest, TheDetailsShownOffersSitSideBySideCentredInTheFrame) {
  // `offers` names the buttons in the order they stand on screen, from left to right.
  struct Case {
    const char* name;
    int32_t box;
    int32_t tickets;
    std::vector<std::string> offers;
  };
  const Case cases[] = {
      {"a gold box, no ticket", 41, 0, {"Btn_Buy_1", "Btn_Buy_10"}},
      {"a gold box, tickets in place of the single draw", 41, 3, {"Btn_Buy_10", "Btn_Buy_Ticket"}},
      {"a free box", 42, 0, {"Btn_Buy_Free"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmUIWindowLuckyBoxInfo* info = OpenInfoHoldingTickets(c.box, c.tickets);
    ASSERT_TRUE(info && Shown(W::LuckyBox_Popup_Info)) << rt::TemplateData::LastError();
    h.Step(2);
    // The drawn buy buttons, left to right.
    std::vector<std::pair<float, rt::GameObject*>> drawn;
    // The false argument leaves out inactive objects, so a hidden offer is not collected.
    for (rt::ui::UIButton* b : info->GetGameObject()->GetComponentsInChildren<rt::ui::UIButton>(false)) {
      const std::string& name = b->GetGameObject()->Name();
      // Other buttons, such as the close button, are dropped by name. The material buttons are let
      // in so that one drawn for a gold or free box would show up as an extra offer.
      if (name.starts_with("Btn_Buy_") || name.starts_with("Btn_Material_"))
        drawn.emplace_back(b->GetTransform()->Position().x, b->GetGameObject());
    }
    // The pairs sort by their x position first, which gives the order on screen whatever the order
    // in the hierarchy.
    std::sort(drawn.begin(), drawn.end());
    std::vector<std::string> shown;
    std::vector<std::array<rt::Vector3, 4>> boxes;
    for (const auto& [x, button] : drawn) {
      shown.push_back(button->Name());
      // Of the four corners, 0 holds the left edge and 2 the right edge. The gap and centre checks
      // below use only their x values.
      boxes.push_back(button->GetComponent<rt::ui::UISprite>()->worldCorners());
    }
    EXPECT_EQ(shown, c.offers);
    ASSERT_FALSE(boxes.empty());
    for (size_t i = 1; i < boxes.size(); ++i)
      EXPECT_LE(boxes[i - 1][2].x, boxes[i][0].x) << shown[i - 1] << " ends before " << shown[i] << " begins";
    const auto frame = Child(info, "Frame")->GetComponent<rt::ui::UISprite>()->worldCorners();
    const float width = frame[2].x - frame[0].x;
    // The middle of the whole row, from the left edge of the first offer to the right edge of the
    // last. With one offer both come from the same button.
    const float middle = (boxes.front()[0].x + boxes.back()[2].x) / 2;
    // One hundredth of the frame's width is allowed, so rounding of the layout passes but a gap
    // left by a hidden button does not.
    EXPECT_NEAR(middle, (frame[0].x + frame[2].x) / 2, width * 0.01f) << "the offers are centred";
    QmUIWindow::CloseWindow(info);
    RunBatches();
  }
}

TEST_F(LuckyBoxWindowsTest, TheTicketButtonDrawsOnceWithOneDrawsTicketsAndOpensTheTicketWindowForMore) {
  struct Case {
    const char* name;
    int32_t tickets;
    bool ticketWindow;
  };
  // Box 41 takes one ticket a draw, so the tickets held are also the most draws they can pay for.
  for (const Case& c : {Case{"tickets for one draw", 1, false}, Case{"tickets for three draws", 3, true}}) {
    SCOPED_TRACE(c.name);
    QmUIWindowLuckyBoxInfo* info = OpenInfoHoldingTickets(41, c.tickets);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(CDLuckyBoxInfo::Get()->HasTicket());
    EXPECT_EQ(CDLuckyBoxInfo::Get()->TicketLBMaxCount(), c.tickets);
    info->OnButton_Buy_Ticket();
    RunBatches();
    EXPECT_EQ(Shown(W::Popup_Luckybox_Purchase), c.ticketWindow);
    // With tickets for exactly one draw there is nothing to choose, so the button starts the draw
    // at once and the manager already holds the box.
    if (!c.ticketWindow) {
      ASSERT_EQ(mgr->selectedData(), Box(41)) << "a single draw paid with the ticket";
      EXPECT_TRUE(mgr->IsUseTicket());
      EXPECT_FALSE(mgr->UseTenLuckyBox());
    } else {
      QmUIWindowLuckyBoxTicket* ticket = QmUIMode::WindowLuckyboxTicket();
      ASSERT_NE(ticket, nullptr);
      EXPECT_EQ(ticket->m_lbData, Box(41));
      // The multi draw is cut down to the three tickets held. It still counts as the ten-draw for
      // the manager, as the check on UseTenLuckyBox shows.
      EXPECT_EQ(CDLuckyBoxInfo::Get()->TicketNum_10(), 3);
      EXPECT_EQ(Shows(ticket, "Have"), "3 held") << "the tickets held, said as the detail's button says them";
      ticket->OnButton_Buy_10();
      EXPECT_TRUE(mgr->IsUseTicket());
      EXPECT_TRUE(mgr->UseTenLuckyBox()) << "the multi-draw of all held tickets";
      QmUIWindow::CloseWindow(ticket);
    }
    QmUIWindow::CloseWindow(info);
    RunBatches();
  }
}

// The ticket window's two draws say how many boxes each opens and what it spends: the multi-draw
// opens as many boxes as the tickets pay for, ten at most, and never claims to use them all.
TEST_F(LuckyBoxWindowsTest, TheTicketWindowsDrawsNameTheirBoxesAndTickets) {
  struct Case {
    int32_t tickets;
    std::string many, manyTickets;
  };
  // Three tickets give a multi draw of 3, and twelve are capped at 10. The number of boxes and the
  // tickets spent are the same because a draw takes one ticket.
  for (const Case& c : {Case{3, "Draw 3", "3"}, Case{12, "Draw 10", "10"}}) {
    SCOPED_TRACE(c.tickets);
    QmUIWindowLuckyBoxInfo* info = OpenInfoHoldingTickets(41, c.tickets);
    ASSERT_NE(info, nullptr);
    info->OnButton_Buy_Ticket();
    RunBatches();
    QmUIWindowLuckyBoxTicket* ticket = QmUIMode::WindowLuckyboxTicket();
    ASSERT_TRUE(ticket && Shown(W::Popup_Luckybox_Purchase));
    EXPECT_EQ(Shows(ticket, "Btn_Buy_1/Label"), "Draw 1");
    EXPECT_EQ(Shows(ticket, "Btn_Buy_1/Price/Label"), "1");
    EXPECT_EQ(Shows(ticket, "Btn_Buy_10/Label"), c.many);
    EXPECT_EQ(Shows(ticket, "Btn_Buy_10/Price/Label"), c.manyTickets);
    // Closes the ticket window and the detail under it, so the next case opens both again with its
    // own tickets.
    CloseLuckyBoxWindows();
  }
}

TEST_F(LuckyBoxWindowsTest, TheRateWindowShowsEachGoodsShareAndZeroWhenTheRatesSumToNothing) {
  struct Case {
    int32_t box;
    std::vector<std::string> texts;
  };
  // The texts are in sort order: 30, 60 and 10 out of a sum of 100. Both goods of box 43 are rated
  // 0, so the sum is 0 and there is nothing to divide by: each row then says 0%.
  for (const Case& c : {Case{41, {"30%", "60%", "10%"}}, Case{43, {"0%", "0%"}}}) {
    SCOPED_TRACE(c.box);
    QmUIWindowLuckyBoxRate* rate = QmUIMode::WindowLuckyBoxRate();
    ASSERT_NE(rate, nullptr) << rt::TemplateData::LastError();
    rate->ShowLuckyBoxRate(Box(c.box));
    RunBatches();
    ASSERT_TRUE(Shown(W::LuckyBox_Popup_Rate));
    std::vector<std::string> texts;
    // Only rows that are drawn and have a rate label give a text, so a row that failed to draw
    // makes the list too short.
    for (const QmUILayoutItem* item : rate->ShopItemLayout->GetLayoutItems())
      if (auto* row = item->GetDrawItem<QmUILayoutLuckyBoxRateSlot>(); row && row->m_labelRate)
        texts.push_back(row->m_labelRate->text());
    EXPECT_EQ(texts, c.texts);
    QmUIWindow::CloseWindow(rate);
    RunBatches();
  }
  QmUIWindowLuckyBoxRate* rate = QmUIMode::WindowLuckyBoxRate();
  // The window was closed at the end of the loop, so a null box has to leave it closed.
  rate->ShowLuckyBoxRate(nullptr);
  RunBatches();
  EXPECT_FALSE(Shown(W::LuckyBox_Popup_Rate)) << "no box, no window";
}

// Three states in turn: a new box together with a free draw, the free draw alone, and neither.
// They use a small hand-made button, and the button of the real menu template is looked at
// afterwards.
TEST_F(LuckyBoxWindowsTest, TheHudButtonsNewBadgeWinsAndTheFreeBadgeFollowsOnceTheBoxIsSeen) {
  Serve(-5);  // the free box's cool-time is over
  // Seen: every box but the free one.
  QmEtcDataResultGroup tags;
  // An entry with "False" marks a box as seen. Of the home group only box 42 has no entry, which
  // makes the count 1. Boxes 45 and 46 have none either and do not add to it.
  tags.m_datas = {{eEtcDataType::LuckyBoxTagInfo, "41", "False"}, {eEtcDataType::LuckyBoxTagInfo, "43", "False"},
                  {eEtcDataType::LuckyBoxTagInfo, "44", "False"}};
  mgr->SetNewTagInfo(&tags);
  ASSERT_EQ(mgr->NewTagCount(), 1);
  ASSERT_TRUE(mgr->IsAvailableFreeLuckyBox());

  rt::GameObject* button = rt::GameObject::Create("Btn_LuckyBox");
  rt::GameObject* newBadge = rt::GameObject::Create("New");
  rt::GameObject* freeBadge = rt::GameObject::Create("Free");
  newBadge->GetTransform()->SetParent(button->GetTransform());
  freeBadge->GetTransform()->SetParent(button->GetTransform());
  // The button is inactive while its control is added, so both badge references are set before the
  // control starts to work.
  button->SetActive(false);
  auto* ctrl = button->AddComponent<QmLuckyBoxBtnCtrl>();
  ctrl->m_NewRootObj = newBadge;
  ctrl->m_FreeRootObj = freeBadge;
  button->SetActive(true);
  h.Step();
  // Both reasons for a badge hold at this point, so this checks which one is given the place.
  EXPECT_TRUE(newBadge->ActiveSelf());
  EXPECT_FALSE(freeBadge->ActiveSelf()) << "the new badge wins";

  // With box 42 seen as well the count of new boxes is 0, and the free badge may show.
  tags.m_datas.push_back({eEtcDataType::LuckyBoxTagInfo, "42", "False"});
  mgr->SetNewTagInfo(&tags);
  h.Step();
  EXPECT_FALSE(newBadge->ActiveSelf());
  EXPECT_TRUE(freeBadge->ActiveSelf()) << "the free draw shows once nothing is new";

  Serve(600);  // a draw used: the next free one is 10 minutes away
  h.Step();
  EXPECT_FALSE(freeBadge->ActiveSelf());

  // The home menu carries the button with both badges.
  QmUIWindow* menu = Mgr()->GetWindow(W::Room_Hud_Menu);
  ASSERT_NE(menu, nullptr) << rt::TemplateData::LastError();
  rt::GameObject* hud = menu->GetGameObject()->FindChild("Btn_LuckyBox");
  ASSERT_NE(hud, nullptr);
  auto* hudCtrl = hud->GetComponent<QmLuckyBoxBtnCtrl>();
  ASSERT_NE(hudCtrl, nullptr);
  EXPECT_NE(hudCtrl->m_NewRootObj.Get(), nullptr);
  EXPECT_NE(hudCtrl->m_FreeRootObj.Get(), nullptr);

  // The group is set to another value first. Otherwise the fixture's home group would make the
  // check below pass even if the button set nothing.
  CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = 0;
  ctrl->OnShowLuckyBox();
  RunBatches();
  EXPECT_EQ(CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup, QmLuckyBoxMgr::LuckyBoxGroup_Dovrel);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::LuckyBox_Main);
  EXPECT_TRUE(Shown(W::LuckyBox_MainList));
}

TEST_F(LuckyBoxWindowsTest, TheExchangeListPricesGoodsByGradeAndConfirmsOnlyWhatThePointsReach) {
  const auto box = Box(41);
  // The prices are indexed by grade: 5 for goods 201 of grade 0, 50 for 203 of grade 1 and 500 for
  // 202 of grade 2.
  box->mPointValues = {5, 50, 500};
  ClientData::MyUser()->Profile->SetMPoint(1060);
  QmUIWindowLuckyBoxInfo* info = OpenInfo(41);
  ASSERT_NE(info, nullptr);
  info->OnButton_UseMPoint();
  RunBatches();
  QmUIWindowLuckyBoxMPointInfo* list = QmUIMode::WindowLuckyBoxMPointInfo();
  ASSERT_NE(list, nullptr) << rt::TemplateData::LastError();
  ASSERT_TRUE(Shown(W::LuckyBox_MPoint));
  EXPECT_EQ(list->luckyBoxData(), box);
  EXPECT_EQ(list->m_luckyBoxNameLabel->text(), "Gold box");
  EXPECT_EQ(list->m_userMPointLabel->text(), "1,060");

  std::vector<int32_t> order;
  QmUILayoutDrawItem* superRare = nullptr;
  QmUILayoutDrawItem* rare = nullptr;
  // Collects the order of the goods and keeps the drawn rows of two of them. A row that is not
  // drawn leaves its pointer null, and the ASSERT after the loop stops the test before it is used.
  for (const QmUILayoutItem* item : list->m_itemScrollView->GetLayoutItems()) {
    auto data = item->GetDrawData<QmUILayoutLuckyBoxMPointItemSlot::ItemSlotData>();
    if (!data) continue;
    order.push_back(data->m_dbcLBGoods->LBRewardId());
    if (order.back() == 202) superRare = item->GetDrawItem();
    if (order.back() == 203) rare = item->GetDrawItem();
  }
  EXPECT_EQ(order, (std::vector<int32_t>{202, 203, 201}));
  ASSERT_TRUE(superRare && rare);

  // The points held and each row's price carry the M-point icon.
  for (rt::GameObject* go : {Child(list, "MyPointsIcon"), superRare->GetGameObject()->FindChild("Prize/Value/Icon")}) {
    ASSERT_TRUE(go && go->ActiveInHierarchy());
    auto* icon = go->GetComponent<rt::ui::UISprite>();
    ASSERT_TRUE(icon && icon->atlas());
    // The expected name comes from the price table's M-point row, so the check follows the table
    // if the icon there is renamed.
    EXPECT_EQ(icon->spriteName(), Quenmar::GameData::DBC_PriceType::GetData(Ref_PriceType::MPOINT, false)->SmallIcon());
    EXPECT_NE(icon->atlas()->GetSprite(icon->spriteName()), nullptr);
  }
  EXPECT_EQ(Shows(list, "MyPointsCaption"), "My M-points");

  // 60 points lie between the two prices, 50 and 500. They are lowered after the list opened, so
  // the tap has to read the points held now and not those at the opening.
  ClientData::MyUser()->Profile->SetMPoint(60);
  list->OnExchangeRow(superRare);  // 500 points
  RunBatches();
  EXPECT_FALSE(Shown(W::LuckyBox_popup_Change)) << "short of points: a notice only";
  list->OnExchangeRow(rare);  // 50 points
  RunBatches();
  QmUIWindowLuckyBoxMPointChange* change = QmUIMode::WindowLuckyBoxMPointChange();
  ASSERT_NE(change, nullptr) << rt::TemplateData::LastError();
  ASSERT_TRUE(Shown(W::LuckyBox_popup_Change));
  EXPECT_EQ(change->m_MPoint, 50);
  EXPECT_EQ(change->m_itemNameLabel->text(), "Rug");
  EXPECT_TRUE(change->m_eff_RareObject->ActiveSelf());
  EXPECT_FALSE(change->m_eff_SRareObject->ActiveSelf());

  // The points are checked once more when the button is pressed: 49 is one short of the price of
  // 50, and 50 is just enough.
  ClientData::MyUser()->Profile->SetMPoint(49);
  change->OnButton_Change();
  EXPECT_FALSE(mgr->IsUseMPoint()) << "the points fell short: the button does nothing";
  ClientData::MyUser()->Profile->SetMPoint(50);
  change->OnButton_Change();
  EXPECT_TRUE(mgr->IsUseMPoint());
  // The confirmation is given a goods and a price, and the box of the exchange has to be the one
  // the list was opened with.
  EXPECT_EQ(mgr->selectedData(), box) << "the exchange names the list's box";
}

TEST_F(LuckyBoxWindowsTest, TheExchangeConfirmationShowsAnAmountBadgeOnlyForMoreThanOne) {
  QmUIWindowLuckyBoxMPointChange* change = QmUIMode::WindowLuckyBoxMPointChange();
  ASSERT_NE(change, nullptr) << rt::TemplateData::LastError();
  struct Refused {
    const char* name;
    int32_t goods;
    int32_t points;
  };
  // Each case lacks one thing: a price above zero, an item row for the goods (209 names item 77),
  // or the goods itself, where id 0 is passed on as null.
  for (const Refused& c : {Refused{"no price", 208, 0}, Refused{"no item row", 209, 10}, Refused{"no goods", 0, 10}}) {
    SCOPED_TRACE(c.name);
    change->ShowMPointChange(c.goods ? Quenmar::GameData::DBC_LBGoods::GetData(c.goods, false) : nullptr, c.points);
    RunBatches();
    EXPECT_FALSE(Shown(W::LuckyBox_popup_Change));
  }
  // Goods 208 is worth 3 and is of grade 2, so the amount badge and the super rare effect are both
  // on.
  change->ShowMPointChange(Quenmar::GameData::DBC_LBGoods::GetData(208, false), 1200);
  RunBatches();
  ASSERT_TRUE(Shown(W::LuckyBox_popup_Change));
  EXPECT_EQ(change->m_userMPointLabel->text(), "1,200");
  EXPECT_TRUE(change->m_eff_SRareObject->ActiveSelf());
  EXPECT_FALSE(change->m_eff_RareObject->ActiveSelf());
  EXPECT_TRUE(change->m_badgeAmountAlign->GetGameObject()->ActiveSelf()) << "three lamps";
  EXPECT_FALSE(change->m_badgePriceAlign->GetGameObject()->ActiveSelf());
  EXPECT_EQ(change->m_amountLabel->text(), "3");

  // The window is used again without closing it in between. Goods 206 is worth 1 and is of grade
  // 0, so the badge and the effect left on by the last opening have to be switched off.
  change->ShowMPointChange(Quenmar::GameData::DBC_LBGoods::GetData(206, false), 5);
  RunBatches();
  EXPECT_FALSE(change->m_badgeAmountAlign->GetGameObject()->ActiveSelf()) << "a goods worth 1 shows no amount";
  EXPECT_FALSE(change->m_eff_SRareObject->ActiveSelf());
  EXPECT_FALSE(change->m_eff_RareObject->ActiveSelf());
}

// The confirmation pictures the goods it exchanges, on the plate above its name, and the picture
// follows the goods of each opening.
TEST_F(LuckyBoxWindowsTest, TheExchangeConfirmationPicturesTheGoods) {
  // Replaces only the atlas lookup and answers with the same atlas for every atlas type. The kit
  // owns the atlas, so the plain pointer it hands out is good for as long as the kit lives.
  struct IconKit : QmNoUtilWidgetKit {
    std::shared_ptr<rt::ui::UIAtlas> atlas = [] {
      auto a = rt::ui::UIAtlas::Create("icons");
      a->SetSpriteList({{"icon_lamp", 0, 0, 8, 8}, {"icon_rug", 0, 8, 8, 8}});
      return a;
    }();
    rt::ui::UIAtlas* FindAtlas(Quenmar::GameData::Type_AtlasType) const override { return atlas.get(); }
  };
  // The kit has to be installed before the window asks for the goods' picture.
  UtilWidgetKitSeam().Install(std::make_shared<IconKit>());
  QmUIWindowLuckyBoxMPointChange* change = QmUIMode::WindowLuckyBoxMPointChange();
  ASSERT_NE(change, nullptr) << rt::TemplateData::LastError();
  struct Case {
    int32_t goods;
    const char* icon;
  };
  // The second goods is shown while the window is still open with the first, so the picture must
  // change and not just be set once.
  for (const Case& c : {Case{206, "icon_lamp"}, Case{203, "icon_rug"}}) {
    SCOPED_TRACE(c.icon);
    change->ShowMPointChange(Quenmar::GameData::DBC_LBGoods::GetData(c.goods, false), 10);
    RunBatches();
    ASSERT_TRUE(Shown(W::LuckyBox_popup_Change));
    ASSERT_NE(change->m_itemIcon.Get(), nullptr) << "the window has a place for the picture";
    rt::ui::UISprite* icon = change->m_itemIcon->Icon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(icon->spriteName(), c.icon);
    EXPECT_GT(icon->width(), 0);
    // Above the goods' name, inside the frame.
    const rt::ui::UIBounds frame = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(Child(change, "Frame")->GetTransform());
    const rt::Vector3 at = icon->GetTransform()->Position();
    EXPECT_GT(at.y, change->m_itemNameLabel->GetTransform()->Position().y);
    EXPECT_LT(at.y, frame.max.y);
    EXPECT_GT(at.x, frame.min.x);
    EXPECT_LT(at.x, frame.max.x);
  }
}

// Each lucky-box popup keeps the window it opens over from the finger: a tap on a button of that
// window, at a point of it outside the popup, leaves the window as it was; once the popup is
// closed the same tap takes.
TEST_F(LuckyBoxWindowsTest, EveryLuckyBoxPopupKeepsATapOffTheWindowBehindIt) {
  // One ticket would start a draw straight away, so at least two are needed for the ticket window
  // to open.
  Own(9, 3);  // tickets for three draws: the ticket button opens its window
  Box(45)->mPointValues = {5, 50, 500};
  // The goods of box 45 are of grades 0 and 1 and cost 5 and 50, so 1000 points reach whichever
  // row is chosen first.
  ClientData::MyUser()->Profile->SetMPoint(1000);
  auto detail = [&] { return OpenInfo(45); };
  // Opens the detail first and then the exchange list from its button, so the window behind is
  // really there. If the detail is missing nothing is pressed, and the result shows it.
  auto exchangeList = [&]() -> QmUIWindow* {
    if (QmUIWindowLuckyBoxInfo* info = detail()) info->OnButton_UseMPoint();
    RunBatches();
    return QmUIMode::WindowLuckyBoxMPointInfo();
  };

  // Each case gives the popup's name and type, how it is opened, a button of the window behind and
  // a check that this window is as it was. The check must turn false once the button takes its
  // tap: the close buttons hide their window and the M-point button opens the exchange list.
  const windows_test::PopupOverWindow cases[] = {
      {"the rates over the detail", W::LuckyBox_Popup_Rate,
       [&]() -> QmUIWindow* {
         if (QmUIWindowLuckyBoxInfo* info = detail()) info->OnButton_LBRateInfo();
         return QmUIMode::WindowLuckyBoxRate();
       },
       [&] { return Child(QmUIMode::WindowLuckyBoxInfo(), "Btn_MPoint_Offer/Btn_MPoint"); },
       [&] { return !Shown(W::LuckyBox_MPoint); }},
      {"the exchange list over the detail", W::LuckyBox_MPoint, exchangeList,
       [&] { return Child(QmUIMode::WindowLuckyBoxInfo(), "Btn_Close"); },
       [&] { return Shown(W::LuckyBox_Popup_Info); }},
      {"the exchange confirmation over the exchange list", W::LuckyBox_popup_Change,
       [&]() -> QmUIWindow* {
         // The cast holds because exchangeList returns the exchange list's own window type, and
         // null stays null and is caught below.
         auto* list = static_cast<QmUIWindowLuckyBoxMPointInfo*>(exchangeList());
         if (!list) return nullptr;
         // Takes the first row that has goods data and is drawn, since other items of the scroll
         // view have nothing to exchange. One confirmation is enough, so the loop ends there.
         for (const QmUILayoutItem* item : list->m_itemScrollView->GetLayoutItems())
           if (item->GetDrawData<QmUILayoutLuckyBoxMPointItemSlot::ItemSlotData>() && item->GetDrawItem()) {
             list->OnExchangeRow(item->GetDrawItem());
             break;
           }
         return QmUIMode::WindowLuckyBoxMPointChange();
       },
       [&] { return Child(QmUIMode::WindowLuckyBoxMPointInfo(), "Btn_Close"); },
       [&] { return Shown(W::LuckyBox_MPoint); }},
      // Last: its own tap starts a paid draw.
      {"the ticket draw over the detail", W::Popup_Luckybox_Purchase,
       [&]() -> QmUIWindow* {
         if (QmUIWindowLuckyBoxInfo* info = detail()) info->OnButton_Buy_Ticket();
         return QmUIMode::WindowLuckyboxTicket();
       },
       [&] { return Child(QmUIMode::WindowLuckyBoxInfo(), "BuyButtons/Btn_Buy_10"); },
       [&] { return !mgr->UseTenLuckyBox(); }},
  };
  // The hooks are, in order: a tap at a point, batches followed by a number of frames, whether a
  // window is shown, and closing all popups between the cases. The batches come before the frames
  // so that a window just asked for is there to be drawn.
  windows_test::ExpectEachPopupKeepsATapOff([] { return QmCamera::UICamera(); }, cases,
                                            {[&](float x, float y) { Tap(x, y); },
                                             [&](int frames) {
                                               RunBatches();
                                               h.Step(frames);
                                             },
                                             [&](W type) { return Shown(type); },
                                             [&] { CloseLuckyBoxWindows(); }});
}

TEST_F(LuckyBoxWindowsTest, APictureOfTheDetailOverTheListShowsOnlyTheOffersThatApply) {
  // The list is opened first so that the detail lies over it, as the player sees it.
  QmUIWindowLuckyBox* list = OpenList();
  ASSERT_NE(list, nullptr);
  QmUIWindowLuckyBoxInfo* info = OpenInfo(41);  // gold, no ticket held
  ASSERT_TRUE(info && Shown(W::LuckyBox_Popup_Info));
  windows_test::Paint(list->GetGameObject());
  windows_test::Paint(info->GetGameObject());
  // A plain background colour keeps the scene behind the windows out of the picture.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.3f, 0.5f, 0.45f, 1});
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -150, -250), 0.36f, 0.72f, 0.34f)) << "the single draw";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 150, -250), 0.85f, 0.65f, 0.2f)) << "the ten-draw";
  // This point and the next expect one and the same dark colour, the one that shows where no
  // button is drawn. A ticket or exchange offer drawn there would change it.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 260, -250), 0.16f, 0.14f, 0.22f, 10)) << "no ticket offer";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -250, 200), 0.16f, 0.14f, 0.22f, 10)) << "no exchange offer";
  windows_test::KeepPicture("QM_LUCKYBOX_DETAIL_PNG");
}

}  // namespace
}  // namespace framework_test
