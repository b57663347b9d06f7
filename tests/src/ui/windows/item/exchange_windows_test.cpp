// The exchange machine's windows: the picker's rows for the machine and for the guild donation
// office (texts, kinds, tabs kept between openings), the choice's count range on the slider, the
// confirmation closed by a pause, the working animation on real time with its locks, the result
// window's stamp, cells and collect (once), and the reward names shown for the tapped icon.

#include "build_paths.h"
#include "../item_info_fixture.h"
#include "../../../windows_pictures.h"

#include "runtime/base/file_io.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/time.h"
#include "context/hud/cd_hud_display.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/events/ui_camera.h"
#include "context/exchange/cd_exchange_item.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field/spots/qm_spot_world.h"
#include "ui/windows/guild/qm_ui_window_donation_item.h"
#include "gamedata/items/ref_item_kinds.h"
#include "network/messages/field_messages.h"
#include "network/messages/orvik_envelope.h"
#include "requests/qm_request_exchange.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/slots/economy/qm_ui_layout_exchange_slots.h"
#include "ui/windows/item/qm_ui_window_exchange_item.h"

namespace items_test {
namespace {

// Wood (1) goes into the machine only, for an apple a unit at 10 gold, with a shown rare seed
// (20) and a hidden rare gem (21); the chair (5) and the shirt (6) go to both; the plank (30)
// only to the guild.
constexpr const char* kExchangeRows =
    "INSERT INTO ExchangeItemData (ItemId, ExchangeType, ExchangePriceType, ExchangePriceValue, RewItemId,"
    " RewItemValue, RareItemId, RareItemValue, RareItemUIShow, IsTestData, IsShow) VALUES"
    " (1, 0, 0, 10, '2', '1', '20|21', '1|1', '1|0', 0, 1), (5, 2, 0, 5, '7', '50', NULL, NULL, NULL, 0, 1),"
    " (6, 2, 0, 5, '2', '3', NULL, NULL, NULL, 0, 1), (30, 1, 0, 5, '2', '1', NULL, NULL, NULL, 0, 1);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7234, 3, 0, 0, 'k', 'e', 'Exchange?', '', '', ''),"
    " (7235, 1, 0, 0, 'k', 'e', 'Some went to the mail box.', '', '', '');";

// Takes the place of the display framework and keeps the text and target of each string tooltip
// instead of drawing it. Tests compare the length of the list before and after a tap: a tap on an
// icon without a reward must leave it unchanged.
struct RecordingTooltips : QmUIDisplayNoFramework {
  std::vector<std::pair<std::string, rt::Transform*>> shown;
  void ShowStringTooltip(const std::string& text, rt::Transform* target) override { shown.emplace_back(text, target); }
};

// Tests act on the shared exchange state and on real windows made from their templates. The usual
// order is a stack or a shirt in the inventory, OpenMachine, SetItem with a candidate from Row,
// SetResult with a made-up Reply, TakeGainedMoney to start the machine, WorkAndStamp, and then the
// result window. No server takes part, so what a reply holds is entirely up to the test.
class ExchangeWindowsTest : public ItemInfoWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(framework_test::UseSampleBundleFiles());
    std::vector<std::string> sql;
    // The tables must exist before rows go into them, so the create statements of all tables come
    // first and the inserts follow.
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kExchangeRows);
    // Every table is cleared before the new image is put in use, so that rows of an earlier test
    // do not mix with these.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    // The fixture keeps its own share of the recorder, so the tests can read what the windows
    // reported to it.
    UIDisplayFrameworkSeam().Install(tooltips_);
    User().Inventory->RemainInventorySlotCount = 10;
    SetWallet(1000, 0);
  }
  void TearDown() override { framework_test::ForgetBuildInfo(); }

  CDExchangeItem& Exchange() { return *CDExchangeItem::Get(); }
  // Empties any earlier choice, begins the machine's mode and returns its window. The checks here
  // are non-fatal because gtest's fatal ones need a function returning void; a null result is
  // therefore possible, and callers assert on it before use.
  QmUIWindowExchangeItem* OpenMachine() {
    Exchange().SetEmpty();
    EXPECT_TRUE(QmUIMode::Begin(eQmUIMode::ExchangeMachine, QmUIMode::useWindowTask));
    Settle();
    QmUIWindowExchangeItem* w = QmUIWindowExchangeItem::Existing();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::ExchangeMachine_Main));
    return w;
  }
  QmUIWindowExchangeItemSelect* Picker() { return QmUIMode::WindowExchangeItemSelect(); }
  // The item ids of the picker's drawn rows, in order.
  std::vector<int32_t> PickerRows() {
    std::vector<int32_t> ids;
    QmUIWindowExchangeItemSelect* p = Picker();
    if (!p || !p->IsShowWindow()) return ids;
    for (const auto& item : p->m_items)
      if (auto data = item ? item->GetDrawData<QmUILayoutExchangeItemSlot::ItemSlotData>() : nullptr)
        ids.push_back(data->m_ExchangeData.m_itemId);
    return ids;
  }
  // Calls the handler of the active row showing the item, as a tap would. It returns right after
  // the tap, because choosing an item closes the picker whose rows are being walked. FAIL leaves
  // this helper only; the calling test goes on.
  void TapRow(int32_t itemId) {
    QmUIWindowExchangeItemSelect* p = Picker();
    ASSERT_NE(p, nullptr);
    for (QmUILayoutExchangeItemSlot* row : p->GetGameObject()->GetComponentsInChildren<QmUILayoutExchangeItemSlot>(false))
      if (row->m_data && row->m_data->m_itemId == itemId) {
        row->OnButton_SelectExchangeItem();
        Settle();
        return;
      }
    FAIL() << "no row for item " << itemId;
  }
  // Looks a candidate up in the machine's own list over all item kinds, so an item the machine
  // does not take cannot be chosen by mistake. Stacks are found with key 0, dress-room pieces with
  // their own key: Row(1) is the wood, Row(6, 900) the shirt stored under 900.
  QmExchangeData Row(int32_t itemId, int64_t uniqueKey = 0) {
    for (const QmExchangeData& row :
         Exchange().CaculateInventoryExchangeItemList(Ref_ItemType::Max, eQmExchangeWindow::ExchangeMachine))
      if (row.m_itemId == itemId && row.m_UniqueKey == uniqueKey) return row;
    // Records the failure without leaving the test, since a function with a return value cannot
    // use a fatal check; the caller gets an empty record.
    ADD_FAILURE() << "no candidate " << itemId;
    return {};
  }
  // Adds a single piece of item 6. Unlike a stack it is told apart by its key, which has to be
  // passed to Row as well.
  void Shirt(int64_t key) {
    UserDressroomItem piece;
    piece.id = key;
    piece.itemId = 6;
    User().Inventory->AddCDInventoryUniqItem(piece);
  }
  // A reply of the machine: the pieces given per item id, and which of them came out as rare.
  std::shared_ptr<ExchangeItemRes> Reply(std::map<int32_t, int32_t> rewards, std::map<int32_t, int32_t> rare,
                                         bool mail) {
    auto res = std::make_shared<ExchangeItemRes>();
    res->rewardItems = std::make_shared<ItemEntry>();
    // The map is optional in the message and has to be created before it is written through; the
    // rare one below gets the same treatment, so a reply without rare pieces carries an empty map
    // rather than none.
    res->rewardItems->itemEntryMap.emplace();
    for (auto [id, n] : rewards) (*res->rewardItems->itemEntryMap)[id] = n;
    res->rareRewardItems = std::make_shared<ItemEntry>();
    res->rareRewardItems->itemEntryMap.emplace();
    for (auto [id, n] : rare) (*res->rareRewardItems->itemEntryMap)[id] = n;
    res->senedMail = mail;
    return res;
  }
  // The machine works for its whole time and the result window's stamp settles.
  void WorkAndStamp(QmUIWindowExchangeItem* w) {
    // The limit keeps a machine that does not stop from hanging the test. Sixty steps are about
    // one second and the work takes two, so some 120 steps are enough and 200 leave room.
    for (int i = 0; i < 200 && w->IsWorking(); ++i) h.Step();
    Settle();
  }
  QmUIWindowExchangeResult* Result() { return QmUIMode::WindowExchangeResult(); }

  // Made with the fixture object itself, so it already exists when SetUp installs it.
  std::shared_ptr<RecordingTooltips> tooltips_ = std::make_shared<RecordingTooltips>();
};

TEST_F(ExchangeWindowsTest, ThePickerListsWhatEachWindowTakesAndKeepsItsTab) {
  Stack(1, 3);
  Stack(5, 1);
  Stack(30, 2);
  Shirt(900);
  QmUIWindowExchangeItem* w = OpenMachine();
  ASSERT_NE(w, nullptr);
  w->OnButton_SelectItem();
  Settle();
  QmUIWindowExchangeItemSelect* p = Picker();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->IsShowWindow());
  EXPECT_TRUE(p->m_ExchangeTitle->ActiveSelf());
  EXPECT_TRUE(p->m_ExchangeMessage->ActiveSelf());
  EXPECT_FALSE(p->m_DonationTitle->ActiveSelf());
  EXPECT_FALSE(p->m_DonationMessage->ActiveSelf());
  // Sorted by the items' sort index; the guild-only plank is not offered.
  std::vector<int32_t> rows = PickerRows();
  // Only the set of offered items matters here, so the ids are put in ascending order before
  // comparing.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<int32_t>{1, 5, 6}));

  p->UpdateTab(Ref_ItemType::PLACEITEM);
  EXPECT_EQ(PickerRows(), std::vector<int32_t>{5});
  p->UpdateTab(Ref_ItemType::MATERIALITEM);
  EXPECT_EQ(PickerRows().size(), 3u) << "any other tab lists every item";
  // The last tab chosen for the machine; the guild part below relies on it being remembered when
  // the picker opens again.
  p->UpdateTab(Ref_ItemType::CLOTHITEM);
  EXPECT_EQ(PickerRows(), std::vector<int32_t>{6});
  p->OnButton_Close();
  Settle();

  // The guild office's opening: its own texts and rows, the clothes tab still chosen.
  p->ShowExchangeItemSelect(eQmExchangeWindow::Guild_Donation_Office);
  Settle();
  EXPECT_TRUE(p->m_DonationTitle->ActiveSelf());
  EXPECT_FALSE(p->m_ExchangeTitle->ActiveSelf());
  EXPECT_EQ(PickerRows(), std::vector<int32_t>{6});
  // Max stands for no particular kind and lists everything the guild takes.
  p->UpdateTab(Ref_ItemType::Max);
  rows = PickerRows();
  std::sort(rows.begin(), rows.end());
  // Follows ExchangeType in the rows: wood is 0 and drops out, the plank is 1, and the chair and
  // the shirt are 2 and appear in both lists.
  EXPECT_EQ(rows, (std::vector<int32_t>{5, 6, 30})) << "the machine-only wood is not offered";
  p->UpdateTab(Ref_ItemType::PLACEITEM);
  p->OnButton_Close();
  Settle();
  w->OnButton_SelectItem();
  Settle();
  EXPECT_EQ(PickerRows(), std::vector<int32_t>{5}) << "the tab chosen for the guild stays for the machine";

  // A tap chooses the item for the machine and closes the picker.
  TapRow(5);
  // The handler both stores the choice and closes the window, so the picker is checked along with
  // the exchange state.
  EXPECT_FALSE(p->IsShowWindow());
  ASSERT_TRUE(Exchange().SelectedExchangeData());
  EXPECT_EQ(Exchange().SelectedExchangeData()->m_itemId, 5);
}

TEST_F(ExchangeWindowsTest, TheSliderCoversTheCountRangeOfTheChoice) {
  Stack(1, 25);
  Stack(5, 1);
  Shirt(900);
  QmUIWindowExchangeItem* w = OpenMachine();
  ASSERT_NE(w, nullptr);
  rt::ui::UISlider* slider = w->m_CountSlider.Get();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->numberOfSteps, 0) << "nothing chosen";

  // What the slider must show for a choice. Steps equal the largest count, and the ends of the
  // slider stand for count 1 and that maximum. With a single step there is no distance to cover,
  // and the slider rests at 1.0 while the count is 1.
  struct Case {
    int32_t itemId;
    int64_t key;
    int steps;
    float value;
    int32_t max;
  };
  // 25 held allow 1..10; one held allows exactly one; a dress-room piece is always one.
  for (const Case& c : {Case{1, 0, 10, 0.0f, 10}, Case{5, 0, 1, 1.0f, 1}, Case{6, 900, 1, 1.0f, 1}}) {
    SCOPED_TRACE(c.itemId);
    // SetItem changes the shared state alone; UpdateExchangeItem brings the window's slider in
    // line with it.
    Exchange().SetItem(Row(c.itemId, c.key));
    w->UpdateExchangeItem();
    EXPECT_EQ(slider->numberOfSteps, c.steps);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
    EXPECT_EQ(Exchange().SelectedItemCount(), 1);
    EXPECT_EQ(Exchange().MaxItemCount(), c.max);
  }
  // The shirt is still chosen from the last case, so this is a change event on a slider with one
  // step.
  w->OnSlider_ValueChanged();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "a single count stays at the end";

  // Back to wood, the one choice here with a real range and with rare rewards.
  Exchange().SetItem(Row(1));
  w->UpdateExchangeItem();
  w->UpdateLayoutScroll(false);
  ASSERT_NE(w->m_RareRewards[0].Get(), nullptr);
  // The row names two rare rewards, 20 and 21, with show flags 1 and 0, so only the seed remains.
  EXPECT_EQ(Exchange().m_RareRewardList.size(), 1u) << "the hidden rare reward is not listed";
  // Moving the slider sets the count: the right end is the tenth step, hence 10. At 10 gold and
  // one apple a unit the price becomes 100 and the reward 10 apples.
  slider->SetValue(1.0f);
  EXPECT_EQ(Exchange().SelectedItemCount(), 10);
  EXPECT_EQ(Exchange().TotalPriceValue(), 100);
  ASSERT_EQ(Exchange().m_RewardList.size(), 1u);
  EXPECT_EQ(Exchange().m_RewardList[0]->RewardValue(), 10);
  w->OnSlider_Increase();
  EXPECT_EQ(Exchange().SelectedItemCount(), 10) << "the plus button at the top stays there";
  w->OnSlider_Decrease();
  EXPECT_EQ(Exchange().SelectedItemCount(), 9);
  // From 9, eight presses reach 1; the other four must not take the count below it.
  for (int i = 0; i < 12; ++i) w->OnSlider_Decrease();
  EXPECT_EQ(Exchange().SelectedItemCount(), 1);
  EXPECT_EQ(w->m_items.size(), 1u) << "one reward row";

  // The rare icon's tap names the reward at that icon.
  QmUIItemIcon* rare = w->m_RareRewards[0].Get();
  // The tap goes through the listener on the icon's own object, which also proves that the window
  // attached its handler there.
  rt::ui::UIEventListener* listener = rare->GetGameObject()->GetComponent<rt::ui::UIEventListener>();
  ASSERT_NE(listener, nullptr);
  ASSERT_TRUE(listener->onClick);
  listener->onClick(rare->GetGameObject());
  ASSERT_EQ(tooltips_->shown.size(), 1u);
  EXPECT_EQ(tooltips_->shown[0].first, "seed");
  // The second icon exists in the template but has no reward behind it, as the gem is hidden. The
  // handler must find that out and stay silent instead of reading past the list.
  w->OnButton_RareReward(w->m_RareRewards[1]->GetGameObject());
  EXPECT_EQ(tooltips_->shown.size(), 1u) << "an icon without a reward names nothing";
}

TEST_F(ExchangeWindowsTest, TheQuestionClosesAtAPauseAndItsYesQueuesTheExchange) {
  Stack(1, 25);
  QmUIWindowExchangeItem* w = OpenMachine();
  ASSERT_NE(w, nullptr);
  w->OnButton_ExchangeItem();
  h.Step(2);
  EXPECT_TRUE(Boxes().empty()) << "nothing chosen, nothing asked";

  Exchange().SetItem(Row(1));
  w->UpdateExchangeItem();
  w->OnButton_ExchangeItem();
  h.Step(2);
  ASSERT_EQ(Boxes(), std::vector<std::string>{"Exchange?"});
  // Pressed again while the question is open, the button must not stack a second one.
  w->OnButton_ExchangeItem();
  h.Step(2);
  EXPECT_EQ(Boxes().size(), 1u) << "one question at a time";
  // The pause must both remove the box and clear m_msgbox. The later press shows that the window
  // can ask again after it.
  h.Engine().SetApplicationPause(true);
  h.Step(30);
  h.Engine().SetApplicationPause(false);
  EXPECT_TRUE(Boxes().empty()) << "a pause closes the question";
  EXPECT_EQ(w->m_msgbox, nullptr);

  // Held before the answer is given, so that the exchange request is still in the queue when the
  // test looks for it.
  HoldRequestQueue();
  w->OnButton_ExchangeItem();
  h.Step(2);
  Answer(true);
  EXPECT_TRUE(Requested(QmRequestExchange::kRoutineName));
  EXPECT_EQ(w->m_msgbox, nullptr);
}

TEST_F(ExchangeWindowsTest, TheMachineWorksOnRealTimeThenTheResultIsCollectedOnce) {
  Stack(1, 25);
  QmUIWindowExchangeItem* w = OpenMachine();
  ASSERT_NE(w, nullptr);
  Exchange().SetItem(Row(1));
  w->UpdateExchangeItem();
  // Ten wood gave ten apples and a seed, and the seed also came out as rare: one rare entry of two.
  Exchange().SetResult(Reply({{2, 10}, {20, 1}}, {{20, 1}}, false));
  // The seed appears in both maps of the reply and is merged: 1 + 1 = 2, marked rare. It comes
  // before the apples although its id is higher and its count lower, so rare entries lead the
  // list.
  ASSERT_EQ(Exchange().m_ResultList.size(), 2u);
  EXPECT_EQ(Exchange().m_ResultList[0].m_itemId, 20);
  EXPECT_EQ(Exchange().m_ResultList[0].m_count, 2);
  EXPECT_TRUE(Exchange().m_ResultList[0].m_isRare);
  EXPECT_FALSE(Exchange().m_ResultList[1].m_isRare);

  UserMoney gained;
  Exchange().TakeGainedMoney(gained);  // the reply's end: the shown machine starts
  EXPECT_TRUE(w->IsWorking());
  // While the machine works, the back button, the input and the exchange button are all blocked.
  // Each is checked again after the work, since a lock left behind would keep the player stuck.
  EXPECT_TRUE(QmUIBackButtonHandler::BlockExecuteBackButtonHandler);
  EXPECT_TRUE(QmUiServices::IsInputLockHeld(eQmLock::_Exchange_Loading));
  EXPECT_TRUE(Exchange().IsExchangeLoading());
  EXPECT_FALSE(Exchange().EnableExchangeButton());
  const float scale = rt::Time::TimeScale();
  // With the scale at 0, scaled time stands still, so progress can only come from the unscaled
  // clock. The scale is global, so the old value is kept and put back afterwards.
  rt::Time::SetTimeScale(0);  // the machine runs on real time
  h.Step(60);
  EXPECT_TRUE(w->IsWorking()) << "one second of two";
  // Sixty steps are one second of two, hence 0.5. The tolerance of 0.05 is a tenth of a second, or
  // six steps.
  EXPECT_NEAR(w->m_LoadingProgress->value(), 0.5f, 0.05f);
  WorkAndStamp(w);
  rt::Time::SetTimeScale(scale);
  EXPECT_FALSE(w->IsWorking());
  EXPECT_FALSE(QmUIBackButtonHandler::BlockExecuteBackButtonHandler);
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::_Exchange_Loading));
  EXPECT_TRUE(Exchange().EnableExchangeButton());
  // Nobody opened the result by hand: the end of the work itself leads to this mode.
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::ExchangeMachine_Result);

  QmUIWindowExchangeResult* r = Result();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->IsShowWindow());
  EXPECT_TRUE(r->m_rare->ActiveSelf()) << "a rare reward came out";
  EXPECT_FALSE(r->m_normal->ActiveSelf());
  EXPECT_TRUE(r->IsCollectEnabled()) << "after the stamp";
  // Two cells are filled and a third is needed to see an unused one hide; fatal, because the cells
  // are indexed below.
  ASSERT_GE(r->m_results.size(), 3u);
  EXPECT_TRUE(r->m_results[0].m_RootObj->ActiveSelf());
  EXPECT_TRUE(r->m_results[0].m_effRare->ActiveSelf());
  EXPECT_TRUE(r->m_results[1].m_RootObj->ActiveSelf());
  EXPECT_FALSE(r->m_results[1].m_effRare->ActiveSelf()) << "the seed is rare, the apples are not";
  EXPECT_FALSE(r->m_results[2].m_RootObj->ActiveSelf()) << "cells beyond the entries hide";

  // The cell's listener is on its icon, and that tap names the cell's item.
  rt::GameObject* icon = r->m_results[1].m_icon->GetGameObject();
  // The icon is a different object from the cell's root, so the handler has to find the cell from
  // its icon.
  ASSERT_NE(icon, r->m_results[1].m_RootObj.Get());
  r->OnButton_RewardClick(icon);
  ASSERT_EQ(tooltips_->shown.size(), 1u);
  EXPECT_EQ(tooltips_->shown[0].first, "apple");
  r->OnButton_RewardClick(r->m_results[2].m_icon->GetGameObject());
  EXPECT_EQ(tooltips_->shown.size(), 1u) << "a cell beyond the entries names nothing";

  r->OnButton_GetReward();
  Settle();
  EXPECT_TRUE(Exchange().IsFinishResultDisplay);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::ExchangeMachine);
  ASSERT_TRUE(Exchange().SelectedExchangeData()) << "the same stack is chosen again";
  // Collecting chooses the item anew, so the count falls back to 1 whatever was exchanged before.
  EXPECT_EQ(Exchange().SelectedItemCount(), 1);
  EXPECT_TRUE(Boxes().empty()) << "nothing went to the mail box";
  // The result window object is still there after it closes, so a late second tap can reach it. It
  // must neither collect again nor change the mode.
  r->OnButton_GetReward();
  Settle();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::ExchangeMachine) << "a second collect does nothing";
}

TEST_F(ExchangeWindowsTest, MailedRewardsAreToldAndADressRoomPieceLeavesNoChoice) {
  Shirt(900);
  QmUIWindowExchangeItem* w = OpenMachine();
  ASSERT_NE(w, nullptr);
  // The key is needed here: with the default 0 this piece would not be found.
  Exchange().SetItem(Row(6, 900));
  w->UpdateExchangeItem();
  // Three apples, nothing rare, and the mail flag set: the plain stamp is expected, and the mail
  // box notice after the collect.
  Exchange().SetResult(Reply({{2, 3}}, {}, true));
  Exchange().TakeGainedMoney(UserMoney{});
  WorkAndStamp(w);
  QmUIWindowExchangeResult* r = Result();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->m_normal->ActiveSelf());
  EXPECT_FALSE(r->m_rare->ActiveSelf());
  r->OnButton_GetReward();
  Settle();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Some went to the mail box."});
  // A stack is chosen again after the collect, but a dress-room piece is gone for good, so the
  // machine must end up with no choice at all.
  EXPECT_FALSE(Exchange().SelectedExchangeData()) << "a piece is exchanged once";
  EXPECT_FALSE(Exchange().IsSelectedItem());
}

TEST_F(ExchangeWindowsTest, TheCollectFliesTheGainedGoldAndTheItemsFromTheirCells) {
  // The targets, the HUD state and the fly-out panel are set up before the machine opens, because
  // the collect sends its rewards through them.
  UIResultObjectTargetsSeam().Install(std::make_shared<QmResultObjectTargets>());
  auto hud = std::make_shared<CDHudDisplay>();
  CDHudDisplay::SetGet(hud);
  // The real template is read from the source tree. A file that cannot be read becomes empty text,
  // and the check after Compile prints its error.
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_ResultObj.template");
  std::string error;
  auto data = rt::TemplateData::Compile("UI_ResultObj.template", text ? *text : "", nullptr, &error);
  ASSERT_TRUE(data) << error;
  rt::GameObject* root = rt::GameObject::Create("FlyOutRoot");
  QmUIPanelResultObjMgr* mgr = data->Instantiate(root)->GetComponent<QmUIPanelResultObjMgr>();
  ASSERT_TRUE(mgr);
  rt::GameObject* counters = rt::GameObject::Create("Counters");
  counters->GetTransform()->SetParent(root->GetTransform(), false);
  // Items and gold have separate targets, so each kind is given its own handler; both sit on one
  // object, as the test looks at the values carried and not at where they land.
  mgr->SetTargetObject(eQmUIResultTargetKind::Item, counters->AddComponent<QmUIResultTargetHandler>(), {});
  mgr->SetTargetObject(eQmUIResultTargetKind::Gold, counters->AddComponent<QmUIResultTargetHandler>(), {});

  Stack(5, 1);
  QmUIWindowExchangeItem* w = OpenMachine();
  ASSERT_NE(w, nullptr);
  Exchange().SetItem(Row(5));
  // The chair gave a bag of coins (a gold reward worth 50 to the wallet) and three apples.
  Exchange().SetResult(Reply({{7, 1}, {2, 3}}, {}, false));
  UserMoney gained;
  // The wallet's gain arrives separately from the item entries. The bag is listed with count 1,
  // but what must fly is the 50 gold it added.
  gained.gold = 50;
  Exchange().TakeGainedMoney(gained);  // the reply's end: the shown machine starts
  WorkAndStamp(w);
  QmUIWindowExchangeResult* r = Result();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(mgr->mObjPool.GetUsedItems<QmFarmingResultExp>().empty()) << "nothing flies before the collect";
  r->OnButton_GetReward();
  RunBatches();
  h.Step(2);
  std::vector<int64_t> values;
  for (const QmFarmingResultExp* marker : mgr->mObjPool.GetUsedItems<QmFarmingResultExp>())
    values.push_back(marker->RewardValue);
  // The order in which the markers were made does not matter, so the values are sorted before
  // comparing. A 1 among them would mean that the bag itself had flown.
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<int64_t>{3, 50})) << "the apples as items, the coins as the gold they added";
  rt::GameObject::DestroyImmediate(root);
}

TEST_F(ExchangeWindowsTest, LeavingTheMachineWhileItWorksGivesBackEveryLock) {
  Stack(1, 5);
  QmUIWindowExchangeItem* w = OpenMachine();
  ASSERT_NE(w, nullptr);
  Exchange().SetItem(Row(1));
  Exchange().SetResult(Reply({{2, 1}}, {}, false));
  Exchange().TakeGainedMoney(UserMoney{});
  ASSERT_TRUE(w->IsWorking());
  // Ends the mode in the middle of the work, before the animation could release anything itself.
  // Leaving has to undo each block the start put in place, and must not go on to the result.
  QmUIMode::End(eQmUIMode::ExchangeMachine, QmUIMode::useWindowTask);
  Settle();
  EXPECT_FALSE(w->IsWorking());
  EXPECT_FALSE(QmUIBackButtonHandler::BlockExecuteBackButtonHandler);
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::_Exchange_Loading));
  EXPECT_FALSE(Exchange().IsExchangeLoading());
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::ExchangeMachine_Result);

  // A reply reaching a window that is not shown starts nothing.
  Exchange().TakeGainedMoney(UserMoney{});
  EXPECT_FALSE(w->IsWorking());
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::_Exchange_Loading));
}

TEST_F(ExchangeWindowsTest, TheMachinesSpotOpensItEmptyAndTheGuildOfficeOpensThePickerForItself) {
  Stack(1, 5);
  // A choice is made first, so that the empty state found after the touch is the work of the spot
  // and not just the starting state.
  Exchange().SetItem(Row(1));
  ASSERT_TRUE(Exchange().IsSelectedItem());
  QmSpotWorld::TouchMode("ExchangeMachine");
  EXPECT_FALSE(Exchange().IsSelectedItem());
  EXPECT_FALSE(Exchange().SelectedExchangeData());
  EXPECT_EQ(Exchange().MaxItemCount(), 0);

  // The seam holds a callable: Get() fetches it and the second pair of brackets runs it, just as
  // the guild office would open the picker.
  GuildDonationPickerSeam().Get()();
  Settle();
  QmUIWindowExchangeItemSelect* p = Picker();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->IsShowWindow());
  EXPECT_EQ(p->m_WindowType, eQmExchangeWindow::Guild_Donation_Office);
  EXPECT_TRUE(p->m_DonationTitle->ActiveSelf());
  EXPECT_TRUE(PickerRows().empty()) << "wood goes to the machine only";
}

TEST_F(ExchangeWindowsTest, APictureOfTheExchangeWindow) {
  Stack(1, 25);
  QmUIWindowExchangeItem* w = OpenMachine();
  ASSERT_NE(w, nullptr);
  Exchange().SetItem(Row(1));
  w->UpdateExchangeItem();
  w->UpdateLayoutScroll(false);
  // Ten steps have nine gaps between them, so 4/9 is the fifth position and the count becomes 1 +
  // 4 = 5, as checked at the end.
  w->m_CountSlider->SetValue(4.0f / 9.0f);
  windows_test::Paint(w->GetGameObject());
  // A plain black background keeps the field behind the window out of the sampled colours.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0, 0, 0, 1});
  // The window gets time to finish drawing before the screen is captured; the samples below are
  // taken from that one picture.
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 160, -220), 0.36f, 0.72f, 0.34f, 10)) << "the exchange button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, 230), 0.95f, 0.91f, 0.82f, 10)) << "the frame";
  EXPECT_EQ(Exchange().SelectedItemCount(), 5);
  windows_test::KeepPicture("QM_ITEM_EXCHANGE_PNG");
}

}  // namespace
}  // namespace items_test
