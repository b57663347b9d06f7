// A new account's way to the home against the embedded default: the login finds no player, the
// loading screen prepares the story, the prologue plays (drawn by its sprite camera, waiting for
// the player's touch where it asks for one) up to its create-account step, account
// creation sends the name, the sign-in after it resumes the story, and its loading step loads
// the home, after which the story is gone. The story's Skip asks before it skips, also on a step
// that waits for a touch.

#include <nlohmann/json.hpp>

#include "build_paths.h"
#include "skeletal/skeleton/animation_state.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "../../flow_fixture.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/controls/ui_input.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/util/qm_ui_widget_map.h"
#include "ui/windows/qm_ui_window_account_create.h"
#include "ui/windows/qm_ui_window_prologue.h"

namespace {

using S = eQmGameStatus;
constexpr const char* kLogin = "dovrel_game://v1/session/login2";
constexpr const char* kCheckNickname = "dovrel_game://v1/user/profile/checkNickname";
constexpr const char* kCreateUser = "dovrel_game://v1/user/create";

class PrologueFlowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // The first login finds no player; the one after the account creation is the sample's.
    auto chain = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/login_chain.json");
    ASSERT_TRUE(chain);
    nlohmann::json script = nlohmann::json::parse(*chain);
    nlohmann::json sample = script["replies"][kLogin];
    script["replies"][kLogin] = nlohmann::json::array({{{"result", 301101}}, sample});
    script["replies"][kCheckNickname] = {{"data", {{"errorCode", 0}}}};
    script["replies"][kCreateUser] = {{"data", nlohmann::json::object()}};
    std::string error;
    ASSERT_TRUE(embedded_->server->LoadGameReplies(script.dump(), &error)) << error;
    QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
    QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  }
  void TearDown() override {
    QmPrologueMgr::ResetForTests();
    FlowTest::TearDown();
  }
  // A tap of the primary pointer: down this frame, up the next.
  void Tap() {
    rt::InputDevice::MouseDown(0);
    RunFrames(1);
    rt::InputDevice::MouseUp(0);
    RunFrames(1);
  }
  // A touch where the screen shows that button; false when no press reaches it.
  bool TapButton(const std::string& name) {
    for (const QmUIWidgetSpot& spot : QmUIWidgetMap())
      if (spot.name == name && spot.reachable) {
        TapAt(spot.screen.Center(), 1);
        return true;
      }
    return false;
  }
  // Answers the open box of that message id with OK; false when it is not open.
  bool AnswerBox(int32_t id) {
    auto box = OpenBox(id);
    if (!box) return false;
    box->Close(QmMsgBoxAnswer::OkYes);
    return true;
  }
};

TEST_F(PrologueFlowTest, ANewAccountPlaysTheStoryCreatesItsAccountAndTheLoadingStepLoadsTheHome) {
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Prologue)) << testing::PrintToString(Statuses());
  QmPrologueMgr* mgr = QmPrologueMgr::Get();
  ASSERT_NE(mgr, nullptr);
  ASSERT_TRUE(mgr->IsLoaded());
  ASSERT_EQ(mgr->AnimCopies().size(), 4u);
  ASSERT_NE(QmPrologueMgr::WindowPrologue(), nullptr);
  EXPECT_EQ(mgr->CurrentStep(), 0);
  ASSERT_NE(mgr->AnimCopies()[0], nullptr);
  ASSERT_EQ(mgr->AnimCopies()[0]->Controls().size(), 1u);
  EXPECT_TRUE(mgr->AnimCopies()[0]->GetGameObject()->ActiveInHierarchy());
  RunFrames(10);
  // The step's skeleton plays its animation through the animation control.
  EXPECT_EQ(mgr->AnimCopies()[0]->Controls()[0]->CurrentAniStateName(), "opening01");
  QmSpine::SkeletonAnimation* scene = mgr->AnimCopies()[0]->SkelAnimList[0].Get();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->skeleton(), nullptr) << "the scene's skeleton came from the character bundle";
  EXPECT_EQ(scene->AnimationName(), "opening01");
  ASSERT_NE(scene->state(), nullptr);
  ASSERT_NE(scene->state()->GetCurrent(0), nullptr);
  EXPECT_GT(scene->state()->GetCurrent(0)->time, 0.1f);

  // The first step moves on when its animation ends; the second waits for a touch, which
  // counts only after its 1 s block, however long its animation has ended.
  ASSERT_TRUE(RunUntil([&] { return mgr->CurrentStep() == 1; }));
  EXPECT_TRUE(mgr->IsTouchBlocked());
  Tap();
  EXPECT_EQ(mgr->CurrentStep(), 1) << "a touch during the block is ignored";
  ASSERT_TRUE(RunUntil([&] { return !mgr->IsTouchBlocked(); }));
  // The story's sprite camera draws the step: the scene's pet shows in the middle of the screen
  // over the camera's backdrop.
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  const rt::Color32 backdrop = shot->GetPixel32(20, 360);
  int drawn = 0;
  for (int y = 260; y < 460; ++y)
    for (int x = 440; x < 840; ++x) {
      const rt::Color32 p = shot->GetPixel32(x, y);
      drawn += p.r != backdrop.r || p.g != backdrop.g || p.b != backdrop.b;
    }
  EXPECT_GT(drawn, 100) << "the step's animation is on the screen";
  RunFrames(180);
  EXPECT_TRUE(mgr->HasCurrentStep()) << "the story waits for the touch";
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::AccountCreate);
  ASSERT_TRUE(QmPrologueMgr::WindowPrologue()->m_TouchObject);
  EXPECT_TRUE(QmPrologueMgr::WindowPrologue()->m_TouchObject->ActiveInHierarchy()) << "and asks for it";
  Tap();
  // The create-account step hands over to account creation.
  ASSERT_TRUE(RunUntil([] { return QmUIMode::Current() == eQmUIMode::AccountCreate; }));
  EXPECT_FALSE(mgr->HasCurrentStep());
  QmUIWindowAccountCreate* account = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    account = QmUIMode::WindowAccountCreate();
    return account && account->IsShowWindow();
  }));
  ASSERT_NE(account->InputNickName.Get(), nullptr);
  account->InputNickName->SetValue("Newbie");
  account->OnClickCreateComplete();
  // The server accepts the name; the player confirms it; the account is made and the sign-in
  // after it resumes the story.
  constexpr int32_t kConfirmNick = 7101;
  ASSERT_TRUE(RunUntil([&] { return AnswerBox(kConfirmNick) || Status() == S::Prologue_AfterCreateAccount; }));
  ASSERT_TRUE(RunUntilStatus(S::Prologue_AfterCreateAccount)) << testing::PrintToString(Statuses());
  EXPECT_EQ(mgr->NickName, "Newbie");
  EXPECT_EQ(FramesFor(kCreateUser), 1);
  EXPECT_EQ(FramesFor(kLogin), 2);
  EXPECT_EQ(mgr->CurrentStep(), 2);
  // The loading step: its window loads the home; the story ends with it.
  ASSERT_TRUE(RunUntil([&] { return mgr->CurrentStep() == 3; }));
  ASSERT_TRUE(QmPrologueMgr::WindowPrologue()->IsLoading());
  EXPECT_NE(mgr->CharPosition().x, 0) << "the walkers' places come from the step's slots";
  // The loading screen holds the home load for its forced 10 s.
  ASSERT_TRUE(RunUntilStatus(S::PlayingStart) || RunUntilStatus(S::PlayingStart)) << testing::PrintToString(Statuses());
  ASSERT_TRUE(RunUntil([] { return !QmPrologueMgr::IsInstancing(); })) << "the story is torn down";
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  const std::vector<S> expected = {S::Splash,    S::LoadingLogin,  S::Login,           S::VersionCheck,
                                   S::InitGame,  S::GameServerConnect, S::LoadingPrologue, S::Prologue,
                                   S::Prologue_AfterCreateAccount, S::PlayingStart, S::PlayingTutorial,
                                   S::Playing};
  EXPECT_EQ(Statuses(), expected);
}

// On the step that waits for a touch, a touch on Skip is the button's: the story stays and asks
// whether to skip it all. Cancel resumes it, and a touch elsewhere on the screen then moves it on
// to account creation; OK goes to account creation at once, skipping the rest of the story.
class PrologueSkipFlowTest : public PrologueFlowTest, public ::testing::WithParamInterface<QmMsgBoxAnswer> {};

TEST_P(PrologueSkipFlowTest, SkipOnTheTouchStepAsksBeforeItSkips) {
  constexpr int32_t kSkipConfirm = 7343;
  const bool ok = GetParam() == QmMsgBoxAnswer::OkYes;
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Prologue)) << testing::PrintToString(Statuses());
  QmPrologueMgr* mgr = QmPrologueMgr::Get();
  ASSERT_NE(mgr, nullptr);
  ASSERT_TRUE(RunUntil([&] { return mgr->CurrentStep() == 1 && !mgr->IsTouchBlocked(); }));
  RunFrames(30);
  ASSERT_TRUE(TapButton("Prologue/Btn_Skip"));
  RunFrames(2);
  std::shared_ptr<QmMsgBox> box = OpenBox(kSkipConfirm);
  ASSERT_NE(box, nullptr) << "the skip question";
  EXPECT_EQ(mgr->CurrentStep(), 1) << "the touch on Skip moved the story on";
  EXPECT_TRUE(mgr->HasCurrentStep());
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::AccountCreate);
  EXPECT_TRUE(mgr->IsPaused());
  box->Close(GetParam());
  RunFrames(2);
  EXPECT_FALSE(mgr->IsPaused());
  if (ok) {
    EXPECT_TRUE(mgr->IsSkipAll);
    EXPECT_TRUE(RunUntil([] { return QmUIMode::Current() == eQmUIMode::AccountCreate; }));
    EXPECT_FALSE(mgr->HasCurrentStep());
    EXPECT_FALSE(QmPrologueMgr::WindowPrologue()->m_SkipBtnObject->ActiveSelf()) << "Skip is gone";
    return;
  }
  EXPECT_FALSE(mgr->IsSkipAll);
  RunFrames(30);
  EXPECT_EQ(mgr->CurrentStep(), 1) << "the story waits for its touch again";
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::AccountCreate);
  TapAt({640, 360}, 1);  // the middle of the screen, on no button
  EXPECT_TRUE(RunUntil([] { return QmUIMode::Current() == eQmUIMode::AccountCreate; })) << "the touch moves on";
  EXPECT_FALSE(mgr->IsSkipAll);
  EXPECT_EQ(OpenBox(kSkipConfirm), nullptr);
}

INSTANTIATE_TEST_SUITE_P(CancelOrOk, PrologueSkipFlowTest, ::testing::Values(QmMsgBoxAnswer::Cancel, QmMsgBoxAnswer::OkYes),
                         [](const testing::TestParamInfo<QmMsgBoxAnswer>& info) {
                           return std::string(info.param == QmMsgBoxAnswer::OkYes ? "Ok" : "Cancel");
                         });

}  // namespace
