// The home's tutorial in the running client against the embedded default, whose server keeps the
// player's tutorial records: the sample player's main tutorial starts in the home and holds the
// start of play; its first save point is stored, and after a new login the tutorial goes on from
// there to its end and the play starts. Its bag step marks the bag, and only the bag, and no
// other control of the home opens anything while it waits. A player with every tutorial done goes straight to Playing, and a start
// naming no tutorial leaves touches free.

#include <filesystem>
#include <string>
#include <vector>

#include "build_paths.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "field/camera/qm_input_manager.h"
#include "field/grid/constants.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "../flow_fixture.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "tutorial/qm_tutorial_manager.h"
#include "ui/slots/activity/qm_ui_layout_quest_slot.h"
#include "ui/windows/item/qm_get_item_mgr.h"

namespace {

using S = eQmGameStatus;

constexpr const char* kLogin = "dovrel_game://v1/session/login2";
constexpr const char* kSave = "dovrel_game://v1/user/tutorial/save";

class TutorialFlowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    LoadReplies("tutorial_replies.json");  // the sample player's start: the home's tutorial to do
    QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
    // The home's NPC manager, among the built-in resources as qmclient ships them: its set-up is
    // a step of the play start once the home's tutorial is done.
    std::filesystem::create_directories(dir_.File("res/Prefabs/NPC"));
    std::filesystem::copy_file(std::string(QM_SOURCE_DIR) + "/data/resources/Prefabs/NPC/NPCManager.template",
                               dir_.File("res/Prefabs/NPC/NPCManager.template"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  void LoadReplies(const std::string& file) {
    std::string error;
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + file);
    ASSERT_TRUE(text) << file;
    ASSERT_TRUE(embedded_->server->LoadGameReplies(*text, &error)) << error;
  }
  static QmTutorialManager* Manager() { return QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr; }
  // The home's tutorial waits for the bag button's click.
  static bool WaitsForTheBag() {
    QmTutorialManager* m = Manager();
    return m && m->CurrentCompleteType == TCompleteType::BUTTON_CLICK && Constants::TUTO_Target_ButtonName == "Btn_Inventory";
  }
  // The player the sign-in named, whose records the server keeps.
  std::vector<int32_t> Saved() const { return embedded_->server->TutorialSavePoints(embedded_->server->GamePlayerId()); }
  int32_t ServerState() const { return embedded_->server->TutorialState(embedded_->server->GamePlayerId()); }
  static bool TouchesLocked() { return Constants::IsStartTutorial || QmInputManager::GetStopTouch(); }
};

TEST_F(TutorialFlowTest, TheHomeTutorialHoldsThePlayAndGoesOnFromItsSavePointAfterANewLogin) {
  Begin();
  ASSERT_TRUE(RunUntil(&WaitsForTheBag)) << testing::PrintToString(Statuses());
  EXPECT_EQ(Status(), S::PlayingTutorial);
  EXPECT_EQ(Manager()->PlayTutorialID, 100) << "the main tutorial, from its first step";
  EXPECT_TRUE(TouchesLocked());
  RunFrames(120);
  EXPECT_EQ(Status(), S::PlayingTutorial) << "the start of play waits for the home's tutorial";
  EXPECT_EQ(FramesFor(kSave), 0);

  CDUser* user = ClientData::MyUser();
  const int64_t gold = user->Profile->Gold();
  const int32_t hearts = user->Profile->Heart();
  const int32_t apples = user->Inventory->GetStackItemCount(1);
  rt::GameObject* bag = rt::GameObject::Find("Btn_Inventory");
  ASSERT_NE(bag, nullptr);
  bag->SendMessage("OnClick");
  ASSERT_TRUE(RunUntil([&] { return Saved() == std::vector<int32_t>{1}; }));
  ASSERT_TRUE(RunUntil([] { return ClientData::MyUser()->Tutorial->Saved_SavePointId == 1; }));
  EXPECT_EQ(ServerState(), 0);
  // The save point's reward came with its answer: in the wallet and the bag, kept by the server.
  ASSERT_TRUE(RunUntil([&] { return user->Profile->Gold() == gold + 10; }, 600)) << user->Profile->Gold();
  EXPECT_EQ(user->Profile->Heart(), hearts + 10);
  EXPECT_EQ(user->Inventory->GetStackItemCount(1), apples + 1);
  EXPECT_EQ(embedded_->server->RecordsBagCount(embedded_->server->GamePlayerId(), 1), apples + 1);

  // A new login before the tutorial's end: the login's records name save point 1.
  QmGlobalGameStatusMgr::Get()->SetCurrentStatus(S::ReLogin);
  ASSERT_TRUE(RunUntil([&] { return FramesFor(kLogin) == 2 && Status() == S::PlayingTutorial; }))
      << testing::PrintToString(Statuses());
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  EXPECT_EQ(Saved(), (std::vector<int32_t>{1, 2}))
      << "the first save point was not played again";
  EXPECT_EQ(ServerState(), 1);
  const CDTutorial& progress = *ClientData::MyUser()->Tutorial;
  EXPECT_TRUE(progress.isTutorialComplete_MainRoom);
  EXPECT_EQ(progress.Saved_SavePointId, 2);
  EXPECT_FALSE(TouchesLocked());
  // The finish pays nothing beyond the one reward shown, which the new login's wallet still held.
  user = ClientData::MyUser();
  EXPECT_EQ(user->Profile->Gold(), gold + 10);
  EXPECT_EQ(user->Profile->Heart(), hearts + 10);
  EXPECT_EQ(user->Inventory->GetStackItemCount(1), apples + 1);

  // The next login finds the home's tutorial done and starts nothing.
  QmGlobalGameStatusMgr::Get()->SetCurrentStatus(S::ReLogin);
  ASSERT_TRUE(RunUntil([&] { return FramesFor(kLogin) == 3 && Status() == S::Playing; }))
      << testing::PrintToString(Statuses());
  EXPECT_FALSE(TouchesLocked());
  EXPECT_EQ(Saved().size(), 2u);
}

// While the home's tutorial waits for the bag: the bag wears the tap marker of the home's
// indicator panel, and no finger drags across the floor beside it (the step's talk asks only for
// the bag).
TEST_F(TutorialFlowTest, TheBagStepMarksTheBagAndNothingElse) {
  UseShippedCharacterTemplates();
  Begin();
  ASSERT_TRUE(RunUntil(&WaitsForTheBag)) << testing::PrintToString(Statuses());
  QmUIPanelIndicatorMgr* indicators = QmUIPanelIndicatorMgr::Get();
  ASSERT_NE(indicators, nullptr) << "the home has its indicator panel";
  ASSERT_EQ(indicators->CurrentIndicatorDic.size(), 1u);
  QmUIIndicator* marker = indicators->CurrentIndicatorDic.begin()->second.mIndicator.Get();
  ASSERT_NE(marker, nullptr);
  ASSERT_TRUE(marker->TargetWidget);
  rt::GameObject* bag = rt::GameObject::Find("Btn_Inventory");
  ASSERT_NE(bag, nullptr);
  const rt::Transform* target = marker->TargetWidget->GetTransform();
  while (target && target->GetGameObject() != bag) target = target->Parent();
  EXPECT_NE(target, nullptr) << "the marker is on the bag";
  ASSERT_TRUE(RunUntil([&] { return marker->MyWidget && marker->MyWidget->GetGameObject()->ActiveInHierarchy(); }, 120));

  QmTutorialManager* m = Manager();
  RunFrames(60);
  EXPECT_TRUE(WaitsForTheBag());
  EXPECT_EQ(m->DragIndicator.Get(), nullptr);
  EXPECT_FALSE(m->StartDrag);
  EXPECT_TRUE(m->mPosList.empty());
}

// While the home's tutorial waits for the bag, the home's other controls open nothing: a window
// come up over the bag's guide could not be left, since its close button waits for the bag too.
TEST_F(TutorialFlowTest, WhileTheBagIsAwaitedTheHomesOtherControlsOpenNothing) {
  Begin();
  ASSERT_TRUE(RunUntil(&WaitsForTheBag)) << testing::PrintToString(Statuses());
  std::vector<rt::GameObject*> controls;
  for (const char* name : {"Btn_Profile", "Btn_Gold", "Btn_Heart", "Btn_Cash", "DailyMission"}) {
    rt::GameObject* control = rt::GameObject::Find(name);
    ASSERT_NE(control, nullptr) << name << " is on the home's HUD";
    controls.push_back(control);
  }
  const size_t buttons = controls.size();
  for (QmUILayoutQuestSlot* card : rt::FindObjectsOfType<QmUILayoutQuestSlot>()) controls.push_back(card->GetGameObject());
  ASSERT_GT(controls.size(), buttons) << "the quest list shows its cards";
  QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get();
  const std::vector<eQmWindowType> shown = windows->GetShowWindowList();
  for (rt::GameObject* control : controls) {
    SCOPED_TRACE(control->Name());
    control->SendMessage("OnClick");
    RunFrames(30);
    EXPECT_EQ(windows->GetShowWindowList(), shown) << "nothing opened";
    EXPECT_TRUE(WaitsForTheBag());
  }
  rt::GameObject::Find("Btn_Inventory")->SendMessage("OnClick");
  ASSERT_TRUE(RunUntil([&] { return Saved() == std::vector<int32_t>{1}; })) << "the bag still goes on";
}

TEST_F(TutorialFlowTest, ALoginWithEveryTutorialDoneReachesPlaying) {
  LoadReplies("tutorials_done.json");
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  const CDTutorial& progress = *ClientData::MyUser()->Tutorial;
  EXPECT_TRUE(progress.isCompletedAllTutorial);
  EXPECT_TRUE(progress.isTutorialComplete_MainRoom);
  EXPECT_FALSE(TouchesLocked());
  EXPECT_EQ(FramesFor(kSave), 0);
}

TEST_F(TutorialFlowTest, AStartNamingNoLoadedTutorialLeavesTouchesFree) {
  LoadReplies("tutorials_done.json");
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  QmTutorialManager* m = Manager();
  ASSERT_NE(m, nullptr);
  // A base the template does not name, and one whose range names no loaded tutorial.
  TutorialOpenCondition missing;
  missing.BaseTutorialID = 7;
  missing.openCondition = TOpenCondition::OPEN_SCENE;
  missing.SceneName = "Nowhere";
  missing.StartTutorialId = 900;
  missing.EndTutorialId = 900;
  m->TutorialConditions.push_back(missing);
  m->TutorialCondition_OpenScene.push_back(missing);
  ClientData::MyUser()->Tutorial->isCompletedAllTutorial = false;
  m->StartRoutine(m->CheckStartTutorial(42));
  m->CheckTutorial_OpenScene("Nowhere");
  RunFrames(30);
  EXPECT_FALSE(TouchesLocked());
  EXPECT_EQ(Status(), S::Playing);
  // The where-to-get navigator's market move hands the manager its keyword.
  const auto& keyword = GetItemTutorialMarketKeywordSeam().Get();
  ASSERT_TRUE(keyword);
  keyword("Apple");
  EXPECT_EQ(m->Market_SearchKeyword, "Apple");
}

}  // namespace
