// The home's view-mode window made from its template: its buttons cycle the registry's mode and
// its sub-state follows, showing it mirrors a mode set before, the last-view-mode step puts the
// mode back on disturbed objects, and an edit's cancel re-applies the mode instead of moving on.

#include <gtest/gtest.h>

#include "../windows_stage.h"
#include "field/tasks/qm_field_tasks.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "home_edit_fixture.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/windows/home_edit/qm_ui_window_viewmode.h"

namespace home_edit_test {
namespace {

class ViewModeTest : public ::testing::Test, public HomeEditStage {
 protected:
  void SetUp() override {
    Build();
    stage_ = std::make_unique<windows_test::WindowStage>();
    window_ = stage_->Make<QmUIWindowViewmode>("UI/Room_Hud_ViewMode");
    ASSERT_TRUE(window_);
    ASSERT_EQ(QmUIWindowViewmode::Get(), window_) << "the instance is known once it woke";
  }
  void TearDown() override {
    stage_.reset();
    Destroy();
    rt::ResetGlobalState();
  }
  // The saved home placed as the home (not an edit).
  void PlaceSavedHome() {
    for (int64_t key : {11, 13, 14}) registry_->AddFurniture(Saved(key), false, true);
    harness_.Step(2);
  }
  QmPlacementObject* Home(int64_t key) const {
    auto record = Saved(key);
    return record ? registry_->GetFurnitureByClientKey(record->FieldObject_ClientKey) : nullptr;
  }
  void Show() {
    QmUIWindow::ShowWindow(window_);
    harness_.Step(3);
  }
  rt::GameObject* Button(const char* name) const {
    rt::Transform* t = window_->GetGameObject()->GetTransform()->Find(name);
    return t ? t->GetGameObject() : nullptr;
  }
  std::string State() const { return window_->SubState ? window_->SubState->LastSubStateName() : ""; }

  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowViewmode* window_ = nullptr;
};

TEST_F(ViewModeTest, EachShownButtonMovesTheHomeToTheNextModeAndTheWindowFollows) {
  PlaceSavedHome();
  Show();
  ASSERT_EQ(State(), "NormalMode");
  struct Step {
    const char* button;
    ViewModeType mode;
    const char* state;
  };
  for (const Step& s : {Step{"Btn_Normal", ViewModeType::CARPET, "CarpetMode"},
                        Step{"Btn_Carpet", ViewModeType::FLAT, "FlatMode"},
                        Step{"Btn_Flat", ViewModeType::NORMAL, "NormalMode"}}) {
    SCOPED_TRACE(s.button);
    ASSERT_TRUE(Button(s.button) && Button(s.button)->ActiveSelf()) << "the current mode's button is the one shown";
    stage_->TapObject(harness_, Button(s.button));
    EXPECT_EQ(registry_->CurrentViewMode, s.mode);
    EXPECT_EQ(State(), s.state);
    for (int64_t key : {11, 13, 14}) EXPECT_EQ(Home(key)->CurrentObjectViewMode, s.mode) << key;
  }

  // Hidden, it hears its buttons no more; the registry's own switches it still mirrors.
  QmUIWindow::CloseWindow(window_);
  harness_.Step(3);
  Button("Btn_Normal")->GetComponent<QmUIRoomViewModeHandler>()->OnClick();
  EXPECT_EQ(registry_->CurrentViewMode, ViewModeType::NORMAL);
  registry_->SetViewMode(ViewModeType::NORMAL);
  EXPECT_EQ(registry_->CurrentViewMode, ViewModeType::CARPET);
  EXPECT_EQ(State(), "CarpetMode");
}

TEST_F(ViewModeTest, ShowingTheWindowMirrorsTheRegistrysModeAndASubStateIsNotEnteredTwice) {
  registry_->SetViewMode_Flat();
  Show();
  EXPECT_EQ(State(), "FlatMode") << "shown after the switch, before any press";
  EXPECT_TRUE(Button("Btn_Flat")->ActiveSelf());
  EXPECT_FALSE(Button("Btn_Normal")->ActiveSelf());

  // The same sub-state is not entered again; the check from the registry always enters it.
  Button("Btn_Normal")->SetActive(true);
  window_->SetSubsState(eQmUISubState::FlatMode);
  EXPECT_TRUE(Button("Btn_Normal")->ActiveSelf());
  window_->CheckCurrentViewMode();
  EXPECT_FALSE(Button("Btn_Normal")->ActiveSelf());
}

TEST_F(ViewModeTest, TheLastViewModeStepPutsTheModeBackOnceTheFrameIsDrawn) {
  PlaceSavedHome();
  registry_->SetViewMode_Carpet();
  Home(13)->SetViewMode(ViewModeType::NORMAL);  // a freshly drawn object in the normal look

  QmTask::Get()->AddTaskAtNext(std::make_shared<QmTask_SetLastViewmode>());
  harness_.Step(3);
  EXPECT_EQ(registry_->CurrentViewMode, ViewModeType::CARPET) << "applied again, not moved on";
  EXPECT_EQ(Home(13)->CurrentObjectViewMode, ViewModeType::CARPET);
  EXPECT_EQ(State(), "CarpetMode");
}

TEST_F(ViewModeTest, AHomeRebuildEndsWithTheLastViewModeAndAnEditRebuildDoesNot) {
  Show();
  ASSERT_EQ(State(), "NormalMode");
  registry_->CurrentViewMode = ViewModeType::FLAT;  // chosen before the rebuild, not shown yet
  registry_->SettingRoom(user_->Home->CurrentField(), true, false, true);
  harness_.Step(15);
  EXPECT_EQ(State(), "NormalMode") << "the edit field keeps its objects as they are";

  registry_->SettingRoom(user_->Home->CurrentField(), false, false, false);
  harness_.Step(15);
  EXPECT_EQ(State(), "FlatMode");
  EXPECT_EQ(registry_->CurrentViewMode, ViewModeType::FLAT);
  for (int64_t key : {11, 13, 14}) {
    ASSERT_TRUE(Home(key)) << key;
    EXPECT_EQ(Home(key)->CurrentObjectViewMode, ViewModeType::FLAT) << key;
  }
}

TEST_F(ViewModeTest, CancellingAnEditKeepsTheChosenMode) {
  registry_->SetViewMode_Flat();
  BeginEdit(harness_);
  Placed(13)->EditModeOn();
  Click(RoomEditButtonType::Cancel);
  EXPECT_EQ(registry_->CurrentViewMode, ViewModeType::FLAT);
  EXPECT_EQ(State(), "FlatMode");
}

}  // namespace
}  // namespace home_edit_test
