/*
 * Runs the steps that show, hide, make and wait for windows and UI modes against a fake presenter
 * instead of a real UI. The fixture installs the fake, and Play starts a group and returns while
 * it may still be running, so a test can change windows, modes or batch counts between frames.
 * What the steps did is read from the fake, and whether the group moved on is read from trace_,
 * which the plain steps placed behind them fill.
 */
#include <gtest/gtest.h>

#include "foundation/task/qm_task_window_steps.h"
#include "../../task_fixture.h"
#include "../window_steps_fixture.h"

namespace {

// Lets the tests write window types as plain numbers.
constexpr auto W = [](int v) { return static_cast<eQmWindowType>(v); };

class WindowStepsTest : public TaskTest {
 protected:
  // Services and presenter seam are static, so what an earlier test left is cleared before the
  // fake goes in.
  WindowStepsTest() : ui_(std::make_shared<FakeWindowPresenter>()) {
    QmUiServices::Reset();
    UiPresenterSeam().Install(ui_);
  }
  ~WindowStepsTest() override { QmUiServices::Reset(); }

  // Unlike a helper that runs to the end, this steps no frames itself. The result is a raw
  // pointer; a caller that goes on to run the group until it is idle keeps it in an rt::Ref.
  QmTaskGroup* Play(std::vector<std::shared_ptr<QmTask_Base>> steps,
                    std::shared_ptr<QmProgressPrint> print = nullptr) {
    QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("UI", nullptr, false);
    EXPECT_TRUE(group->Begin("k", std::move(print)));
    for (auto& s : steps) group->AddTaskAtLast(std::move(s));
    EXPECT_TRUE(group->Play("k"));
    return group;
  }
  std::shared_ptr<FakeWindowPresenter> ui_;
};

TEST_F(WindowStepsTest, WindowShowShowsEachWindowAndWaitsForTheLongestAnimation) {
  // The windows are made beforehand so that their animation times can be set before the step shows
  // them.
  ui_->MakeWindow(W(1));
  ui_->MakeWindow(W(2));
  ui_->Window(W(1))->showSeconds = 1.0f;
  ui_->Window(W(2))->showSeconds = 2.0f;
  auto show = std::make_shared<QmTask_WindowShow>(1000, true, std::vector{W(1), W(2)});
  EXPECT_EQ(show->DebugString(), "QmTask_WindowShow(), WindowType=W1, W2");
  auto after = Step("After");
  rt::Ref<QmTaskGroup> group = Play({show, after});
  // Checked before any frame is stepped: Play itself carries the step as far as showing both
  // windows. The animations therefore overlap, and the wait is 2 s rather than 1 + 2 = 3 s.
  EXPECT_TRUE(ui_->Window(W(1))->shown);
  EXPECT_TRUE(ui_->Window(W(2))->shown);
  harness_.Step(3, dt_);  // 1.5 s: still waiting for the 2 s animation
  EXPECT_TRUE(trace_.empty());
  ASSERT_TRUE(RunUntilIdle(group));
  EXPECT_EQ(trace_, Trace{"After"});
}

TEST_F(WindowStepsTest, AStoredTypeNameReplacesTheListAndNamesTheDescription) {
  QmTask_WindowShow show(1000, false, {W(1)});
  // Set after construction, as a loaded step would have it; it has to win over the list passed to
  // the constructor.
  show.WindowTypeName = "Shop";
  EXPECT_EQ(show.GuiDesc(), "Shop 윈도우 열기");
  // The step lives on the stack, so the shared pointer gets a deleter that does nothing. `group`
  // is declared after `show` and is therefore released first.
  rt::Ref<QmTaskGroup> group = Play({std::shared_ptr<QmTask_Base>(&show, [](QmTask_Base*) {})});
  ASSERT_TRUE(RunUntilIdle(group));
  EXPECT_EQ(ui_->made, std::vector{W(4)});  // type 1 was never asked for
  // Running the step also rewrites its list: the name Shop was resolved to type 4, which replaced
  // type 1.
  EXPECT_EQ(show.m_WindowTypes, std::vector{W(4)});

  QmTask_WindowHide unnamed;
  // A name that matches no window type is described as None instead of failing. The title carries
  // no window name, so it is unaffected.
  unnamed.WindowTypeName = "Nowhere";
  EXPECT_EQ(unnamed.GuiDesc(), "None 윈도우 닫기");
  EXPECT_EQ(unnamed.GuiTitle(), "윈도우 닫기");
}

TEST_F(WindowStepsTest, WindowHideClosesOnlyExistingWindowsAndLeavesCloseLockedOnesOpen) {
  ui_->MakeWindow(W(1));
  ui_->MakeWindow(W(2));
  ui_->Window(W(1))->shown = true;
  ui_->Window(W(2))->shown = true;
  ui_->Window(W(2))->closeLocked = true;
  // One window of each kind: 1 is open and closes, 2 is open but locked, 9 does not exist. The
  // group must still go idle, so neither 2 nor 9 may hold the step up.
  auto hide = std::make_shared<QmTask_WindowHide>(1000, false, std::vector{W(1), W(2), W(9)});
  rt::Ref<QmTaskGroup> group = Play({hide});
  ASSERT_TRUE(RunUntilIdle(group));
  EXPECT_FALSE(ui_->Window(W(1))->shown);
  EXPECT_TRUE(ui_->Window(W(2))->shown);
  EXPECT_FALSE(ui_->IsHaveWindow(W(9)));  // hiding never makes a window
}

// Progress counts windows across all groups, not groups. Group a has 7 windows and group b has 5,
// so before the first window of b the output is 7/12, about 0.583, and before the last one it is
// 11/12.
TEST_F(WindowStepsTest, MakeWindowGroupCountsWindowsMadeBeforeEach) {
  const eQmWindowGroup a = static_cast<eQmWindowGroup>(1), b = static_cast<eQmWindowGroup>(2);
  for (int i = 1; i <= 7; ++i) ui_->groups[a].push_back(W(i));
  for (int i = 8; i <= 12; ++i) ui_->groups[b].push_back(W(i));
  std::vector<float> outputs;
  auto print = std::make_shared<QmProgressPrint>([&](float v, bool) { outputs.push_back(v); }, 0, 1);
  auto step = std::make_shared<QmTask_MakeWindowGroup>(50, std::vector{a, b});
  // The amount is given per group: 50 for each of two groups makes 100.
  EXPECT_EQ(step->MyTaskAmount(), 100);
  rt::Ref<QmTaskGroup> group = Play({step}, print);
  ASSERT_TRUE(RunUntilIdle(group));
  EXPECT_EQ(ui_->made.size(), 12u);
  // The step's own outputs end right before the group's closing outputs of 1.
  while (!outputs.empty() && outputs.back() == 1.0f) outputs.pop_back();
  ASSERT_GE(outputs.size(), 12u);
  // Looks at the last 12 values, so outputs made before the step are ignored. Trimming the 1s
  // above cannot remove a value of the step, whose highest is 11/12.
  const std::size_t first = outputs.size() - 12;
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(outputs[first + i], i / 12.0f, 1e-6f) << i;
}

TEST_F(WindowStepsTest, PacketWaitShowRaisesAtOnceAndStaysRaisedUntilTheHideStep) {
  auto show = std::make_shared<QmTask_PacketWaitShow>();
  auto next = Step("Next");
  QmTaskGroup* group = Play({show, next});
  // No frame has been stepped yet, so the key must have been raised inside Play.
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::QmTask_PacketWait));
  EXPECT_TRUE(ui_->InputLocked());
  EXPECT_TRUE(trace_.empty());  // the group still waits its frame
  harness_.Step(1, dt_);
  EXPECT_EQ(trace_, Trace{"Next"});
  group->Clear();  // a stopped group leaves the key raised
  EXPECT_TRUE(QmTaskPacketWaitIsRaised());

  // The key is still raised from the first group when this one raises it again, and a single hide
  // step has to bring the count back to zero.
  rt::Ref<QmTaskGroup> second = Play({std::make_shared<QmTask_PacketWaitShow>(),
                                      std::make_shared<QmTask_PacketWaitHide>()});
  ASSERT_TRUE(RunUntilIdle(second));
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::QmTask_PacketWait));
  EXPECT_EQ(QmUiServices::HoldCount(), 0);  // raising twice kept one hold
  EXPECT_FALSE(ui_->InputLocked());
}

// The show step starts with no mode and has to bring Review_Main up itself; the wait step finds
// the mode already there. From then on both behave alike and hold the group until the mode is
// gone.
TEST_F(WindowStepsTest, ModeStepsWaitOnTheirOwnMode) {
  struct Case {
    bool showStep;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    ui_->modes = c.showStep ? std::vector<eQmUIMode>{} : std::vector{eQmUIMode::Review_Main};
    // The trace is shared by both cases; a name left from the first would break the size check of
    // the second.
    trace_.clear();
    // The first branch is converted to the base pointer explicitly, because the two branches would
    // otherwise have unrelated shared_ptr types and no common type.
    std::shared_ptr<QmTask_Base> step =
        c.showStep ? std::shared_ptr<QmTask_Base>(std::make_shared<QmTask_ShowUIMode>(eQmUIMode::Review_Main))
                   : std::make_shared<QmTask_WaitEndMode>(eQmUIMode::Review_Main);
    rt::Ref<QmTaskGroup> group = Play({step, Step(c.showStep ? "AfterShow" : "AfterWait")});
    EXPECT_EQ(ui_->UIModeCurrent(), eQmUIMode::Review_Main);
    harness_.Step(5, dt_);
    EXPECT_TRUE(trace_.empty()) << c.showStep;
    ui_->modes.clear();  // the mode ends
    ASSERT_TRUE(RunUntilIdle(group));
    EXPECT_EQ(trace_.size(), 1u);
  }
  EXPECT_EQ(QmTask_ShowUIMode(eQmUIMode::Review_Main).DebugString(),
            "QmTask_ShowUIMode() = Review_Main");
  EXPECT_EQ(QmTask_WaitEndMode(eQmUIMode::Craft_Result).DebugString(),
            "QmTask_WaitEndMode() = Craft_Result");
}

TEST_F(WindowStepsTest, BatchAndCloseWaitsEndWhenTheirConditionEnds) {
  ui_->MakeWindow(W(1));
  FakeWindow* window = ui_->Window(W(1));
  window->shown = true;
  // Waits for two completed batches: with 0 and with 1 the group stays put, with 2 it goes on to
  // the window step.
  auto batch = std::make_shared<QmTask_CheckUIBatchingNumber>(2);
  EXPECT_EQ(batch->DebugString(), "QmTask_CheckUIBatchingNumber [ number = 2 ]");
  rt::Ref<QmTaskGroup> group =
      Play({batch, std::make_shared<QmTask_WaitCloseWindow>(window), Step("Done")});
  harness_.Step(3, dt_);
  ui_->completedBatches = 1;
  harness_.Step(3, dt_);
  EXPECT_TRUE(trace_.empty());
  ui_->completedBatches = 2;
  harness_.Step(3, dt_);
  EXPECT_TRUE(trace_.empty());  // now waiting for the window
  // Closing the window is the last condition; the group needs nothing else to reach Done.
  window->shown = false;
  ASSERT_TRUE(RunUntilIdle(group));
  EXPECT_EQ(trace_, Trace{"Done"});
}

TEST_F(WindowStepsTest, WindowStepsAreMadeFromStepRecords) {
  const auto& all = QmTaskUtils::AllTaskDic();
  auto show = std::dynamic_pointer_cast<QmTask_WindowShow>(
      all.at("QmTask_WindowShow").Make(R"({"WindowTypeName":"Inventory","m_IsWaitAnimationComplete":true})"));
  ASSERT_TRUE(show);
  EXPECT_EQ(show->WindowTypeName, "Inventory");
  EXPECT_TRUE(show->m_IsWaitAnimationComplete);
  QmTaskListAsset asset;
  // A newly built asset already has these two members set, while its task list starts empty.
  EXPECT_TRUE(asset.WaitTime && asset.WindowShow);
  EXPECT_TRUE(asset.TaskList.empty());
}

}  // namespace
