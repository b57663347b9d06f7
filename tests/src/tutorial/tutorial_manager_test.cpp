// The tutorial manager: scripts loaded from its children, start conditions, the resume from the
// saved save point, starts by scene and window, the gate, the local mode's answers and the jump.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../player_fixture.h"
#include "context/quest/cd_tutorial.h"
#include "engine_harness.h"
#include "field/camera/qm_input_manager.h"
#include "field/grid/constants.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_utils.h"
#include "foundation/util/qm_util_resources.h"
#include "network/qm_network.h"
#include "offline/qm_local_tutorial_messages.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/assets/resources.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_answers.h"
#include "tutorial/qm_tutorial_manager.h"
#include "tutorial/qm_tutorial_seams.h"

namespace {

using namespace Quenmar::GameData;

// Runs the tutorial manager on small scripts whose steps only append their id to one shared list,
// so a test reads what was played, and in which order, from that list. The fixture fills the
// tables, registers the two step kinds and logs in a user; Make then builds a manager from
// condition text and scripts. A test sets the user's progress, triggers a start by scene, window,
// jump or server answer, runs frames so the steps can play, and compares the list. The list
// outlives a start, so tests clear it between runs that play something.
std::vector<int32_t>& Played() {
  static std::vector<int32_t> played;
  return played;
}

// Step kinds that note their id when they run; the save one is a save point.
class QmTask_TutorialStep_TestMark : public QmTask_TutorialStep {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint>) override {
    Played().push_back(TutorialStepId);
    co_return;
  }
};
// Derives from the real save step but replaces its routine, so playing it sends nothing and leaves
// only its id. The manager still finds NeedSave, SavePointId and the next-step fields on it.
class QmTask_TutorialStep_TestSave : public QmTask_TutorialStep_SavePoint {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint>) override {
    Played().push_back(TutorialStepId);
    co_return;
  }
};

// The fields travel as JSON text inside the JSON entry. Passing a plain string instead of an
// object gives text that is valid JSON but no object, a case the loading test uses.
nlohmann::json Step(const char* kind, nlohmann::json fields) {
  return {{"classtype", kind}, {"JsonString", fields.dump()}};
}
// The tutorial id comes from the step id by integer division: 104 / 100 * 100 is 100.
nlohmann::json Mark(int id) { return Step("QmTask_TutorialStep_TestMark", {{"TutorialStepId", id}, {"TutorialId", id / 100 * 100}}); }
// A next of 0 means that no step follows the save point, as for 203. With ignoreNext set, a resume
// goes to the following save point's step instead of to next.
nlohmann::json Save(int id, int savePoint, int next, bool ignoreNext = false) {
  return Step("QmTask_TutorialStep_TestSave", {{"TutorialStepId", id}, {"TutorialId", id / 100 * 100}, {"NeedSave", true},
                                               {"SavePointId", savePoint}, {"Next_StepId", next},
                                               {"IgnoreNextSteps", ignoreNext}});
}

// Save points 1-3 belong to the main tutorial 100, 5 and 6 to the window tutorial 200, 9 to
// tutorial 300 (main by range, loaded after 200); 7 is held by no step.
constexpr const char* kTables = R"(
INSERT INTO TutorialData (TutorialId, TutorialStartType, TutorialStartValue) VALUES
  (1, 0, 'MainRoom'), (2, 1, 'Friends_main'), (4, 1, 'Postbox_main'), (1, 1, 'Ignored');
INSERT INTO TutorialSavePoint (SavePointId, TutorialRewardId, TutorialId) VALUES
  (1, 0, 1), (2, 0, 1), (3, 0, 1), (5, 0, 2), (6, 0, 2), (7, 0, 1), (9, 0, 1);
INSERT INTO TutorialString (TutorialStringId, Name_Kor, Name_Eng, Name_Jpn) VALUES (11, 'a', 'a', 'a'), (12, 'b', 'b', 'b');
INSERT INTO TutorialReward (TutorialRewardId) VALUES (1);
)";

class TutorialManagerTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenAllTables(kTables);
    // Scripts name their step kinds by class name and unknown names are skipped, so both kinds
    // must be registered before a manager loads a script.
    QmTaskUtils::RegisterTaskClass(
        QmTutorialStepRegistration<QmTask_TutorialStep_TestMark>("QmTask_TutorialStep_TestMark", "TestMark"));
    QmTaskUtils::RegisterTaskClass(QmTutorialStepRegistration<QmTask_TutorialStep_TestSave>(
        "QmTask_TutorialStep_TestSave", "TestSave", "QmTask_TutorialStep_SavePoint"));
    QmTaskUtils::ResetTables();
    Played().clear();
    user_ = &NewLogin();
    // The platform service: starts are decided here (the local mode asks its server side).
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    TutorialStartFromLoginSeam().Install(QmTutorialStartFromLogin([] { return true; }));
  }
  void TearDown() override {
    QmTaskUtils::RemoveRegistration("QmTask_TutorialStep_TestMark");
    QmTaskUtils::RemoveRegistration("QmTask_TutorialStep_TestSave");
    QmTaskUtils::ResetTables();
    // The tables are shared by the whole process, so rows left here would still be there for the
    // next test.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    PlayerTest::TearDown();
  }

  // The manager on a scene object with one child per script, the conditions in their text order.
  QmTutorialManager* Make(const std::string& conditions, const std::vector<std::pair<int, nlohmann::json>>& scripts) {
    rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
    // The manager loads its scripts from its children when it wakes, so they must all be attached
    // before the component is added and activated.
    for (const auto& [id, script] : scripts) {
      rt::GameObject* child = rt::GameObject::Create("Tutorial_" + std::to_string(id));
      child->SetParent(root, false);
      auto* data = child->AddComponent<QmTutorialData>();
      data->tutorialID = id;
      data->tutorialJsonString = script.dump();
    }
    // Template fields are set before the component wakes: add it to an inactive object.
    root->SetActive(false);
    auto* m = root->AddComponent<QmTutorialManager>();
    m->TutorialConditions_Data = conditions;
    root->SetActive(true);
    // The manager becomes the current one by waking. A test that builds a second one calls Reset
    // first.
    EXPECT_EQ(QmTutorialManager::GET(), m);
    return m;
  }
  // The usual client: main tutorial 100 (base 1, range 100-100 and 300), window tutorial 200
  // (base 2 on Friends_main), tutorial 300 main by range but after 200.
  QmTutorialManager* MakeUsual(bool friendTutorial = false) {
    // The order of the two entries matters because their ranges overlap: 200 lies in 200-200 and
    // also in 100-300. Base 2 is written first and so gets tutorial 200, while 300 fits only base
    // 1.
    const std::string conditions = std::string(R"({"2": {"BaseTutorialID": 2, "openCondition": "OPEN_UI",
        "UIWindowType": "Friends_main", "isFriendTutorial": )") + (friendTutorial ? "true" : "false") + R"(,
        "StartTutorialId": 200, "EndTutorialId": 200},
      "1": {"BaseTutorialID": 1, "openCondition": "OPEN_SCENE", "SceneName": ")" + QmTutorialLoadedSceneName() +
                                   R"(", "StartTutorialId": 100, "EndTutorialId": 300}})";
    // Step 103 is the only one that ignores its next steps, which makes save point 2 the special
    // case when resuming. There is no save point 4, so 5 follows 3 across two tutorials.
    return Make(conditions, {{100, {Save(101, 1, 102), Mark(102), Save(103, 2, 104, true), Mark(104), Save(105, 3, 106), Mark(106)}},
                             {200, {Save(201, 5, 202), Mark(202), Save(203, 6, 0)}},
                             {300, {Save(301, 9, 302), Mark(302)}}});
  }
  void Frames(int n = 5) { h_.Step(n); }
  CDTutorial& Progress() { return *user_->Tutorial; }

  testing_support::EngineHarness h_;
  CDUser* user_ = nullptr;
};

TEST_F(TutorialManagerTest, ScriptsLoadTheFirstOfEachIdAndOnlyKnownKinds) {
  // Of the six entries in the first child, two survive: the first 101 and 104. 102 has an unknown
  // kind, 103 a known kind that is no tutorial step, the second 101 repeats an id, and the last
  // has no fields to read.
  QmTutorialManager* m = Make("", {{100, {Mark(101), Step("QmTask_NoSuchKind", {{"TutorialStepId", 102}}),
                                          Step("QmTask_WaitTime", {{"TutorialStepId", 103}}),
                                          Step("QmTask_TutorialStep_TestMark", {{"TutorialStepId", 101}, {"NeedSave", true}}),
                                          Step("QmTask_TutorialStep_TestMark", {{"TutorialStepId", 104}, {"SavePointId", 8}}),
                                          Step("QmTask_TutorialStep_TestMark", "not an object")}},
                                   {100, {Mark(150)}}});
  QmTutorialData* data = m->FindTutorial(100);
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(m->TutorialDict.size(), 1u) << "a second child of the same id is not loaded";
  std::vector<int32_t> ids;
  for (const auto& [id, step] : data->TutorialStepDic) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int32_t>{101, 104})) << "unknown and non-tutorial kinds are skipped";
  EXPECT_FALSE(data->Step(101)->NeedSave) << "the first step of an id wins";
  EXPECT_EQ(data->Step(104)->SavePointId, 0) << "a step that does not save has no save point";
  EXPECT_EQ(data->Step(104)->TutorialType, "QmTask_TutorialStep_TestMark");

  QmTask_TutorialStep* first = data->Step(101);
  m->Init();
  EXPECT_EQ(m->FindTutorial(100)->Step(101), first) << "a second Init keeps the loaded steps";
  EXPECT_EQ(m->stringKeyList, (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(m->RewardDics.at(1), "보상아이디 1");
  // All seven rows of the save-point table are here, although no script in this test saves, so the
  // count comes from the table alone.
  EXPECT_EQ(m->SavePointIdDic.size(), 7u);
}

TEST_F(TutorialManagerTest, TemplateConditionsWinAndEachTutorialGetsItsBase) {
  QmTutorialManager* m = MakeUsual();
  ASSERT_NE(m->FindCondition(1), nullptr);
  EXPECT_EQ(m->FindCondition(1)->openCondition, TOpenCondition::OPEN_SCENE) << "the table's second row of base 1 loses";
  EXPECT_EQ(m->FindCondition(1)->StartTutorialId, 100);
  ASSERT_NE(m->FindCondition(4), nullptr) << "a table-only base";
  EXPECT_EQ(m->FindCondition(4)->UIWindowType, "Postbox_main");
  // A table row carries no tutorial range, so the start id stays 0. That is why showing the
  // Postbox_main window later starts nothing.
  EXPECT_EQ(m->FindCondition(4)->StartTutorialId, 0);
  EXPECT_EQ(m->TutorialCondition_OpenUI.count("Friends_main"), 1u);
  // Only the template's scene is indexed. The table's MainRoom row also belongs to base 1 and is
  // dropped with it, so it cannot start the tutorial from a second scene.
  EXPECT_EQ(m->TutorialCondition_OpenScene.size(), 1u);
  EXPECT_EQ(m->FindTutorial(200)->baseTutorialID, 2) << "the first condition in order whose range holds it";
  EXPECT_EQ(m->FindTutorial(300)->baseTutorialID, 1);
  EXPECT_EQ(m->FindTutorial(200)->Step(202)->TutorialBaseId, 2);

  // Conditions that are not JSON stop the building; the table's rows are not reached.
  QmTutorialManager::Reset();
  QmTutorialManager* broken = Make("{not json", {{100, {Mark(101)}}});
  EXPECT_TRUE(broken->TutorialConditions.empty());
  EXPECT_EQ(broken->FindTutorial(100)->baseTutorialID, 0);
}

TEST_F(TutorialManagerTest, SavePointArithmetic) {
  QmTutorialManager* m = MakeUsual();
  EXPECT_EQ(m->GetNextSavePoint(1), 2);
  EXPECT_EQ(m->GetNextSavePoint(9), 0) << "the last save point has no follower";
  EXPECT_EQ(m->IsCorrectSavePoint(1), 1);
  // Save point 2 is held by step 103, whose IgnoreNextSteps is set, so the answer is its follower,
  // 3. Save point 1 is held by 101 without that flag and stays as it is.
  EXPECT_EQ(m->IsCorrectSavePoint(2), 3) << "a save point that ignores the steps after it moves on";
  EXPECT_EQ(m->IsCorrectSavePoint(0), 0);
  EXPECT_EQ(m->GetNextStepId(101), 102) << "a save point continues with its next step";
  EXPECT_EQ(m->GetNextStepId(102), 103);
  EXPECT_EQ(m->GetNextStepId(203), 0) << "a save point without a next step";
  EXPECT_EQ(m->GetNextStepId(107), 0) << "no such step";
  ASSERT_NE(m->GetNextSavePointStep(5), nullptr);
  // The follower of 5 is 6, held by step 203 of the same tutorial 200; the plain step 202 between
  // them is passed over.
  EXPECT_EQ(m->GetNextSavePointStep(5)->TutorialStepId, 203);
  EXPECT_EQ(m->GetNextSavePointStep(3), nullptr) << "save point 5 follows 3 but no tutorial holds both";
  EXPECT_EQ(m->GetNextSavePointStep(9), nullptr);
  EXPECT_EQ(m->GetTutorialDataId(), 1000);
  // One past the last step of the tutorial: 106 + 1.
  EXPECT_EQ(m->GetTutorialStepID(100), 107);
}

TEST_F(TutorialManagerTest, TheGameStartResumesFromTheSavedSavePoint) {
  struct Case {
    int32_t saved;
    std::vector<int32_t> played;
    const char* why;
  };
  // Compare 2 with 3. Saved 3 belongs to step 105 and goes on with its next step, 106, so 105 is
  // not repeated. Saved 2 is moved on to 3 because of its flag, but there 105 itself has not been
  // played yet, so it runs first; 104 is left out.
  const Case cases[] = {
      {0, {101, 102, 103, 104, 105, 106}, "nothing saved: the scene's base starts at its first step"},
      {1, {101, 102, 103, 104, 105, 106}, "a save point on the first step replays that step"},
      {2, {105, 106}, "a save point that ignores the steps after it resumes at the next save point's step"},
      {3, {106}, "the step after the save point"},
      {9, {}, "a tutorial after a non-main one does not resume, and the scene does not start either"},
      {7, {}, "no step holds the save point: no resume and no scene start"},
  };
  for (const Case& c : cases) {
    QmTutorialManager* m = MakeUsual();
    // Must be set before InitTutorial, which reads the saved point to choose between resuming and
    // the scene's start.
    Progress().Saved_SavePointId = c.saved;
    Played().clear();
    m->InitTutorial();
    Frames(20);
    EXPECT_EQ(Played(), c.played) << c.why;
    EXPECT_FALSE(Constants::IsStartTutorial) << c.why << ": the group's end lowers the gate";
    m->InitTutorial();
    Frames(5);
    EXPECT_EQ(Played(), c.played) << "the start decision runs once per manager";
    // Each case needs a new manager: the start decision is made once per manager, so a kept one
    // would play nothing for the later cases.
    QmTutorialManager::Reset();
  }
}

TEST_F(TutorialManagerTest, WindowShowsStartTheirTutorialOnce) {
  using S = QmUIWindow::UIState;
  QmTutorialManager* m = MakeUsual();
  m->OnWindowStateChanged(nullptr, eQmWindowType::Friends_main, S::None, S::ShowAction);
  Frames();
  EXPECT_TRUE(Played().empty()) << "no window tutorial before the home tutorial is done";

  // The home tutorial's flag is what held back the first show; the same call succeeds below once
  // it is set.
  Progress().isTutorialComplete_MainRoom = true;
  m->OnWindowStateChanged(nullptr, eQmWindowType::Friends_main, S::None, S::Hide);
  Frames();
  EXPECT_TRUE(Played().empty()) << "only the show states test";
  m->OnWindowStateChanged(nullptr, eQmWindowType::Friends_main, S::None, S::ShowAction);
  Frames(20);
  EXPECT_EQ(Played(), (std::vector<int32_t>{201, 202, 203}));
  Played().clear();
  // The same window type arrives twice in a row, and the manager remembers the last one it tested.
  // Without that memory the tutorial would start again when the opening animation ends.
  m->OnWindowStateChanged(nullptr, eQmWindowType::Friends_main, S::ShowAction, S::Show);
  Frames(20);
  EXPECT_TRUE(Played().empty()) << "a window passing through both show states is tested once";

  // Another window in between allows a new test; with the opening save done only the closing one plays.
  m->OnWindowStateChanged(nullptr, eQmWindowType::Postbox_main, S::None, S::Show);
  Frames(20);
  // Postbox_main belongs to base 4, known only from the table and with start id 0. The refused
  // show still replaces the remembered window, which lets Friends_main be tested again below.
  EXPECT_TRUE(Played().empty()) << "a base naming no loaded tutorial is refused";
  EXPECT_FALSE(Constants::IsStartTutorial) << "a refused start leaves touches free";
  EXPECT_FALSE(QmInputManager::GetStopTouch());
  // Save point 5 belongs to step 201, so the start moves on to the step of the next save point, 6,
  // which is 203. Step 202 is not played again.
  Progress().Complete_SavePointList = {5};
  m->OnWindowStateChanged(nullptr, eQmWindowType::Friends_main, S::None, S::Show);
  Frames(20);
  EXPECT_EQ(Played(), (std::vector<int32_t>{203}));

  Played().clear();
  Progress().Complete_TutorialBaseList = {2};
  // Showing another window first is part of the check: with Friends_main still remembered, the
  // next show would be ignored anyway and the empty list would prove nothing about the completed
  // base.
  m->OnWindowStateChanged(nullptr, eQmWindowType::Postbox_main, S::None, S::Show);
  m->OnWindowStateChanged(nullptr, eQmWindowType::Friends_main, S::None, S::Show);
  Frames(20);
  EXPECT_TRUE(Played().empty()) << "a completed base does not start again";

  // Emptied so that only the all-done flag can stop the start.
  Progress().Complete_TutorialBaseList.clear();
  Progress().isCompletedAllTutorial = true;
  m->OnWindowStateChanged(nullptr, eQmWindowType::Postbox_main, S::None, S::Show);
  m->OnWindowStateChanged(nullptr, eQmWindowType::Friends_main, S::None, S::Show);
  Frames(20);
  EXPECT_TRUE(Played().empty()) << "all tutorials done: no automatic start";
}

TEST_F(TutorialManagerTest, SkippedWindowTypesAndFriendHomeTutorials) {
  using S = QmUIWindow::UIState;
  QmTutorialManager* m = MakeUsual(/*friendTutorial=*/true);
  // Set so that the missing start at the end comes from the friend-home condition and not from an
  // unfinished home tutorial.
  Progress().isTutorialComplete_MainRoom = true;
  m->OnWindowStateChanged(nullptr, eQmWindowType::Request_main, S::None, S::Show);
  // The remembered window changes within the call itself, so no frames are needed before looking
  // at it. An empty name means the show was skipped before any test.
  EXPECT_EQ(m->lastWindowType, "") << "the request board asks by itself";
  m->OnWindowStateChanged(nullptr, eQmWindowType::Guestbook_user_write, S::None, S::Show);
  EXPECT_EQ(m->lastWindowType, "") << "the guest-book write window only in write mode";
  TutorialGuestBookWriteModeSeam().Install(QmTutorialGuestBookWriteMode([] { return true; }));
  m->OnWindowStateChanged(nullptr, eQmWindowType::Guestbook_user_write, S::None, S::Show);
  EXPECT_EQ(m->lastWindowType, "Guestbook_user_write");
  m->OnWindowStateChanged(nullptr, eQmWindowType::Friends_main, S::None, S::Show);
  Frames(20);
  EXPECT_TRUE(Played().empty()) << "a friend-home tutorial does not start at home";
}

TEST_F(TutorialManagerTest, TheGateRisesAndFinishClearsEveryRecord) {
  QmTutorialManager* m = MakeUsual();
  // Both answer objects are built without being given the manager, yet they report and change its
  // state, so they depend on m being the current one.
  QmTutorialUIAnswers ui;
  QmTutorialSlotAnswers slots;
  m->StartTutorial();
  EXPECT_TRUE(Constants::IsStartTutorial);
  EXPECT_TRUE(Constants::TUTO_LOCK_CAMERADRAG);
  EXPECT_TRUE(Constants::TUTO_LOCK_UISCROLL);
  EXPECT_TRUE(QmInputManager::GetStopTouch());
  EXPECT_TRUE(ui.IsStartTutorial());
  EXPECT_TRUE(ui.IsStopClick());
  EXPECT_TRUE(slots.Lock_UI_Open());

  // These calls record an item only while the gate is up, so StartTutorial has to come first. The
  // last lines of the test repeat this one with the gate down.
  m->CheckTutorialItemBuy(40);
  m->CheckTutorialItemSell(41);
  m->CheckTutorialItemFarming(7);
  m->CheckTutorialItemHarvestOne(8);
  m->CheckTutorialItemHarvestNow(9);
  ui.CheckTutorial_ButtonClick("Btn_Shop");
  slots.SetDrop_TargetId(12);
  m->Click_Target_Button_Name = "Btn_Ok";
  m->TargetItemId = 3;
  m->TargetTileCoord = TileCoord(4, 5);
  m->CharSeat_Complete = true;
  EXPECT_EQ(m->BuyItemId, 40);
  EXPECT_EQ(m->Click_Button_Name, "Btn_Shop");
  EXPECT_EQ(m->Drop_TargetId, 12);
  EXPECT_EQ(ui.ClickTargetButtonName(), "Btn_Ok");
  EXPECT_EQ(ui.TargetItemId(), 3);

  m->FinishTutorial();
  EXPECT_FALSE(Constants::IsStartTutorial);
  EXPECT_FALSE(Constants::TUTO_LOCK_CAMERADRAG);
  EXPECT_FALSE(QmInputManager::GetStopTouch());
  EXPECT_FALSE(slots.Lock_UI_Open());
  // The values are copied into the list here, after the finish, so the loop sees the cleared
  // fields. BuyItemId was 40, Drop_TargetId 12 and TargetItemId 3 just before.
  for (int32_t v : {m->TouchedItemId, m->LongTouchedItemId, m->BuyItemId, m->SellItemId, m->Farm_ItemId,
                    m->HarvestOne_ItemId, m->Harvest_Now_ItemId, m->BuyFarmCount, m->Crops_Plants_Count,
                    m->Harvest_Item_Count, m->Drop_TargetId, m->TargetItemId})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(m->Click_Button_Name, "");
  EXPECT_EQ(m->Click_Target_Button_Name, "");
  EXPECT_EQ(m->TargetTileCoord, TileCoord(0, 0));
  EXPECT_FALSE(m->CharSeat_Complete);

  m->CheckTutorialItemBuy(40);
  EXPECT_EQ(m->BuyItemId, 0) << "nothing is recorded while no tutorial runs";
}

TEST_F(TutorialManagerTest, PlayingWithoutScriptsCountsAsFinished) {
  // No children means there is nothing to play. The gate must be down again as soon as the call
  // returns, since no last step will ever come to lower it.
  QmTutorialManager* m = Make("", {});
  m->PlayTutorialTask();
  EXPECT_FALSE(Constants::IsStartTutorial);
  EXPECT_TRUE(Progress().isTutorialComplete_MainRoom);
  EXPECT_TRUE(Progress().isCompletedAllTutorial);
}

TEST_F(TutorialManagerTest, TheFarmCheckNeedsEveryTile) {
  QmTutorialManager* m = MakeUsual();
  // Switches on a check that the manager makes each frame, which is why one frame is run after
  // every change of the tiles.
  m->CheckFarms = true;
  m->farmsCoords = {TileCoord(1, 1), TileCoord(2, 1)};
  m->Field_FarmCoords = {TileCoord(2, 1)};
  Frames(1);
  EXPECT_FALSE(m->SetFarmsComplete);
  // The missing tile is added last although it is the first one wanted, so the order of the two
  // lists does not matter, only that each wanted tile is found.
  m->Field_FarmCoords.push_back(TileCoord(1, 1));
  Frames(1);
  EXPECT_TRUE(m->SetFarmsComplete);
  EXPECT_FALSE(m->CheckPostion({}));
}

TEST_F(TutorialManagerTest, TheLocalModeStartsOnlyOnItsAnswerAndTakesItsSavedProgress) {
  // Overrides the fixture's platform kind. In this mode opening the scene only sends a question,
  // and the tutorial starts when a successful answer arrives.
  QmNetwork::Kind = eQmNetworkKind::Client;
  QmTutorialManager* m = MakeUsual();
  m->CheckTutorial_OpenScene(QmTutorialLoadedSceneName());
  Frames(10);
  EXPECT_TRUE(Played().empty()) << "the local sender answers every request with a failure";
  EXPECT_FALSE(Constants::IsStartTutorial) << "nothing is left locked";

  RES_TutorialStartCheck start;
  start.TutorialBaseID = 99;
  // The return value tells whether the result code was accepted, not whether a tutorial started:
  // 200 with the unknown base 99 gives true and plays nothing.
  EXPECT_TRUE(m->OnResCheckTutorial(200, start)) << "a base without a condition starts nothing";
  start.TutorialBaseID = 1;
  // The base is valid now, so the refusal comes from the result code alone. The same answer with
  // 200 below starts base 1 at its first step, 101.
  EXPECT_FALSE(m->OnResCheckTutorial(110, start));
  Frames(5);
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(m->OnResCheckTutorial(200, start));
  Frames(20);
  EXPECT_EQ(Played(), (std::vector<int32_t>{101, 102, 103, 104, 105, 106}));

  RES_TutorialInfo saved;
  saved.Tutorial_Base_Id = 1;
  saved.isTutorialFinish = true;
  // The progress is a separate object inside the answer and has to be created before its fields
  // are filled.
  saved.Tutorial = std::make_shared<QmDBTutorial>();
  saved.Tutorial->Saved_SavePointId = 3;
  saved.Tutorial->Complete_SavePointList = {1, 2, 3};
  // Raises the gate by hand, so that a refused save leaving it up and a finishing save lowering it
  // can be told apart.
  m->StartTutorial();
  EXPECT_FALSE(m->OnResSaveTutorial(600003, saved));
  EXPECT_TRUE(Constants::IsStartTutorial) << "a refused save changes nothing";
  EXPECT_TRUE(m->OnResSaveTutorial(200, saved));
  EXPECT_FALSE(Constants::IsStartTutorial) << "a finishing save ends the tutorial";
  EXPECT_EQ(Progress().Saved_SavePointId, 3);
  EXPECT_TRUE(Progress().CheckSavePointComplete(2));
  // No list of completed bases is filled in the answer. Base 1 is named only by Tutorial_Base_Id,
  // and isTutorialFinish says that it has ended.
  EXPECT_TRUE(Progress().CheckTutorialBaseComplete(1));
}

TEST_F(TutorialManagerTest, TheNextStepJumpAndTheHomeTutorialsCompletion) {
  QmTutorialManager* m = MakeUsual();
  // The jump enters the script at 104 and plays on to its end, whatever the save points before it
  // say; nothing is saved or completed in this test.
  m->PlayNextStep(104);
  Frames(20);
  EXPECT_EQ(Played(), (std::vector<int32_t>{104, 105, 106}));
  Played().clear();
  m->PlayNextStep(107);
  Frames(5);
  EXPECT_TRUE(Played().empty()) << "no such step";
  EXPECT_EQ(m->PlayTutorialID, 100);

  // Base 1 starts in this scene, not in "MainRoom": its end marks nothing.
  m->CheckMainRoomComplete(1);
  EXPECT_FALSE(Progress().isTutorialComplete_MainRoom);
  // The condition is given as a number here and by name in MakeUsual; the text may use either
  // form.
  m->TutorialConditions_Data =
      R"({"1": {"BaseTutorialID": 1, "openCondition": 1, "SceneName": "MainRoom", "StartTutorialId": 100, "EndTutorialId": 100}})";
  // A second Init builds the conditions again from the changed text but keeps the loaded steps.
  // Without it base 1 would still be tied to the loaded scene and the next call would mark
  // nothing.
  m->Init();
  m->CheckMainRoomComplete(1);
  EXPECT_TRUE(Progress().isTutorialComplete_MainRoom);
}

}  // namespace
