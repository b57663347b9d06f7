// The ring of buttons around the held object, made from its template: which buttons a held
// object allows, the tutorial's lock, a food's lock shown without its code; and the hold gauge
// started and stopped by the field's press.

#include <gtest/gtest.h>

#include "../windows_stage.h"
#include "field/grid/constants.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "home_edit_fixture.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/home/cd_food_password.h"
#include "ui/windows/home_edit/qm_ui_window_object_circle_ui.h"
#include "ui/windows/home_edit/qm_ui_window_timer_hold.h"

namespace home_edit_test {
namespace {

// Opens the ring of buttons and the hold gauge, made from their templates, over a running home
// edit, and checks what they show. The fixture builds the home first, then both windows, and only
// then begins the edit. The tests drive the windows through placed objects, the registry and
// handler clicks, then read the widgets back. A second fixture built on this one puts a template
// edit bar in place of the stage's own, to compare its flip with the ring's. The tutorial flag is
// static, so it outlives a test unless it is put back.
class ObjectCircleTest : public ::testing::Test, public HomeEditStage {
 protected:
  void SetUp() override {
    Build();
    stage_ = std::make_unique<windows_test::WindowStage>();
    ring_ = stage_->Make<QmUIWindowObjectCircleUI>("UI/Room_Menu_Focus_Edit");
    timer_ = stage_->Make<QmUIWindowTimerHold>("UI/Room_Timer_Hold");
    ASSERT_TRUE(ring_ && timer_);
    BeginEdit(harness_);
  }
  // The windows go before the home, registry and client data they were opened over, and the global
  // reset comes last. It also runs when an assertion ended the test early, so the tutorial flag
  // cannot leak into the next one.
  void TearDown() override {
    Constants::IsStartTutorial = false;
    stage_.reset();
    Destroy();
    rt::ResetGlobalState();
  }
  // A missing button counts as not enabled.
  static bool Enabled(const rt::Ref<rt::ui::UIButton>& b) { return b && b->isEnabled(); }
  // Reads the object's own switch, not its parents', so a button can count as shown while the
  // window around it is hidden.
  static bool Shown(rt::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
  // Every text the ring shows.
  std::string Texts() const {
    std::string all;
    // Labels on inactive objects are read too. The bar after each text keeps neighbours apart:
    // "73" and "91" give "73|91|", which does not contain 7391.
    for (auto* label : ring_->GetGameObject()->GetComponentsInChildren<rt::ui::UILabel>(true)) all += label->text() + "|";
    return all;
  }

  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowObjectCircleUI* ring_ = nullptr;
  QmUIWindowTimerHold* timer_ = nullptr;
};

TEST_F(ObjectCircleTest, TheHeldObjectDecidesWhichButtonsWorkAndTheRingClosesWithItsEdit) {
  Placed(13)->EditModeOn();
  ASSERT_TRUE(ring_->isShow) << "the field's edit opens the ring";
  EXPECT_TRUE(ring_->IsShowWindow());
  EXPECT_TRUE(Enabled(ring_->FlipButton));
  EXPECT_TRUE(Enabled(ring_->SellButton));
  EXPECT_TRUE(Enabled(ring_->KeepButton));
  EXPECT_FALSE(Shown(ring_->FoodPasswordButton.Get())) << "a chair is no food";

  // The kind is changed on an object already held, so the ring has to be shown again to judge its
  // buttons anew.
  Placed(13)->ObjectKind = eQmFieldObjectKind::Furniture_Wall;
  ring_->ShowCircleUI();
  EXPECT_FALSE(Enabled(ring_->FlipButton)) << "a wall piece does not flip";
  // Back to a floor piece before the tutorial check; otherwise the flip would be grey for the
  // wall's sake and say nothing about the tutorial.
  Placed(13)->ObjectKind = eQmFieldObjectKind::Furniture_Floor;

  Constants::IsStartTutorial = true;
  ring_->ShowCircleUI();
  for (const auto* b : {&ring_->FlipButton, &ring_->SellButton, &ring_->KeepButton, &ring_->CancelButton,
                        &ring_->InfoButton, &ring_->ComfirmButton})
    EXPECT_FALSE(Enabled(*b));
  EXPECT_FALSE(Shown(ring_->FoodPasswordButton.Get()));
  Constants::IsStartTutorial = false;

  Click(RoomEditButtonType::Cancel);
  EXPECT_FALSE(ring_->isShow);
  // A ring left open without a held object closes itself on the next frame.
  ring_->ShowCircleUI();
  harness_.Step(2);
  EXPECT_FALSE(ring_->isShow);
}

// The Put of the ring and of the bar greys while the held chair is dragged off the floor, and
// comes back once it is on its tile again.
TEST_F(ObjectCircleTest, BothPutButtonsGreyWhileTheHeldObjectMayNotStayWhereItIs) {
  rt::GameObject* area = MakeEditArea();
  QmPlacementObject* chair = Placed(13);
  chair->EditModeOn();
  ASSERT_EQ(registry_->attachObject(), chair);
  QmUIWindowRoomBottomEdit* bar = MakeBar(stage_->cameraObject);
  ASSERT_NE(bar, nullptr);
  rt::ui::UIButton* barPut = nullptr;
  // The bar comes hidden from its template, so inactive buttons are searched as well. The parent's
  // name is compared too, because the button's name alone does not tie it to the focus group.
  for (auto* button : bar->GetGameObject()->GetComponentsInChildren<rt::ui::UIButton>(true))
    if (button->GetGameObject()->Name() == "Btn_Confirm" &&
        button->GetGameObject()->GetTransform()->Parent()->GetGameObject()->Name() == "FocusButtons")
      barPut = button;
  ASSERT_NE(barPut, nullptr);
  // The bar shows its focus buttons while an object is held.
  bar->GetGameObject()->SetActive(true);
  barPut->GetGameObject()->GetTransform()->Parent()->GetGameObject()->SetActive(true);
  ASSERT_TRUE(barPut->GetGameObject()->ActiveInHierarchy());
  // Each position is worked out from this one, so the last pass puts the chair back exactly where
  // it began.
  const rt::Vector3 home = chair->GetPosition();
  // On its tile, 60 units off in x and y, then back: the third pass shows that the grey is lifted
  // again.
  for (const bool off : {false, true, false}) {
    chair->SetPosition(off ? home + rt::Vector3{60, 60, 0} : home);
    harness_.Step(2);
    // Checked before the buttons, so a wrong verdict from the registry is told apart from a button
    // that does not follow it.
    ASSERT_EQ(registry_->isItemOnImpossible, off);
    EXPECT_EQ(Enabled(ring_->ComfirmButton), !off) << off;
    EXPECT_EQ(barPut->isEnabled(), !off) << off;
  }
  // Destroy does not know of the edit area, so the test removes it itself.
  rt::Object::DestroyImmediate(area);
}

TEST_F(ObjectCircleTest, AFoodShowsWhetherItIsLockedAndItsColourButNeverItsCode) {
  auto cake = Edit().EditField->AddFieldObject(110, 0, false, 8, 2);
  // The three portions come from EatableCnt in the item table.
  ASSERT_EQ(cake->RemainCount, 3);
  // The lock is set on the record before the object is placed and held, so the ring already finds
  // it on opening.
  cake->IsHavePassword = true;
  cake->FoodPasswordColor = CDFoodPassword::Red;
  cake->FoodPassword = std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{7, 3, 9, 1});
  registry_->AddFurniture(cake, false, true);
  registry_->GetFurnitureByClientKey(cake->FieldObject_ClientKey)->EditModeOn();
  ASSERT_TRUE(ring_->isShow);
  EXPECT_TRUE(Shown(ring_->FoodPasswordButton.Get()));
  EXPECT_EQ(ring_->LockIconSprite->spriteName(), CDFoodPassword::FoodLockColorIconPath(CDFoodPassword::Red));
  EXPECT_FALSE(Shown(ring_->UnlockLabel.Get()));
  const std::string texts = Texts();
  EXPECT_EQ(texts.find("7391"), std::string::npos) << texts;
  // Stricter than the search for the whole code: a single digit in a label of its own would fail
  // too. It needs every other text on the ring to be free of a 7.
  EXPECT_EQ(texts.find('7'), std::string::npos) << texts;

  // The colour stays Red on the record; without a password the ring still takes the icon of Max,
  // the open lock.
  cake->IsHavePassword = false;
  ring_->UpdateFoodPasswordState();
  EXPECT_EQ(ring_->LockIconSprite->spriteName(), CDFoodPassword::FoodLockColorIconPath(CDFoodPassword::Max));
  EXPECT_TRUE(Shown(ring_->UnlockLabel.Get()));

  cake->RemainCount = 0;
  ring_->UpdateFoodPasswordState();
  EXPECT_FALSE(Shown(ring_->FoodPasswordButton.Get())) << "an eaten-up food has nothing to lock";
}

TEST_F(ObjectCircleTest, TheLockFollowsTheEditsPasswordsWhileTheRingShowsAndNotOnceHidden) {
  auto cake = Edit().EditField->AddFieldObject(110, 0, false, 8, 2);
  cake->FoodPasswordColor = CDFoodPassword::Red;
  registry_->AddFurniture(cake, false, true);
  registry_->GetFurnitureByClientKey(cake->FieldObject_ClientKey)->EditModeOn();
  ASSERT_TRUE(ring_->IsShowWindow());
  const std::string locked = CDFoodPassword::FoodLockColorIconPath(CDFoodPassword::Red);
  const std::string open = CDFoodPassword::FoodLockColorIconPath(CDFoodPassword::Max);
  EXPECT_EQ(ring_->LockIconSprite->spriteName(), open);
  CDFoodPassword& password = *CDFoodPassword::Get();
  cake->IsHavePassword = true;
  password.RequestReleaseFoodPasswordFromEditMode(nullptr);  // the context tells of a change
  EXPECT_EQ(ring_->LockIconSprite->spriteName(), locked) << "redrawn at once, in the same frame";
  // Given the cake, the call itself takes the lock off; with null above, it only spread the news
  // and left the cake locked.
  password.RequestReleaseFoodPasswordFromEditMode(cake);
  EXPECT_EQ(ring_->LockIconSprite->spriteName(), open);

  ring_->HideCircleUI();
  harness_.Step(2);
  ASSERT_FALSE(ring_->IsShowWindow());
  EXPECT_FALSE(ring_->IsListeningWhileShown());
  // Locked again, so a ring that still listened would change its icon; the open one staying proves
  // that it does not.
  cake->IsHavePassword = true;
  password.RequestReleaseFoodPasswordFromEditMode(nullptr);
  EXPECT_EQ(ring_->LockIconSprite->spriteName(), open) << "a hidden ring hears nothing";
}

TEST_F(ObjectCircleTest, TheHoldGaugeFillsFromItsFirstStepAndStartsAgainAfterAStop) {
  registry_->showTimer(Placed(14));
  ASSERT_TRUE(timer_->isStart);
  EXPECT_TRUE(timer_->IsShowWindow());
  EXPECT_FLOAT_EQ(timer_->slider->value(), 0.4f);
  // 0.4 plus 0.3 gives 0.7. Two more steps fill the gauge, and a fourth must leave the value as it
  // was.
  timer_->Advance(0.3f);
  EXPECT_NEAR(timer_->slider->value(), 0.7f, 1e-5f);
  timer_->Advance(0.3f);
  timer_->Advance(0.3f);
  const float full = timer_->value;
  timer_->Advance(0.3f);
  EXPECT_FLOAT_EQ(timer_->value, full) << "past its time the gauge stands still";
  EXPECT_FLOAT_EQ(timer_->slider->value(), 1.0f);

  registry_->closeTimer();
  EXPECT_FALSE(timer_->isStart);
  EXPECT_FLOAT_EQ(timer_->value, 0.4f);
  EXPECT_FLOAT_EQ(timer_->slider->value(), 0.4f);
  timer_->StopTimer();  // a stopped gauge stops once
  EXPECT_FLOAT_EQ(timer_->value, 0.4f);

  // Other arguments than before, yet the gauge again begins at 0.4.
  timer_->StartTimer(0.2f, 0.5f);
  EXPECT_FLOAT_EQ(timer_->slider->value(), 0.4f);
}

// The edit bar's focus buttons carry a flip of their own, which follows the ring's: a held wall
// piece faces out of its wall and greys both flips, a floor piece flips by either.
class FocusFlipTest : public ObjectCircleTest {
 protected:
  // The base has already begun the edit with the stage's bar, so that one is switched off before
  // the template's bar is set up and shown. Pointing bar_ at the new bar does not upset the
  // clean-up, which goes by barObject_.
  void SetUp() override {
    ObjectCircleTest::SetUp();
    barObject_->SetActive(false);  // the bar of the template answers the edit instead
    bar_ = MakeBar(stage_->cameraObject);
    ASSERT_NE(bar_, nullptr);
    bar_->InitRoomEditMode(false);
    QmUIWindow::ShowWindow(bar_);
    harness_.Step(10);
    rt::GameObject* flip = bar_->GetGameObject()->FindChild("FocusButtons/Btn_Flip");
    ASSERT_NE(flip, nullptr);
    barFlip_ = flip->GetComponent<rt::ui::UIButton>();
    ASSERT_NE(barFlip_, nullptr);
  }
  rt::ui::UIButton* barFlip_ = nullptr;
};

TEST_F(FocusFlipTest, AHeldWallPieceGreysTheFlipOfTheRingAndOfTheFocusBar) {
  struct Case {
    const char* held;
    int64_t uniqueKey;
    eQmFieldObjectKind kind;
    bool flips;
  };
  // Both are chairs from the saved home; only the kind set below makes one a wall piece. The floor
  // piece comes second, so it also shows that the grey does not stick.
  for (const Case& c : {Case{"a wall piece", 13, eQmFieldObjectKind::Furniture_Wall, false},
                        Case{"a floor piece", 14, eQmFieldObjectKind::Furniture_Floor, true}}) {
    SCOPED_TRACE(c.held);
    QmPlacementObject* held = Placed(c.uniqueKey);
    ASSERT_NE(held, nullptr);
    // Set before the edit opens, so the ring and the bar meet the right kind at once and need no
    // second showing.
    held->ObjectKind = c.kind;
    held->EditModeOn();
    harness_.Step(2);
    ASSERT_EQ(registry_->attachObject(), held);
    ASSERT_EQ(bar_->GetCurrentSubState(), eQmUISubState::FocusEdit);
    ASSERT_TRUE(barFlip_->GetGameObject()->ActiveInHierarchy()) << "the focus buttons show";
    EXPECT_EQ(Enabled(ring_->FlipButton), c.flips);
    EXPECT_EQ(barFlip_->isEnabled(), c.flips);
    // Lets go of this object so that the next case can hold its own.
    Click(RoomEditButtonType::Cancel);
    harness_.Step(2);
  }
}

}  // namespace
}  // namespace home_edit_test
