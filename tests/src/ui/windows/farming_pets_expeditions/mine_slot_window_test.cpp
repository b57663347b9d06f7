// The mine slot window: its levels (owned slots and the one to buy), seeds and ampoules dropped on
// its slot circles (slots fill in order, a used slot refuses a seed, an ampoule marks a producing
// slot once), a seed dragged from the seed list onto a circle queued with one batch at the end,
// slot taps (harvest, progress window only inside the production time, buying), the expansion
// answer's rebuild, and farm-status listeners that neither pile up nor outlive the window.

#include <any>
#include <cmath>

#include "farming_windows_fixture.h"
#include "context/home/cd_farm_data.h"
#include "context/home/cd_reserved_farming.h"
#include "gamedata/access/qm_string.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_time.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_request_reserved_farming.h"
#include "network/messages/field_messages.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/physics/collider_2d.h"
#include "context/extend/cd_popup_extend.h"
#include "field/camera/qm_input_manager.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_window_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_panel_mine_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_mine_multi_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_reserve_farming_progress.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "../../../windows_pictures.h"

namespace farming_windows_test {
namespace {

using Status = CDFarm::eStatus;
using Use = eQmUISubState;
using Row = QmUILayoutFarmingSlot::SlotData;

// Item 90 a mine of slot family 1 growing farms 10 and 11 (5 gold each); ampoule 60 suits farm 10.
// Family 1 levels: 1 slot, 2 slots, 3 slots (opened at user level 99); level 4 is another family.
constexpr const char* kMineTables =
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType, FarmSlotId, Name_Jpn) VALUES"
    " (90, 5, 1, 2, 2, 6, 1, 'mine');"
    "INSERT INTO FarmData (FarmId, FarmType, ItemId, GrowthTime, BuyPriceType, BuyPriceValue, PassPriceType,"
    " PassPriceValue, Name_Jpn, IsShow, IconId) VALUES (10, 6, 90, 100, 0, 5, 0, 10, 'ore', 1, 'icon_coin'),"
    " (11, 6, 90, 100, 0, 5, 0, 10, 'gem', 1, 'icon_leaf');"
    "UPDATE FarmData SET AmpouleItemId = '60' WHERE FarmId IN (10, 11);"
    "INSERT INTO OpenData (OpenDataId, OpenType) VALUES (1, 1);"
    "INSERT INTO FarmSlotData (FarmSlotIndex, FarmSlotId, SlotType, SlotOpenId, SlotOpenValue, SlotOpenPriceType,"
    " SlotOpenPriceValue, SortIndex, FarmSlotCnt) VALUES (1, 1, 0, 1, 0, '0', '50', 1, 1), (2, 1, 0, 1, 0, '0', '100', 2, 2),"
    " (3, 1, 0, 1, 99, '0', '200', 3, 3), (4, 2, 0, 1, 0, '0', '10', 1, 1);";

// Builds a mine and its queue by hand. Mine must run before Queue and Open, since both work on the
// `mine` pointer that it sets.
class MineSlotWindowTest : public FarmingWindowsTest {
 protected:
  MineSlotWindowTest() : FarmingWindowsTest(true, kMineTables) {
    rt::GameObject* go = rt::GameObject::Create("ObjectManager");
    go->AddComponent<QmInputManager>();
    RunBatches();
  }
  // Both request classes hold their queued ids statically, so each is cleared to keep one test's
  // batch out of the next.
  ~MineSlotWindowTest() override {
    QmRequestFarmingSelect::Reset();
    QmRequestReservedFarming::Reset();
  }

  // The mine at its slot level (none: no slot data).
  QmPlacementObject* Mine(int32_t level) {
    // Object id 9 ties the plot to the slot data made by SetLevel, and 90 is the mine's item in
    // kMineTables.
    mine = Plot(9, {6, 4, 0}, Status::Ready, 50, 90);  // away from the drags
    // Level 0 adds no slot data but also removes none, so data left by an earlier call with a
    // higher level stays in place.
    if (level > 0) SetLevel(level);
    return mine;
  }
  // The mine's slot data at that level.
  void SetLevel(int32_t level) {
    // The level serves as both row index and slot count, which works because rows 1 to 3 of family
    // 1 hold 1, 2 and 3 slots. It would not hold for row 4, which belongs to family 2.
    auto slots = std::make_shared<UserFarmSlotData>();
    slots->userFieldObjectId = 9;
    slots->farmSlotId = 1;
    slots->farmSlotIndex = level;
    slots->slotSize = level;
    User().Home->SetUserFarmSlotData(slots);
  }
  // A farm queued on the mine at regTime, started `startedAgo` seconds ago and ending in `endsIn`.
  std::shared_ptr<CDFarm> Queue(int32_t farmId, int64_t regTime, Status status, double startedAgo = 10,
                                double endsIn = 90) {
    // Times are offsets from the server clock, and negative arguments flip them: startedAgo = -20
    // starts the farm in 20 s, endsIn = -1 ended it a second ago. The defaults, 10 and 90, add up
    // to the 100 s growth time in the table.
    const rt::DateTime now = QmNeighbourServices::CalculateServerUtcNow();
    auto record = std::make_shared<UserFarmData>();
    record->farmingDataId = farmId;
    record->regTime = regTime;
    auto farm = std::make_shared<CDFarm>();
    farm->SetByDB(record);
    farm->StartTime = now.AddSeconds(-startedAgo);
    farm->CompleteTime = now.AddSeconds(endsIn);
    // The status is set independently of the two times, so a test can make them disagree and see
    // which one the window follows.
    farm->SetCurrentStatus(status);
    // Farms are appended in call order, not by regTime; putting the oldest first is left to the
    // code under test.
    mine->contextData()->ReservedFarmDataList.push_back(farm);
    return farm;
  }
  QmUIWindowMineMultiSlot* Open() {
    QmUIWindowMineMultiSlot* w = QmUIMode::WindowMineMultiSlot();
    // ASSERT macros cannot be used in a function that returns a value, so a failed expectation is
    // followed by an explicit null return, which the callers check.
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    w->ShowMineMultSlot(mine, true);
    // Gives the window 20 frames to finish opening before a test looks at its panels.
    h.Step(20);
    return w;
  }
  static QmUIPanelMineSlot* Panel(QmUIWindowMineMultiSlot* w, int i) { return w->m_mineSlots.at(i).Get(); }
  static rt::GameObject* Circle(QmUIWindowMineMultiSlot* w, int i) { return w->m_slotCollider2D.at(i)->GetGameObject(); }
  // Boxes are matched by their text, so the id is first turned into its string, or into its enum
  // name when the string table has no entry. Two ids with the same text would be counted together.
  int Notices(Ref_MessageBox id) const {
    const std::string text = QmString::Get(id).value_or(std::string(rt::EnumName(id)));
    int n = 0;
    for (const auto& b : presenter->boxes) n += b->Spec().text == text;
    return n;
  }
  // These rows stand in for rows of the bottom list, letting a test call CheckCollider without a
  // drag. A seed row is built from farm data, an ampoule row from item data.
  Row SeedRow(int32_t farmId) { return Row(DBC_FarmData::GetData(farmId, false), {}); }
  Row AmpouleRow(int32_t itemId) { return Row(DBC_ItemData::GetData(itemId, false), {}); }

  // Null until Mine runs, and replaced each time it runs again.
  QmPlacementObject* mine = nullptr;
};

// The window shows the owned slots plus one to buy, up to the family's three: level 1 gives 2,
// level 2 gives 3, and level 3 stays at 3 because no further level exists.
TEST_F(MineSlotWindowTest, TheLevelsShowTheOwnedSlotsAndTheNextOneToBuy) {
  struct Case {
    int32_t level;
    int32_t slotSize;
    Use layout;
    std::vector<bool> opened;  // the shown panels
  };
  for (const Case& c : {Case{1, 2, Use::MineSlot_List_Show_2, {true, false}},  // one slot shown as two
                        Case{2, 3, Use::MineSlot_List_Show_3, {true, true, false}},
                        Case{3, 3, Use::MineSlot_List_Show_3, {true, true, true}}}) {  // the last level: none to buy
    SCOPED_TRACE(c.level);
    Mine(c.level);
    QmUIWindowMineMultiSlot* w = Open();
    ASSERT_TRUE(w && w->IsShowWindow());
    EXPECT_EQ(w->slotSize(), c.slotSize);
    EXPECT_EQ(w->m_subState->LastSubStateName(), rt::EnumName(c.layout));
    for (size_t i = 0; i < c.opened.size(); ++i) {
      QmUIPanelMineSlot* p = Panel(w, static_cast<int>(i));
      EXPECT_EQ(p->cdMineSlot()->IsOpenedSlot(), c.opened[i]) << "panel " << i;
      // The slot for sale has a state of its own, MineSlot_Open, and hides its info widget; an
      // owned slot without a farm is MineSlot_Empty.
      EXPECT_EQ(p->SlotState(), c.opened[i] ? Use::MineSlot_Empty : Use::MineSlot_Open) << "panel " << i;
      EXPECT_EQ(p->m_widgetSlotInfo->ActiveSelf(), c.opened[i]);
    }
    EXPECT_TRUE(Panel(w, 1)->GetGameObject()->ActiveInHierarchy());
    // Index 3 is the fourth panel, which no level of this family uses.
    EXPECT_EQ(Panel(w, 3)->GetGameObject()->ActiveInHierarchy(), false) << "the layout hides unused panels";
    // Each case needs a closed window, so that the next Open lays the panels out for the new
    // level.
    QmUIWindow::ForceCloseWindow(w);
    h.Step(20);
  }
}

TEST_F(MineSlotWindowTest, SeedsFillTheSlotsInOrderAndAUsedSlotRefusesOne) {
  Mine(3);
  QmUIWindowMineMultiSlot* w = Open();
  ASSERT_TRUE(w);
  const Row seed = SeedRow(10);
  EXPECT_TRUE(w->CheckCollider(Circle(w, 0), &seed));
  // Pointers are compared: the panel must refer to the very table row the seed carries, not to an
  // equal one.
  EXPECT_EQ(Panel(w, 0)->dbcFarmData(), seed.FarmData);
  EXPECT_EQ(Panel(w, 0)->SlotState(), Use::MineSlot_Ready);
  EXPECT_EQ(Panel(w, 0)->cdMineSlot()->SlotIconName(), std::optional<std::string>("icon_coin"));
  // Slot 2 before slot 1: refused with one notice, however long the row stays over it.
  EXPECT_FALSE(w->CheckCollider(Circle(w, 2), &seed));
  EXPECT_FALSE(w->CheckCollider(Circle(w, 2), &seed));
  // Two refusals in a row leave one box, so a finger resting on the circle does not stack notices
  // frame after frame.
  EXPECT_EQ(Notices(Ref_MessageBox::Farm_Slot_Drag), 1);
  EXPECT_EQ(Panel(w, 2)->dbcFarmData(), nullptr);
  EXPECT_TRUE(w->CheckCollider(Circle(w, 1), &seed));
  EXPECT_EQ(Panel(w, 1)->dbcFarmData(), seed.FarmData);
  // Back over slot 0, now holding a queued seed.
  EXPECT_FALSE(w->CheckCollider(Circle(w, 0), &seed));
  EXPECT_EQ(Notices(Ref_MessageBox::Farm_Slot_Fail), 1);
  // Not a circle of the window, or no row: nothing.
  rt::GameObject* stray = rt::GameObject::Create("stray");
  EXPECT_FALSE(w->CheckCollider(stray, &seed));
  EXPECT_FALSE(w->CheckCollider(Circle(w, 2), nullptr));
  // The count is still 1, so neither the stray object nor the missing row raised a notice.
  EXPECT_EQ(Notices(Ref_MessageBox::Farm_Slot_Drag), 1);
}

TEST_F(MineSlotWindowTest, AnAmpouleMarksAProducingSlotOnlyWhileItHasNone) {
  Mine(2);
  // This farm is added first but registered at 100, while the next one has 50. The swapped order
  // shows that panels are filled by regTime rather than by position in the list.
  std::shared_ptr<CDFarm> boosted = Queue(10, 100, Status::Produce1);
  // An ampoule id already on the farm is what makes slot 1 refuse another one below.
  boosted->SetAmpouleItem_ID(60);
  std::shared_ptr<CDFarm> plain = Queue(11, 50, Status::Produce1);  // queued first: slot 0
  QmUIWindowMineMultiSlot* w = Open();
  ASSERT_TRUE(w);
  ASSERT_EQ(Panel(w, 0)->farm(), plain) << "oldest first";
  ASSERT_EQ(Panel(w, 1)->farm(), boosted);
  EXPECT_EQ(Panel(w, 0)->SlotState(), Use::MineSlot_Production);
  const Row ampoule = AmpouleRow(60);
  EXPECT_FALSE(w->CheckCollider(Circle(w, 1), &ampoule)) << "already boosted";
  EXPECT_EQ(w->useAmpouleFarm(), nullptr);
  EXPECT_TRUE(w->CheckCollider(Circle(w, 0), &ampoule));
  EXPECT_EQ(w->useAmpouleFarm(), plain);
  // CheckCollider only picks the farm out; its panel shows the ampoule once the farm is flagged
  // ready and UpdateAmpouleState has run. The test does both by hand, while the drag test further
  // down gets there by touch.
  plain->IsAmpouleReady = true;
  w->UpdateAmpouleState(plain);
  EXPECT_TRUE(Panel(w, 0)->cdMineSlot()->IsUsingAmpoule());
  EXPECT_FALSE(Panel(w, 1)->cdMineSlot()->IsUsingAmpoule());
  const Row seed = SeedRow(10);
  EXPECT_FALSE(w->CheckCollider(Circle(w, 0), &seed)) << "a producing slot takes no seed";
  EXPECT_EQ(Notices(Ref_MessageBox::Farm_Slot_Fail), 1);
  // The single box is the seed's Farm_Slot_Fail notice, so the refused ampoule added none.
  EXPECT_EQ(presenter->boxes.size(), 1u) << "the refused ampoule stays silent";
}

TEST_F(MineSlotWindowTest, SlotStatesFollowTheServerClock) {
  Mine(3);
  // The regTimes 1, 2 and 3 put the three farms on panels 0, 1 and 2 in this order.
  std::shared_ptr<CDFarm> early = Queue(10, 1, Status::Complete, 10, 30);  // marked complete 30 s early
  std::shared_ptr<CDFarm> later = Queue(10, 2, Status::Produce2, -20, 80);  // starts in 20 s
  std::shared_ptr<CDFarm> done = Queue(11, 3, Status::Complete, 100, -1);
  QmUIWindowMineMultiSlot* w = Open();
  ASSERT_TRUE(w);
  // The clock wins over the stored status: with 30 s still to go, the farm is set back from
  // Complete to Produce1.
  EXPECT_EQ(early->CurrentStatus(), Status::Produce1);
  EXPECT_EQ(Panel(w, 0)->SlotState(), Use::MineSlot_Production);
  EXPECT_EQ(Panel(w, 1)->SlotState(), Use::MineSlot_Ready) << "outside its production time";
  EXPECT_EQ(Panel(w, 2)->SlotState(), Use::MineSlot_Complete);
}

TEST_F(MineSlotWindowTest, TapsHarvestOpenTheProgressWindowInsideItsTimeAndSwitchTheListToAmpoules) {
  constexpr const char* kHarvest = "QmRequest._HarvestReserveFarming";
  Mine(3);
  // Ampoule 60 is named as the one for farms 10 and 11 in the tables, and owning two gives the
  // list a row to offer.
  Own(60, 2);
  std::shared_ptr<CDFarm> done = Queue(11, 1, Status::Complete, 100, -1);
  std::shared_ptr<CDFarm> waiting = Queue(10, 2, Status::Produce1, -30, 70);  // not started yet
  std::shared_ptr<CDFarm> growing = Queue(10, 3, Status::Produce1);
  QmUIWindowMineMultiSlot* w = Open();
  ASSERT_TRUE(w);
  QmUIWindowReserveFarmingProgress* progress = QmUIMode::WindowReserveFarmingProgress();
  QmUIWindowFarmingBottomList* list = QmUIMode::WindowFarmingBottomList();

  // The farm starts in 30 s, so the tap skips the progress window yet still switches the list from
  // seeds to ampoules.
  Panel(w, 1)->OnButton_Slot();
  h.Step(20);
  EXPECT_FALSE(progress->IsShowWindow()) << "before its start time";
  EXPECT_FALSE(list->IsShowFarmingData);
  ASSERT_FALSE(list->mFarmingSlotDatas.empty());
  EXPECT_EQ(list->mFarmingSlotDatas.front()->ItemData->ItemId(), 60) << "the list offers the farm's ampoules";

  // This farm started 10 s ago and has 90 s left, so the tap falls inside its production time.
  Panel(w, 2)->OnButton_Slot();
  h.Step(20);
  EXPECT_TRUE(progress->IsShowWindow());
  EXPECT_EQ(progress->currFarm(), growing);

  // Checked before the tap as well, so the queued request below can only come from harvesting slot
  // 0.
  EXPECT_FALSE(Queued(kHarvest));
  Panel(w, 0)->OnButton_Slot();
  EXPECT_TRUE(Queued(kHarvest)) << "the complete slot is harvested";
}

TEST_F(MineSlotWindowTest, TheSlotToBuyOpensThePopupOnlyWhenItsConditionHolds) {
  Mine(2);  // slot 2 opens at user level 99
  QmUIWindowMineMultiSlot* w = Open();
  ASSERT_TRUE(w);
  QmUIPanelMineSlot* toBuy = Panel(w, 2);
  // Row 3 of the slot table asks for user level 99, which the test's user does not meet, so the
  // button is disabled though it can still be pressed.
  ASSERT_FALSE(toBuy->cdMineSlot()->IsEnableButton());
  toBuy->OnButton_OpenSlot();
  h.Step(20);
  // ASSERT rather than EXPECT, because the next line reads the last box and there must be one.
  ASSERT_EQ(Notices(Ref_MessageBox::Farm_Slot_Open_Failed), 1);
  EXPECT_EQ(presenter->boxes.back()->Spec().inserts, std::vector<std::string>{"99"});
  EXPECT_FALSE(QmUIMode::WindowPopupExtend()->IsShowWindow());

  QmUIWindow::ForceCloseWindow(w);
  h.Step(20);
  Mine(1);  // slot 1 opens at any level
  w = Open();
  toBuy = Panel(w, 1);
  ASSERT_TRUE(toBuy->cdMineSlot()->IsEnableButton());
  toBuy->OnButton_OpenSlot();
  h.Step(20);
  EXPECT_TRUE(QmUIMode::WindowPopupExtend()->IsShowWindow()) << "the popup sells the mine's next level";
  // One slot is on sale, the step from one slot to two.
  EXPECT_EQ(CDPopupExtend::Get()->ExtendCount(), 1);
}

TEST_F(MineSlotWindowTest, ThePurchaseBuysTheFamilysNextLevel) {
  // Level 3 is the family's last: the row after it (4) belongs to another family.
  for (auto [level, expected] : std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 3}, {3, 0}, {0, 2}}) {
    // Expected values are FarmSlotIndex rows: from level 1 the next is row 2, from level 2 it is
    // row 3, and from level 3 the result is 0, meaning nothing is left to buy.
    Mine(level);
    // Mine(0) leaves the level 3 data of the previous pass on object 9, so it has to be removed
    // for the mine to count as having none.
    if (level == 0) User().Home->UserFarmSlotDataDic.Remove(9);  // no slot data: the second row
    EXPECT_EQ(QmUIWindowMineMultiSlot::FarmSlotIndexToBuy(mine), expected) << "level " << level;
  }
}

TEST_F(MineSlotWindowTest, TheExpansionAnswerRebuildsTheSlotsAndPlaysTheNewSlotsEffect) {
  Mine(1);
  QmUIWindowMineMultiSlot* w = Open();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->slotSize(), 2);
  // The server's answer is made by hand and passed straight to the handler. Its object id must be
  // 9, the mine's, and level 2 means two owned slots.
  ExpandFarmSlotSizeRes res;
  res.userFarmSlotData = std::make_shared<UserFarmSlotData>();
  res.userFarmSlotData->userFieldObjectId = 9;
  res.userFarmSlotData->farmSlotId = 1;
  res.userFarmSlotData->farmSlotIndex = 2;
  res.userFarmSlotData->slotSize = 2;
  QmRequestReservedFarming::OnResExpandFarmSlotSize_Orvik(Ref_CmdResult::SUCCESS, res);
  h.Step(20);
  // Two owned slots and the one for sale at level 3 make three, up from 1 + 1 = 2.
  EXPECT_EQ(w->slotSize(), 3);
  EXPECT_TRUE(Panel(w, 1)->cdMineSlot()->IsOpenedSlot()) << "the bought slot";
  EXPECT_FALSE(Panel(w, 2)->cdMineSlot()->IsOpenedSlot()) << "the next to buy";
  EXPECT_TRUE(QmUIMode::WindowFarmingBottomList()->IsShowFarmingData) << "the seeds are offered again";
}

// The reserved-farming context's news reach the window while it shows; hidden, none.
TEST_F(MineSlotWindowTest, TheWindowFollowsTheReservedFarmingContextOnlyWhileShown) {
  Mine(1);
  QmUIWindowMineMultiSlot* w = Open();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->slotSize(), 2);
  CDReservedFarming* farming = CDReservedFarming::Get();
  // Changing the stored level does not by itself reach the window; the two context calls that
  // follow carry the news.
  SetLevel(2);
  farming->FarmsChanged();
  farming->SlotOpened(1);
  EXPECT_EQ(w->slotSize(), 3) << "the bought slot's levels again";
  EXPECT_TRUE(QmUIMode::WindowFarmingBottomList()->IsShowFarmingData) << "the seeds are offered again";

  QmUIWindow::ForceCloseWindow(w);
  h.Step(20);
  ASSERT_FALSE(w->IsShowWindow());
  // Level 1 would give a size of 2 if the window still listened, so the 3 expected below shows
  // that it does not.
  SetLevel(1);
  farming->FarmsChanged();
  farming->SlotOpened(0);
  EXPECT_EQ(w->slotSize(), 3) << "a hidden window hears nothing";
}

TEST_F(MineSlotWindowTest, FarmStatusListenersDoNotPileUpAndEndWithTheWindow) {
  Mine(3);
  std::shared_ptr<CDFarm> a = Queue(10, 1, Status::Produce1);
  std::shared_ptr<CDFarm> b = Queue(10, 2, Status::Produce1);
  QmUIWindowMineMultiSlot* w = Open();
  ASSERT_TRUE(w);
  // Each rebuild visits both farms again. If it added listeners without dropping the old ones, the
  // count would grow with every pass instead of staying at one per farm.
  for (int i = 0; i < 5; ++i) w->UpdateSlot(true);
  EXPECT_EQ(w->ListenedFarmCount(), 2u);
  // A farm completing while the window shows re-applies its panel.
  a->CompleteTime = QmNeighbourServices::CalculateServerUtcNow().AddSeconds(-1);
  // The end time is moved into the past first, because a Complete farm with time left is put back
  // into production, as SlotStatesFollowTheServerClock shows.
  a->SetCurrentStatus(Status::Complete);
  EXPECT_EQ(Panel(w, 0)->SlotState(), Use::MineSlot_Complete);
  QmUIWindow::ForceCloseWindow(w);
  h.Step(20);
  EXPECT_EQ(w->ListenedFarmCount(), 0u);
  // Farm b gets the same past end time, so only the missing listener can explain why its panel
  // still shows production.
  b->CompleteTime = a->CompleteTime;
  b->SetCurrentStatus(Status::Complete);
  EXPECT_EQ(Panel(w, 1)->SlotState(), Use::MineSlot_Production) << "a hidden window hears nothing";
}

TEST_F(MineSlotWindowTest, PictureOfAMineWithAProducingSlotAndOneToBuy) {
  Mine(2);
  Queue(10, 1, Status::Produce1);
  Queue(11, 2, Status::Complete, 100, -1);
  QmUIWindowMineMultiSlot* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  // Ten more frames let the picture settle before the screen is captured.
  h.Step(10);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // One sampled point stands for the whole button, so moving or recolouring it in the layout means
  // updating these numbers.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -32, 8), 0.95f, 0.7f, 0.25f, 12)) << "the open button of slot 2";
  windows_test::KeepPicture("QM_MINE_SLOTS_PNG");
}

// Every state caption of a slot ("Done!", "Producing", ...) prints whole on one line inside the
// slot's frame, clear of its border and below the product's picture: they once sat on the
// frame's lower edge, its border through the text.
TEST_F(MineSlotWindowTest, EachSlotCaptionShowsWholeInsideItsFrameBelowThePicture) {
  // Three owned slots with two farms give one complete, one producing and one empty slot.
  Mine(3);
  Queue(11, 1, Status::Complete, 100, -1);
  Queue(10, 2, Status::Produce1);
  QmUIWindowMineMultiSlot* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  constexpr float kBorder = 4;  // the sliced frame's edge
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    QmUIPanelMineSlot* slot = Panel(w, i);
    rt::Transform* at = slot->GetTransform();
    auto* frame = slot->GetGameObject()->GetComponent<rt::ui::UIWidget>();
    rt::GameObject* icon = slot->GetGameObject()->FindChild("SlotInfo/Icon");
    ASSERT_TRUE(frame && icon);
    // Limits are in the slot's own space with the origin at the frame's middle: a frame 100 high
    // has its lower limit at -50 + 4 = -46, and one 200 wide leaves 96 to either side.
    const float frameBottom = -frame->height() / 2.0f + kBorder;
    const float frameHalfWidth = frame->width() / 2.0f - kBorder;
    // The picture's centre is brought into the slot's space, and half its height is taken off to
    // reach its lower edge.
    const float iconBottom = at->InverseTransformPoint(icon->GetTransform()->Position()).y -
                             icon->GetComponent<rt::ui::UIWidget>()->height() / 2.0f;
    // All four captions are measured in every slot whatever its state, so a badly placed one is
    // found even where the slot would not display it.
    for (const char* name : {"Ready", "Production", "Complete", "Empty"}) {
      SCOPED_TRACE(name);
      rt::GameObject* caption = slot->GetGameObject()->FindChild(name);
      ASSERT_NE(caption, nullptr);
      auto* label = caption->GetComponent<rt::ui::UILabel>();
      ASSERT_NE(label, nullptr);
      // Marked as changed so that the printed size is worked out from the present text and font.
      label->MarkAsChanged();
      const rt::Vector2 printed = label->printedSize();
      const rt::Vector3 middle = at->InverseTransformPoint(caption->GetTransform()->Position());
      EXPECT_EQ(label->lineCount(), 1);
      EXPECT_EQ(label->finalFontSize(), label->fontSize()) << "not shrunk";
      EXPECT_GE(middle.y - printed.y / 2, frameBottom) << "above the frame's lower border";
      // A caption off centre has less room on one side: with a limit of 96 and a centre at 10,
      // half of its printed width may be at most 86.
      EXPECT_LE(printed.x / 2, frameHalfWidth - std::abs(middle.x)) << "within the frame's sides";
      EXPECT_LE(middle.y + printed.y / 2, iconBottom) << "below the picture";
    }
  }
}

// The seed list and the mine window together, with real touches: a seed row dragged onto the
// first slot's circle queues there and the drag's end sends one reserved batch.
class MineDragTest : public MineSlotWindowTest {
 protected:
  static rt::Vector2 Virtual(rt::Vector3 world) {
    const rt::Vector3 s = QmCamera::UICamera()->WorldToScreenPoint(world);
    return {s.x - 640, s.y - 360};
  }
  // Phase 0 presses, 1 moves and 2 lifts, and the point is ignored when lifting. One short frame
  // runs after each phase, so no two of them fall into the same frame.
  void Touch(int phase, rt::Vector2 p = {}) {
    if (phase == 0) rt::InputDevice::TouchDown(0, {640 + p.x, 360 + p.y});
    if (phase == 1) rt::InputDevice::TouchMove(0, {640 + p.x, 360 + p.y});
    if (phase == 2) rt::InputDevice::TouchUp(0);
    h.Step(1, 0.02);
  }
  // Takes the list's row of `id` (a farm id for seeds, an item id for ampoules) and drags it onto
  // the circle of slot `slot`, released or not.
  void DragOntoSlot(QmUIWindowFarmingBottomList* list, QmUIWindowMineMultiSlot* w, int32_t id, int slot,
                    bool release = true) {
    // The same id is compared with both kinds of row, and the search does not stop at a match, so
    // the last matching row is taken.
    QmUILayoutFarmingSlot* row = nullptr;
    for (QmUILayoutFarmingSlot* s : list->LayoutScroll->FindDrawItems<QmUILayoutFarmingSlot>(true, false)) {
      const std::shared_ptr<Row> data = s->MySlotData();
      if (data && ((data->FarmData && data->FarmData->FarmId() == id) || (data->ItemData && data->ItemData->ItemId() == id)))
        row = s;
    }
    // A failed ASSERT in this helper ends the helper only, and the calling test goes on to its own
    // checks.
    ASSERT_NE(row, nullptr) << "no row " << id;
    const rt::Vector2 at = Virtual(row->GetTransform()->Position());
    Touch(0, at);
    Touch(1, {at.x, at.y + 30});
    Touch(1, {at.x, at.y + 60});
    // The upward moves must have turned the press into a drag by now; otherwise moving to the
    // circle would prove nothing.
    ASSERT_NE(QmUILayoutFarmingSlot::msDragSlot, nullptr);
    const rt::Vector2 circle = Virtual(Circle(w, slot)->GetTransform()->Position());
    Touch(1, circle);
    // A second move, one pixel aside, keeps the finger on the circle for another frame.
    Touch(1, {circle.x + 1, circle.y});
    // With release = false the finger stays down, so a test can look at what is queued before the
    // end of the drag sends it.
    if (release) Touch(2);
  }
};

TEST_F(MineDragTest, AnAmpouleDraggedOntoAProducingSlotMarksItAndSendsOneBatch) {
  Mine(2);
  Own(60, 2);
  // The regTime given here, 1, is the value expected in the ampoule id list below; the farm id is
  // 10.
  std::shared_ptr<CDFarm> farm = Queue(10, 1, Status::Produce1);
  QmUIWindowFarmingBottomList* list = QmUIMode::WindowFarmingBottomList();
  // Opening the list on a mine also brings up the slot window, so Open is not called here.
  list->ShowFarmSelectList(mine, false);
  RunBatches();
  h.Step(20);
  QmUIWindowMineMultiSlot* w = QmUIMode::WindowMineMultiSlot();
  ASSERT_TRUE(w->IsShowWindow());
  Panel(w, 0)->OnButton_Slot();  // the producing slot switches the list to its ampoules
  RunBatches();
  h.Step(20);
  ASSERT_FALSE(list->IsShowFarmingData);
  DragOntoSlot(list, w, 60, 0, false);
  EXPECT_TRUE(farm->IsAmpouleReady);
  EXPECT_TRUE(Panel(w, 0)->cdMineSlot()->IsUsingAmpoule());
  // Ampoules are queued by the farm's regTime, which tells apart two farms of the same kind on one
  // mine, whereas seeds are queued by farm id.
  EXPECT_EQ(QmRequestReservedFarming::m_ampouleReservedFarmingIds, std::vector<int64_t>{1}) << "the farm's registration time";
  EXPECT_FALSE(Queued("QmRequest._UseAmpouleReserveFarm")) << "sent when the drag ends";
  // Lifting the finger ends the drag, and only then is the batch queued.
  Touch(2);
  EXPECT_TRUE(Queued("QmRequest._UseAmpouleReserveFarm"));
}

TEST_F(MineDragTest, ASeedDraggedOntoAFreeSlotIsQueuedAndSentInOneBatch) {
  Mine(3);
  QmUIWindowFarmingBottomList* list = QmUIMode::WindowFarmingBottomList();
  list->ShowFarmSelectList(mine, false);
  RunBatches();
  h.Step(20);
  ASSERT_TRUE(list->IsShowWindow());
  // The list starts out on seeds; it takes a tap on a slot to switch it to ampoules.
  ASSERT_TRUE(list->IsShowFarmingData);
  QmUIWindowMineMultiSlot* w = QmUIMode::WindowMineMultiSlot();
  ASSERT_TRUE(w->IsShowWindow()) << "the list opens the mine's slots";
  ASSERT_EQ(w->placementObj(), mine);

  QmUILayoutFarmingSlot* row = nullptr;
  for (QmUILayoutFarmingSlot* s : list->LayoutScroll->FindDrawItems<QmUILayoutFarmingSlot>(true, false))
    if (s->MySlotData() && s->MySlotData()->FarmData && s->MySlotData()->FarmData->FarmId() == 10) row = s;
  // Farm 10 must be among the rows on offer, since its row is the one pressed next.
  ASSERT_NE(row, nullptr);
  const rt::Vector2 at = Virtual(row->GetTransform()->Position());
  Touch(0, at);
  Touch(1, {at.x, at.y + 30});
  Touch(1, {at.x, at.y + 60});
  ASSERT_NE(QmUILayoutFarmingSlot::msDragSlot, nullptr);
  const rt::Vector2 circle = Virtual(Circle(w, 0)->GetTransform()->Position());
  Touch(1, circle);
  Touch(1, {circle.x + 1, circle.y});
  EXPECT_EQ(Panel(w, 0)->dbcFarmData(), DBC_FarmData::GetData(10, false));
  // The queue holds the farm id, once, although two moves passed over the circle.
  EXPECT_EQ(QmRequestReservedFarming::m_reservedFarmingIds, std::vector<int32_t>{10});
  // The farm starts on the client while the finger is still down, before the request has been
  // queued.
  EXPECT_EQ(mine->contextData()->CurrentFarm()->CurrentStatus(), Status::StartByClient) << "an empty mine starts";
  Touch(2);
  EXPECT_TRUE(Queued("QmRequest._ReservedFarming_Select"));
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Farming) << "a mine keeps the mode";

  // A plot of another kind closes the mine's slots.
  QmPlacementObject* plot = Plot(1, {2, 0, 0}, Status::Ready);
  // The same list is pointed at an ordinary plot without being closed first, so it is this switch
  // that has to close the slot window.
  list->ShowFarmSelectList(plot, false);
  h.Step(20);
  EXPECT_FALSE(w->IsShowWindow());
}

}  // namespace
}  // namespace farming_windows_test
