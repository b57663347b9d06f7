// The fade, talk and window steps over the window framework: how long a fade takes, where the
// comment window says its line, and the market's scripted search.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "../../framework_fixture.h"
#include "foundation/task/qm_task_utils.h"
#include "gamedata/world/tutorial_string.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/quest/qm_ui_window_tutorial_comment.h"
#include "tutorial/qm_tutorial_manager.h"
#include "tutorial/steps/qm_task_tutorial_step_staging.h"

namespace framework_test {
namespace {

// Makes single tutorial steps from JSON scripts, runs each one's _DoTask routine on a bare
// manager, and counts the frames until it ends. That count is how durations are measured, while
// results are read from the step, the manager or the window. The steps draw on state held by the
// manager, such as the texts and the search keyword, so a test fills that in before the step runs.
// A window is checked only after RunBatches and some further frames.
class ScreenStepsTest : public FrameworkTest {
 protected:
  ScreenStepsTest() {
    rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
    m_ = root->AddComponent<QmTutorialManager>();
  }
  template <class T>
  std::shared_ptr<T> Make(const char* kind, const nlohmann::json& fields) {
    // A kind that is not in the table gives null, and so does a step that is not a T, so callers
    // assert the result before using it.
    const QmTaskUtils::Table& kinds = QmTaskUtils::TutorialTaskClassNameDic();
    auto found = kinds.find(kind);
    if (found == kinds.end()) return nullptr;
    return std::dynamic_pointer_cast<T>(found->second.Make(fields.dump()));
  }
  // Frames of 1/60 s until the step ended; -1 past the limit.
  int Run(const std::shared_ptr<QmTask_TutorialStep>& step, int limit = 600) {
    rt::RoutineHandle run = m_->StartRoutine(step->_DoTask(nullptr));
    for (int n = 0; n < limit; ++n) {
      // The check comes before the step, so a routine that ends as it starts gives 0. One that
      // ends during the very last allowed frame still gives -1.
      if (!run.IsRunning()) return n;
      h.Step();
    }
    return -1;
  }
  QmTutorialManager* m_ = nullptr;
};

TEST_F(ScreenStepsTest, AFadeTakesItsDurationTwice) {
  Common();
  auto fade = Make<QmTask_TutorialStep_FadeInOut>("QmTask_TutorialStep_FadeInOut", {{"FadeType", 1}, {"duration", 1.0}});
  ASSERT_NE(fade, nullptr);
  const int frames = Run(fade);
  // One second is 60 frames and the step takes it twice, so about 120; the bounds leave room for
  // the frames spent on starting and ending.
  EXPECT_GE(frames, 118) << "the fade, then the same time again";
  EXPECT_LE(frames, 126);
  auto defaults = Make<QmTask_TutorialStep_FadeInOut>("QmTask_TutorialStep_FadeInOut", nlohmann::json::object());
  EXPECT_FLOAT_EQ(defaults->duration, Common()->FadeInOut_DefaultDuration) << "the UI's default fade";
  EXPECT_FLOAT_EQ(defaults->color.a, 1.0f);
  EXPECT_FLOAT_EQ(defaults->color.r, 0.0f) << "black";
}

TEST_F(ScreenStepsTest, ACommentLineShowsAtItsHeightAndAMissingTextShowsNothing) {
  // SelectIndex counts from 0 in this list: index 1 gives key 12, whose text is "Tap the chair."
  m_->stringKeyList = {11, 12};
  m_->TutorialStrings = {{11, "Welcome home."}, {12, "Tap the chair."}};
  auto talk = Make<QmTask_TutorialStep_Talk>(
      "QmTask_TutorialStep_Talk", {{"TalkType", 1}, {"SelectIndex", 1}, {"offset_Y", -120}, {"NPCId", 3}});
  ASSERT_NE(talk, nullptr);
  Run(talk);
  RunBatches();
  h.Step(5);
  ASSERT_TRUE(Shown(eQmWindowType::Popup_NPC_Comment));
  QmUIWindowTutorialComment* w = QmUIWindowTutorialComment::Get();
  EXPECT_EQ(talk->Message, "Tap the chair.");
  EXPECT_EQ(w->Label_Comment->text(), "Tap the chair.");
  EXPECT_EQ(w->GetTransform()->LocalPosition().y, -120);
  EXPECT_EQ(w->GetTransform()->LocalPosition().z, 500);

  auto stop = Make<QmTask_TutorialStep_Talk>("QmTask_TutorialStep_Talk", {{"isStop", true}});
  const int frames = Run(stop);
  EXPECT_GE(frames, 30) << "half a second for the windows to go";
  RunBatches();
  h.Step(30);
  EXPECT_FALSE(Shown(eQmWindowType::Popup_NPC_Comment));

  // Two keys are listed, so 0 and 1 are the valid indexes and 5 is past the end.
  auto beyond = Make<QmTask_TutorialStep_Talk>("QmTask_TutorialStep_Talk", {{"TalkType", 1}, {"SelectIndex", 5}});
  Run(beyond);
  RunBatches();
  EXPECT_EQ(beyond->Message, "");
  EXPECT_FALSE(Shown(eQmWindowType::Popup_NPC_Comment)) << "an index past the texts shows nothing";
}

TEST_F(ScreenStepsTest, TheMarketStepsSearchTheKeywordOnceAndAFullScreenGuideFreesClicks) {
  // Starts as true, so the false expected at the end can only come from the steps run here.
  m_->IsStopClick = true;
  auto open = Make<QmTask_TutorialStep_OpenUI>("QmTask_TutorialStep_OpenUI",
                                               {{"Target_UI_Window_Str", "Market_Main_Tutorial_01"}});
  auto search = Make<QmTask_TutorialStep_OpenUI>(
      "QmTask_TutorialStep_OpenUI", {{"Target_UI_Window_Str", "Market_Main_Tutorial_02"}, {"IsFullScreenGuide", true}});
  const int frames = Run(open);
  EXPECT_GE(frames, 59) << "a second to settle";
  // Set after the opening step has finished, so it is the search step that must use it up.
  m_->Market_SearchKeyword = "Apple";
  Run(search);
  EXPECT_EQ(m_->Market_SearchKeyword, "") << "the keyword is used once";
  EXPECT_FALSE(m_->IsStopClick);
}

}  // namespace
}  // namespace framework_test
