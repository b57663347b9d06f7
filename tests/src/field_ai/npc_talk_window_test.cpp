// The NPC talk window from its data template: a question shows as many answer buttons as it has
// replies over a countdown, an answer closes it and names the reply's step, lines show without
// buttons, placeholders vanish, and hiding stops the countdown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "engine_harness.h"
#include "field_ai/qm_npc_ai_data.h"
#include "field_ai/qm_ui_window_npc_talk.h"
#include "gamedata/framework/qm_language.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/kit/qm_ui_button.h"

namespace {

using Quenmar::GameData::QmLanguage;

class NpcTalkWindowTest : public ::testing::Test {
 protected:
  NpcTalkWindowTest() {
    QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Eng;
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/Popup_NPC_Talk.template");
    std::string error;
    auto data = rt::TemplateData::Compile("Popup_NPC_Talk.template", text ? *text : "", nullptr, &error);
    EXPECT_TRUE(data) << error;
    rt::GameObject* root = rt::GameObject::Create("UI Root");
    rt::GameObject* go = data ? data->Instantiate(root) : nullptr;
    window = go ? go->GetComponent<QmUIWindowNPCTalk>() : nullptr;
    h.Step();
  }
  ~NpcTalkWindowTest() override { QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn; }

  static std::shared_ptr<QmNPCAIData> Question(std::vector<std::string> replies, std::vector<int32_t> ids) {
    auto step = std::make_shared<QmNPCAIData>(601);
    step->Talk_AskText_Eng = "Shall we {0}dance?";
    step->Talk_ReplyTextList_Eng = std::move(replies);
    step->Talk_Reply_AI_Id_List = std::move(ids);
    step->Talk_RestTime = 6;
    return step;
  }
  std::vector<bool> ButtonsShown() const {
    std::vector<bool> shown;
    for (const auto& b : window->Btn_Answer) shown.push_back(b->GetGameObject()->ActiveInHierarchy());
    return shown;
  }
  std::string Line() const { return window->Lable_Question->text(); }
  bool CountdownShown() const { return window->Progress_TimeAlarm->GetGameObject()->ActiveInHierarchy(); }

  testing_support::EngineHarness h;
  QmUIWindowNPCTalk* window = nullptr;
};

TEST_F(NpcTalkWindowTest, AQuestionShowsOneButtonPerReplyAndTheStepsCountdown) {
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Btn_Answer.size(), 5u);
  window->TalkAsk("Mina", Question({"Yes", "No", "Later"}, {610, 620, 630}), {0.5f, -0.25f, 3});
  h.Step(30);
  EXPECT_TRUE(window->IsShowWindow());
  EXPECT_EQ(ButtonsShown(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(window->Label_Answer[2]->text(), "Later");
  EXPECT_EQ(window->Label_NPC_Name->text(), "Mina");
  EXPECT_EQ(Line(), "Shall we dance?") << "placeholders vanish";
  EXPECT_TRUE(CountdownShown());
  EXPECT_FLOAT_EQ(window->Progress_TimeAlarm->MaxTime, 6);
  EXPECT_TRUE(window->Progress_TimeAlarm->isStart);
  EXPECT_EQ(window->GetTransform()->Position(), (rt::Vector3{0.5f, -0.25f, 0}));
}

TEST_F(NpcTalkWindowTest, TappingTheSecondAnswerClosesTheWindowAndNamesItsStep) {
  ASSERT_NE(window, nullptr);
  window->TalkAsk("Mina", Question({"Yes", "No"}, {610, 620}), {});
  h.Step(30);
  rt::ui::EventDelegate::Execute(window->Btn_Answer[1]->onClick);
  h.Step(30);
  EXPECT_TRUE(window->GetReplyState());
  EXPECT_EQ(window->GetReplyAIID(), 620);
  EXPECT_FALSE(window->IsShowWindow());
  EXPECT_FALSE(window->Progress_TimeAlarm->isStart) << "hiding stops the countdown";

  window->SetReplyState(false);
  window->TalkAsk("Mina", Question({"Yes", "No"}, {610}), {});
  h.Step(30);
  rt::ui::EventDelegate::Execute(window->Btn_Answer[1]->onClick);
  EXPECT_TRUE(window->GetReplyState());
  EXPECT_EQ(window->GetReplyAIID(), 620) << "a reply without its step id keeps the last answer";
}

TEST_F(NpcTalkWindowTest, AClickBeforeAnyQuestionIsIgnored) {
  ASSERT_NE(window, nullptr);
  window->TalkArrive("Mina", std::string("Hello"), {});
  h.Step(30);
  window->OnClickAnswerButton(window->Btn_Answer[0].Get());
  EXPECT_FALSE(window->GetReplyState());
  EXPECT_TRUE(window->IsShowWindow());
}

TEST_F(NpcTalkWindowTest, LinesShowWithoutButtonsOrCountdownAndAnEmptyStepKeepsThePreviousOne) {
  ASSERT_NE(window, nullptr);
  auto arrive = std::make_shared<QmNPCAIData>(602);
  arrive->Move_ArriveText_Eng = "I'm here{1}.";
  window->TalkAsk("Mina", Question({"Yes"}, {610}), {});
  h.Step(30);
  window->TalkAsk("Mina", arrive, {});
  EXPECT_EQ(Line(), "I'm here.");
  EXPECT_FALSE(window->Btn_Answer_Group->ActiveSelf());
  EXPECT_FALSE(CountdownShown());

  window->TalkAsk("Jun", std::make_shared<QmNPCAIData>(603), {});
  EXPECT_EQ(Line(), "I'm here.");
  EXPECT_EQ(window->Label_NPC_Name->text(), "Mina");
  EXPECT_TRUE(window->IsShowWindow());

  window->TalkArrive("Jun", std::string("Bad {"), {});
  EXPECT_EQ(Line(), "") << "a text that fails to format shows empty";
  EXPECT_EQ(window->Label_NPC_Name->text(), "Jun");
}

// The NPC controller finds the talk button and its timer in the button template by class.
TEST(NpcTalkButtonTemplate, HoldsAButtonAndATimerWithItsBar) {
  testing_support::EngineHarness h;
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/Panel_NPC_Talk_Btn.template");
  std::string error;
  auto data = rt::TemplateData::Compile("Panel_NPC_Talk_Btn.template", text ? *text : "", nullptr, &error);
  ASSERT_TRUE(data) << error;
  rt::GameObject* go = data->Instantiate(nullptr);
  ASSERT_NE(go, nullptr);
  EXPECT_NE(go->GetComponentInChildren<QmUIButton>(), nullptr);
  auto* timer = go->GetComponentInChildren<QmUIProgressTimer>();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->progressBar);
}

}  // namespace
