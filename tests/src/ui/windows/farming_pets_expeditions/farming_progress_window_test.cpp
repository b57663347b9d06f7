// The progress windows over growing crops and mine slots: anchoring over the crop while the
// camera pans, closing on completion and on outside input, finishing now with and without a
// price question, the wallet check, and the tutorial's local finish.

#include <any>
#include <functional>

#include "farming_windows_fixture.h"
#include "requests/qm_tutorial_farming.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/qm_placed_object_taps.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_window_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_progress.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_reserve_farming_progress.h"

namespace farming_windows_test {
namespace {

using Status = CDFarm::eStatus;
// Request names as the request task group knows them; Queued() looks one up by this exact string.
constexpr const char* kComplete = "QmRequest._Farming_Complete";
// Text ids of the two message boxes: the price question and the refusal for a short wallet. The
// tests compare them with the ids the presenter has collected, in the order the boxes were shown.
constexpr int32_t kCashPayAsk = 7010, kNotEnoughGold = 7008;

// Stands in for the farming tutorial. DoFarmingComplete counts its calls and answers true, since
// the incremented count is above zero, which tells the caller that the tutorial has finished the
// crop itself; harvest and select answer false.
struct LocalTutorialFarming : IQmTutorialFarming {
  int completed = 0;
  bool IsStartTutorial() const override { return true; }
  bool DoFarmingHarvest(rt::Object*) override { return false; }
  bool DoFarmingSelect(rt::Object*, int32_t, int32_t) override { return false; }
  bool DoFarmingComplete(rt::Object*) override { return ++completed > 0; }
  void CheckTutorialItemFarming(int32_t) override {}
};

class FarmingProgressTest : public FarmingWindowsTest {
 protected:
  QmUIWindowFarmingProgress* Balloon() { return QmUIMode::WindowFarmingProgress(); }
  // Opens the balloon and steps 30 frames so that the opening can settle. It returns a value, so
  // gtest's ASSERT macros cannot be used here: a missing window is reported and handed back as
  // null. A window that exists but stayed closed is returned too, so callers check IsShowWindow
  // themselves.
  QmUIWindowFarmingProgress* OpenOver(QmPlacementObject* crop) {
    QmUIWindowFarmingProgress* w = Balloon();
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    w->ShowFarmInfo(crop);
    h.Step(30);
    return w;
  }
  // Works out the wanted place from the field camera as it stands at the call, so the same field
  // point can be checked again after the camera has moved. Depth is not compared.
  void ExpectOver(QmUIWindowFarmingProgress* w, rt::Vector3 field) {
    const rt::Vector3 want = OnUi(field);
    EXPECT_NEAR(w->GetTransform()->Position().x, want.x, 1e-3);
    EXPECT_NEAR(w->GetTransform()->Position().y, want.y, 1e-3);
  }
};

TEST_F(FarmingProgressTest, TheBalloonStaysOverTheCropsProgressPointWhileTheCameraPans) {
  QmPlacementObject* crop = Plot(1, {1, 1, 0}, Status::Produce1);
  // An offset from the crop, not a field point: the crop at (1, 1, 0) plus (0, 2, 0) gives the (1,
  // 3, 0) expected below.
  crop->ProgressTargetPosition = {0, 2, 0};
  QmUIWindowFarmingProgress* w = OpenOver(crop);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->IsShowWindow());
  EXPECT_TRUE(w->IsMyOwnerObject(crop));
  EXPECT_EQ(w->GetContext(), FarmOf(crop)) << "bound to the crop's farm";
  ExpectOver(w, {1, 3, 0});
  // The camera moves and zooms at once, from size 5 to 3, and a single step follows, so the
  // balloon has to find its new place within one frame.
  fieldCamera->GetTransform()->SetPosition({2, -1, -10});
  fieldCamera->SetOrthographicSize(3);
  h.Step();
  ExpectOver(w, {1, 3, 0});

  // Without a record or a farm nothing opens.
  QmUIWindow::ForceCloseWindow(w);
  h.Step(30);
  // This placement object has no context data and is not in the fixture's map of placed objects,
  // so the field world answers null for it. The window was closed first; otherwise the crop's
  // balloon would still be showing.
  rt::GameObject* bare = rt::GameObject::Create("bare");
  w->ShowFarmInfo(bare->AddComponent<QmPlacementObject>());
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());
}

TEST_F(FarmingProgressTest, ACropThatRipensClosesItsBalloonButOneOpenedRipeStays) {
  QmPlacementObject* growing = Plot(1, {0, 0, 0}, Status::Produce2);
  QmUIWindowFarmingProgress* w = OpenOver(growing);
  ASSERT_TRUE(w && w->IsShowWindow());
  // The status seen at opening is the one later changes are judged against: going from Produce2 to
  // Complete counts as ripening and closes the balloon.
  EXPECT_EQ(w->LastFarmStatus, Status::Produce2);
  FarmOf(growing)->SetCurrentStatus(Status::Complete);
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());

  QmPlacementObject* ripe = Plot(2, {0, 0, 0}, Status::Complete);
  OpenOver(ripe);
  ASSERT_TRUE(w->IsShowWindow());
  // The status is set to Complete a second time. The balloon already opened with that status, so
  // this is no ripening and it must stay.
  FarmOf(ripe)->SetCurrentStatus(Status::Complete);
  h.Step(30);
  EXPECT_TRUE(w->IsShowWindow()) << "opened on a ripe crop: no status close";
}

TEST_F(FarmingProgressTest, FinishingNowAsksThePriceAndOnlyYesQueuesTheRequest) {
  QmPlacementObject* crop = Plot(1, {0, 0, 0}, Status::Produce1, 50);
  QmUIWindowFarmingProgress* w = OpenOver(crop);
  ASSERT_TRUE(w && w->IsShowWindow());
  w->OnImmediateHarvest();
  // The whole list is compared, so a second box or an earlier stray one would fail here too.
  ASSERT_EQ(presenter->Ids(), std::vector<int32_t>{kCashPayAsk});
  // The inserts fill the question's text in order, amount first and then the currency. The name
  // comes from the PriceType row with value 0, the skip price type of farm 1.
  const std::vector<std::string> inserts = presenter->boxes.back()->Spec().inserts;
  ASSERT_EQ(inserts.size(), 2u);
  EXPECT_EQ(inserts[0], "5") << "10 gold for 100 s, 50 s left";
  EXPECT_EQ(inserts[1], "Gold");
  EXPECT_EQ(w->MsgBox_CasyPayAsk, presenter->boxes.back());
  // A refusal must also clear the window's pointer to its box and leave the balloon open, so that
  // the button can ask again below.
  presenter->boxes.back()->Close(QmMsgBoxAnswer::No);
  EXPECT_EQ(w->MsgBox_CasyPayAsk, nullptr);
  EXPECT_FALSE(Queued(kComplete));
  EXPECT_TRUE(w->IsShowWindow());

  // The second press shows a new box, so the answer goes to the last one kept and not to the box
  // already closed.
  w->OnImmediateHarvest();
  presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued(kComplete));
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());
}

TEST_F(FarmingProgressTest, AFreeCropFinishesWithoutAQuestionAndAShortWalletKeepsTheBalloon) {
  QmPlacementObject* free = Plot(1, {0, 0, 0}, Status::Produce1);
  // The crop still has 50 s left and would cost 5 gold; this flag alone removes the question.
  FarmOf(free)->IsPayFree = true;
  QmUIWindowFarmingProgress* w = OpenOver(free);
  ASSERT_TRUE(w && w->IsShowWindow());
  w->OnImmediateHarvest();
  EXPECT_TRUE(presenter->boxes.empty());
  EXPECT_TRUE(Queued(kComplete));
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());

  // Two gold against a price of 5. The price is asked all the same and the wallet is checked after
  // the yes, which is why the ids below list the question first and the refusal second.
  SetGold(2);
  QmPlacementObject* dear = Plot(2, {0, 0, 0}, Status::Produce1, 50);
  OpenOver(dear);
  w->OnImmediateHarvest();
  presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(presenter->Ids(), (std::vector<int32_t>{kCashPayAsk, kNotEnoughGold}));
  h.Step(30);
  EXPECT_TRUE(w->IsShowWindow()) << "the not-enough box leaves the balloon open";
}

TEST_F(FarmingProgressTest, ACropRipeningUnderAnOpenQuestionTakesTheQuestionDownAndSendsNothing) {
  QmPlacementObject* crop = Plot(1, {0, 0, 0}, Status::Produce1, 50);
  QmUIWindowFarmingProgress* w = OpenOver(crop);
  ASSERT_TRUE(w);
  w->OnImmediateHarvest();
  ASSERT_EQ(presenter->boxes.size(), 1u);
  // The crop ripens while its question is unanswered. Closing the balloon has to take the box down
  // and clear the pointer, or a later yes would pay for a crop that is already ripe.
  FarmOf(crop)->SetCurrentStatus(Status::Complete);
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_TRUE(presenter->boxes[0]->IsClosed());
  EXPECT_EQ(w->MsgBox_CasyPayAsk, nullptr);
  presenter->boxes[0]->Close(QmMsgBoxAnswer::OkYes);  // a late answer to a dismissed box
  EXPECT_FALSE(Queued(kComplete));
}

TEST_F(FarmingProgressTest, OutsideTapsAndFieldInputCloseTheBalloonUnlessTheTutorialRuns) {
  QmPlacementObject* crop = Plot(1, {0, 0, 0}, Status::Produce1);
  QmUIWindowFarmingProgress* w = OpenOver(crop);
  ASSERT_TRUE(w && w->IsShowWindow());
  // A click on the balloon's own button is no outside click; one on another widget is.
  rt::GameObject* button = w->GetGameObject()->FindChild("Btn_Immediate");
  ASSERT_NE(button, nullptr);
  // Calls the UI camera's click event directly with the clicked object, so no touch or raycast is
  // involved and the window judges by the object it is given.
  rt::ui::UICamera::onClick(button);
  h.Step(30);
  EXPECT_TRUE(w->IsShowWindow());
  rt::GameObject* elsewhere = rt::GameObject::Create("elsewhere");
  rt::ui::UICamera::onClick(elsewhere);
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());
  OpenOver(crop);
  // Installed after the balloon is open. The loop below does not open it again, because neither
  // event may close it while the tutorial runs.
  UITutorialSeam().Install(std::make_shared<RunningTutorial>());
  for (eQmInputEvent e : {eQmInputEvent::OnDown_Ground, eQmInputEvent::OnDragMove}) {
    QmInputManager::OnInputEvent()(e, std::any{});
    h.Step(30);
    EXPECT_TRUE(w->IsShowWindow()) << "the tutorial keeps it";
  }
  // Without the tutorial the same events must close the balloon, so the next loop opens it anew
  // for each one. The events carry an empty value: their kind alone is enough to close it.
  UITutorialSeam().Install(std::make_shared<QmUINoTutorial>());
  for (eQmInputEvent e : {eQmInputEvent::OnDown_Ground, eQmInputEvent::OnDown_FieldDepthChecker,
                          eQmInputEvent::OnDragMove}) {
    OpenOver(crop);
    ASSERT_TRUE(w->IsShowWindow());
    QmInputManager::OnInputEvent()(e, std::any{});
    h.Step(30);
    EXPECT_FALSE(w->IsShowWindow()) << static_cast<int>(e);
  }
  // A release on a field object is not a press: it keeps the balloon.
  OpenOver(crop);
  QmInputManager::OnInputEvent()(eQmInputEvent::OnDownUp_FieldDepthChecker, std::any{});
  h.Step(30);
  EXPECT_TRUE(w->IsShowWindow());
}

TEST_F(FarmingProgressTest, DuringTheTutorialTheCropFinishesLocally) {
  auto tutorial = std::make_shared<LocalTutorialFarming>();
  TutorialFarmingSeam().Install(tutorial);
  QmPlacementObject* crop = Plot(1, {0, 0, 0}, Status::Produce1);
  // With no price to ask, the button goes straight to finishing, where the tutorial takes the crop
  // over: its count rises to 1 and no request is queued.
  FarmOf(crop)->IsPayFree = true;
  QmUIWindowFarmingProgress* w = OpenOver(crop);
  ASSERT_TRUE(w);
  w->OnImmediateHarvest();
  EXPECT_EQ(tutorial->completed, 1);
  EXPECT_FALSE(Queued(kComplete));
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());
}

TEST_F(FarmingProgressTest, TheFieldClosesOnlyTheBalloonOfTheCropThatRipened) {
  QmPlacementObject* shown = Plot(1, {0, 0, 0}, Status::Produce1);
  QmPlacementObject* other = Plot(2, {1, 0, 0}, Status::Produce1);
  // Opened through the field's tap handling instead of the window's own ShowFarmInfo, as this test
  // is about the field's part in closing it.
  QmFarmTaps::ShowFarmingInfo(shown);
  h.Step(30);
  QmUIWindowFarmingProgress* w = Balloon();
  ASSERT_TRUE(w->IsShowWindow());
  // With Complete already recorded, the balloon sees no change when the crop ripens, as with one
  // opened on a ripe crop. A close below must therefore come from the field.
  w->LastFarmStatus = Status::Complete;  // only the field's own close may act here
  FarmOf(other)->SetCurrentStatus(Status::Complete);
  h.Step(30);
  EXPECT_TRUE(w->IsShowWindow());
  FarmOf(shown)->SetCurrentStatus(Status::Complete);
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());
}

class MineProgressTest : public FarmingWindowsTest {
 protected:
  QmUIWindowReserveFarmingProgress* Window() { return QmUIMode::WindowReserveFarmingProgress(); }
  // Builds a farm that belongs to no placed object, half grown with 50 of 100 s left. The record
  // goes in first, so the values set after it have the last word.
  std::shared_ptr<CDFarm> SlotFarm(Status status, int64_t regTime) {
    auto farm = std::make_shared<CDFarm>();
    auto record = std::make_shared<UserFarmData>();
    record->regTime = regTime;
    farm->SetByDB(record);
    farm->SetFarm_ID(1);
    farm->SetGrowthTotalSeconds(100);
    farm->SetRemainSeconds(50);
    farm->SetCurrentStatus(status);
    return farm;
  }
  // A plain object in place of the slot panel; the window needs one that is not null in order to
  // open.
  rt::Object* slot = rt::GameObject::Create("slot");
};

TEST_F(MineProgressTest, OnlyAProducingSlotOpensItWithTheAmpouleMarkOfItsFarm) {
  QmPlacementObject* mine = Plot(7, {0, 0, 0}, Status::Ready);
  QmUIWindowReserveFarmingProgress* w = Window();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->m_ampouleEffect);
  struct Case {
    Status status;
    bool ampoule, shows;
  };
  // The two cases that must not open come first, while the window has never been shown. The
  // producing ones differ in their ampoule flag, so the mark is checked both on and off.
  for (const Case& c : {Case{Status::Ready, false, false}, Case{Status::Complete, false, false},
                        Case{Status::Produce1, true, true}, Case{Status::Produce2, false, true}}) {
    std::shared_ptr<CDFarm> farm = SlotFarm(c.status, 11);
    farm->SetIsAmpouleItem(c.ampoule);
    w->ShoWFarmingInfo(mine, slot, farm, {0.2f, 0.1f, 0});
    h.Step(30);
    EXPECT_EQ(w->IsShowWindow(), c.shows) << static_cast<int>(c.status);
    if (!c.shows) continue;
    EXPECT_EQ(w->currFarm(), farm);
    EXPECT_EQ(w->m_ampouleEffect->ActiveSelf(), c.ampoule);
    EXPECT_FLOAT_EQ(w->GetTransform()->Position().x, 0.2f);
    // Closed before the next case, so that a window left open cannot pass for one that has just
    // opened.
    QmUIWindow::ForceCloseWindow(w);
    h.Step(30);
  }
  // The farm is producing and would open the window, so the null panel is the one reason left for
  // it to stay closed.
  w->ShoWFarmingInfo(mine, nullptr, SlotFarm(Status::Produce1, 11), {});
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow()) << "no slot panel: nothing";
}

TEST_F(MineProgressTest, FinishingNowQueuesTheSlotsRequestAndItsCompletionClosesTheWindow) {
  constexpr const char* kImmediate = "QmRequest._ImmediateReserveFarming";
  QmPlacementObject* mine = Plot(7, {0, 0, 0}, Status::Ready);
  QmUIWindowReserveFarmingProgress* w = Window();
  std::shared_ptr<CDFarm> farm = SlotFarm(Status::Produce1, 11);
  w->ShoWFarmingInfo(mine, slot, farm, {});
  h.Step(30);
  w->OnButton_Immediate();
  ASSERT_EQ(presenter->Ids(), std::vector<int32_t>{kCashPayAsk});
  presenter->boxes.back()->Close(QmMsgBoxAnswer::Cancel);
  EXPECT_FALSE(Queued(kImmediate));
  // One gold against 10 * 50 / 100 = 5, so even a yes ends in the refusal and nothing is queued.
  SetGold(1);
  w->OnButton_Immediate();
  presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(presenter->Ids().back(), kNotEnoughGold);
  EXPECT_FALSE(Queued(kImmediate));
  SetGold(1000);
  w->OnButton_Immediate();
  presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued(kImmediate));
  // Set by hand, since queuing the request does not finish the farm here; the window closes on the
  // farm's new status.
  farm->SetCurrentStatus(Status::Complete);
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());

  // During the tutorial the button only closes the window.
  UITutorialSeam().Install(std::make_shared<RunningTutorial>());
  // A fresh farm is needed because the first one is now Complete and would not open the window.
  // Being free, it brings up no price question.
  std::shared_ptr<CDFarm> next = SlotFarm(Status::Produce2, 12);
  next->IsPayFree = true;
  w->ShoWFarmingInfo(mine, slot, next, {});
  h.Step(30);
  ASSERT_TRUE(w->IsShowWindow());
  w->OnButton_Immediate();
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());
}

// The finish-now button of both progress windows shows the currency its price is paid in (the
// farm row's skip price type, gold here), not a fixed picture or a bare number.
TEST_F(MineProgressTest, BothFinishNowButtonsShowTheCurrencyOfTheSkipPrice) {
  QmPlacementObject* crop = Plot(1, {0, 0, 0}, Status::Produce1);
  FarmOf(crop)->UpdateInfo();  // as the farm's record fills it
  QmPlacementObject* mine = Plot(7, {0, 0, 0}, Status::Ready);
  std::shared_ptr<CDFarm> slotFarm = SlotFarm(Status::Produce1, 11);
  // The slot's farm is also put together by hand and needs the same call before the window can
  // show its price.
  slotFarm->UpdateInfo();
  // Each case opens its window when its turn comes and returns it as the common base type. A
  // missing window is passed on as null, so the loop reports it under the case's name instead of
  // crashing.
  const struct {
    const char* name;
    std::function<QmUIWindow*()> open;
  } cases[] = {
      {"farm balloon", [&]() -> QmUIWindow* {
         QmUIWindowFarmingProgress* w = QmUIMode::WindowFarmingProgress();
         if (w) w->ShowFarmInfo(crop);
         return w;
       }},
      {"mine slot", [&]() -> QmUIWindow* {
         QmUIWindowReserveFarmingProgress* w = Window();
         if (w) w->ShoWFarmingInfo(mine, slot, slotFarm, {});
         return w;
       }},
  };
  for (const auto& c : cases) {
    QmUIWindow* w = c.open();
    ASSERT_NE(w, nullptr) << c.name;
    h.Step(30);
    ASSERT_TRUE(w->IsShowWindow()) << c.name;
    rt::GameObject* icon = w->GetGameObject()->FindChild("Btn_Immediate/Icon");
    ASSERT_NE(icon, nullptr) << c.name << ": the price has a currency picture";
    // Checked through the hierarchy, so an icon under a hidden parent fails as well.
    EXPECT_TRUE(icon->ActiveInHierarchy()) << c.name;
    const auto* sprite = icon->GetComponent<rt::ui::UISprite>();
    ASSERT_NE(sprite, nullptr) << c.name;
    // Farm 1 has skip price type 0, and the PriceType row with that value names this small icon;
    // type 1 would give icon_cash_s.
    EXPECT_EQ(sprite->spriteName(), "icon_gold_s") << c.name;
    QmUIWindow::ForceCloseWindow(w);
    h.Step(30);
  }
}

}  // namespace
}  // namespace farming_windows_test
