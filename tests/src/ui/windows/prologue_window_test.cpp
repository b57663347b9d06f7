// The prologue window's loading: the steps it queues (ending with the home load), the minimum
// duration, and the NPC's speech lines by taps and by time.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/time.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/loading/cd_loading.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "ui/windows/qm_ui_window_prologue.h"
#include "windows_stage.h"

namespace windows_test {
namespace {

// The flow as the window sees it: each step records its name and when it ran.
class RecordingPrologueFlow : public QmUINoPrologueFlow {
 public:
  explicit RecordingPrologueFlow(std::vector<std::pair<std::string, float>>* ran) : ran_(ran) {}
  std::string NpcName(int32_t id) override { return "NPC " + std::to_string(id); }
  std::shared_ptr<QmTask_Base> MakeStep(const std::string& name, const std::string& arg) override {
    const std::string tag = arg.empty() ? name : name + ":" + arg;
    return std::make_shared<QmTask_Enumerator>(QmNamedRoutine{tag, Record(ran_, tag)});
  }

 private:
  static rt::Routine Record(std::vector<std::pair<std::string, float>>* ran, std::string tag) {
    ran->push_back({tag, rt::Time::RealtimeSinceStartup()});
    co_return;
  }
  std::vector<std::pair<std::string, float>>* ran_;
};

class PrologueWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDLoading::ResetForTests();
    UIPrologueFlowSeam().Install(std::make_shared<RecordingPrologueFlow>(&ran));
    window = stage.Make<QmUIWindowPrologue>(QmUIWindowPrologue::kTemplate);
    ASSERT_NE(window, nullptr);
    QmUIWindow::ShowWindow(window);
    h.Step(30);
  }
  void TearDown() override {
    UIPrologueFlowSeam().Reset();
    QmTask::Reset();
    QmTaskGroupManager::Reset();
    // The window lets go of the loading context before it goes.
    if (window) rt::GameObject::DestroyImmediate(window->GetGameObject());
    CDLoading::ResetForTests();
  }
  std::string Talk() { return window->m_NpcTalkLabel->text(); }

  testing_support::EngineHarness h;
  WindowStage stage;
  QmUIWindowPrologue* window = nullptr;
  std::vector<std::pair<std::string, float>> ran;
};

TEST_F(PrologueWindowTest, TheLoadingEndsWithTheHomeLoadAndTakesAtLeastTenSeconds) {
  const float start = rt::Time::RealtimeSinceStartup();
  window->BeginLoading(7);
  EXPECT_TRUE(window->IsLoading());
  const std::vector<std::string> expected = {
      "QmTask_FakeProgressPrint", "QmTask_PreLoadingGameData", "QmTask_CreateWindowGroup:Room",
      "QmTask_CreateWindowGroup:Craft", "QmTask_CreateWindowGroup:Farming", "QmTask_CreateWindowGroup:Popup",
      "QmTask_CreateWindowGroup:Dye", "QmTask_CreateWindowGroup:ZoneOpen", "QmTask_CreateWindowGroup:Request",
      "QmTask_CreateWindowGroup:Quest", "QmTask_WaitSinceMade", "QmTask_LoadingScene:MainRoom", "QmTask_EndPrologue"};
  EXPECT_EQ(window->LoadingStepNames(), expected);
  for (int i = 0; i < 60 * 15 && (ran.empty() || ran.back().first != "QmTask_EndPrologue"); ++i) h.Step();
  ASSERT_FALSE(ran.empty());
  ASSERT_GE(ran.size(), 2u);
  EXPECT_EQ(ran[ran.size() - 2].first, "QmTask_LoadingScene:MainRoom");
  EXPECT_EQ(ran.back().first, "QmTask_EndPrologue");
  EXPECT_GE(ran[ran.size() - 2].second - start, 10.0f) << "the home loads only after the forced wait";
  EXPECT_FLOAT_EQ(CDLoading::Get()->MaxPercent(), 100);
}

// During the story the loading screen's bar (full from the start-up's loading) and walkers stay
// hidden; from the loading step on they show, and the avatar looking on gives way to the walker.
TEST_F(PrologueWindowTest, TheLoadingPartsShowOnlyFromTheLoadingStep) {
  rt::GameObject* bar = window->GetGameObject()->FindChild("Loading/Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->ActiveInHierarchy());
  EXPECT_FALSE(window->m_CharLoading->ActiveInHierarchy());
  EXPECT_TRUE(window->m_CharStare->ActiveInHierarchy());
  window->BeginLoading(3);
  h.Step();
  EXPECT_TRUE(bar->ActiveInHierarchy());
  EXPECT_TRUE(window->m_CharLoading->ActiveInHierarchy());
  EXPECT_TRUE(window->m_NpcLoading->ActiveInHierarchy());
  EXPECT_FALSE(window->m_CharStare->ActiveInHierarchy());
}

TEST_F(PrologueWindowTest, SpeechLinesTurnEverySevenSecondsOrOnATapButNotDuringAChange) {
  CDLoading::Get()->SetTipStringOpening1(std::vector<std::string>{"first", "second", "third"});
  window->BeginLoading(3);
  h.Step(30);
  EXPECT_EQ(Talk(), "first");
  EXPECT_EQ(window->m_NpcNameLabel->text(), "NPC 3");
  // A tap while the change runs is ignored.
  ASSERT_FALSE(window->IsChangingLoadingString());
  window->OnClick_LoadingDialogue();
  ASSERT_TRUE(window->IsChangingLoadingString());
  window->OnClick_LoadingDialogue();
  h.Step(40);
  EXPECT_EQ(Talk(), "second");
  EXPECT_EQ(window->NpcTalkNum(), 2);
  // Then by time alone: third after 7 s, and round to the first.
  h.Step(60 * 7);
  EXPECT_EQ(Talk(), "third");
  h.Step(60 * 7);
  EXPECT_EQ(Talk(), "first");
}

TEST_F(PrologueWindowTest, WithoutTipsTheBalloonStaysHidden) {
  CDLoading::Get()->SetTipStringOpening1(std::vector<std::string>{});
  window->BeginLoading(3);
  h.Step(60 * 8);
  EXPECT_FALSE(window->m_NpcTalkObject->ActiveSelf());
  window->SetActiveTouchObject(true);
  EXPECT_TRUE(window->m_TouchObject->ActiveSelf());
  window->GetGameObject()->FindChild("Events/Event1")->SetActive(true);
  window->ResetEventObject();
  EXPECT_FALSE(window->GetGameObject()->FindChild("Events/Event1")->ActiveSelf());
}

}  // namespace
}  // namespace windows_test
