// The client's sample main tutorial over the loopback server: from the home's start it plays
// every step kind but the drag guide to its finishing save point, the player's click gated to the
// arrow's target;
// a saved save point resumes after it, and the finished tutorial starts nothing.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "build_paths.h"
#include "context/quest/cd_tutorial.h"
#include "field/grid/constants.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_answers.h"
#include "tutorial/qm_tutorial_manager.h"

namespace {

constexpr const char* kSave = "dovrel_game://v1/user/tutorial/save";

class TutorialSamplePlayTest : public CommerceRequestsTest {
 protected:
  std::string ExtraRows() override {
    return "INSERT INTO TutorialSavePoint (SavePointId, TutorialId) VALUES (2, 1);"
           "INSERT INTO TutorialString (TutorialStringId, Name_Kor, Name_Eng, Name_Jpn) VALUES (1, 'a', 'a', 'Hello');";
  }
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    rt::Resources::SetRoot(std::string(QM_SOURCE_DIR) + "/data/ui/windows");
    UITutorialSeam().Install(std::make_shared<QmTutorialUIAnswers>());
    Replies(R"({"replies": {"dovrel_game://v1/user/tutorial/save": [{"data": {"savePointId": 1}},
                                                                   {"data": {"savePointId": 2, "completedAllTutorial": 1}}]}})");
  }
  void TearDown() override {
    QmTutorialManager::Reset();
    CommerceRequestsTest::TearDown();
  }
  QmTutorialManager* Load() {
    rt::GameObject* go = QmUtil::PrefabToGameObject("Singleton_TutorialManager/TutorialManager", eBundleNameType::None);
    EXPECT_NE(go, nullptr);
    return go ? go->GetComponent<QmTutorialManager>() : nullptr;
  }
  QmUIButton* Button(const std::string& name) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->AddComponent<rt::ui::UIWidget>();
    auto* b = go->AddComponent<QmUIButton>();
    b->soundTypeName = "None";
    return b;
  }
  void Click(QmUIButton* b) { b->GetGameObject()->SendMessage("OnClick"); }
  // The save points the server was sent, in order.
  std::vector<int32_t> SavedPoints() {
    std::vector<int32_t> ids;
    for (const OVDictionaryPtr& body : Bodies(kSave)) ids.push_back(static_cast<int32_t>(Int64(body, "savePointId")));
    return ids;
  }
  CDTutorial& Progress() { return *ClientData::MyUser()->Tutorial; }
};

TEST_F(TutorialSamplePlayTest, TheHomeTutorialPlaysEveryKindButTheDragGuideToItsLastSavePoint) {
  QmUIButton* bag = Button("Btn_Inventory");
  QmUIButton* back = Button("Btn_Back");
  QmTutorialManager* m = Load();
  ASSERT_NE(m, nullptr);
  const QmTutorialData* data = m->FindTutorial(100);
  ASSERT_NE(data, nullptr);
  std::set<std::string> kinds;
  int32_t position = 0;
  for (const auto& [id, step] : data->TutorialStepDic) {
    kinds.insert(step->TutorialType);
    EXPECT_EQ(id, 100 + ++position) << "a step's id is its tutorial's and its place";
  }
  EXPECT_EQ(kinds.size(), 15u) << "every step kind";
  // Its first guide is the arrow on the bag, which its talk asks the player to tap: no finger
  // drags across the floor beside it.
  EXPECT_FALSE(kinds.count("QmTask_TutorialStep_Drag"));
  EXPECT_EQ(data->TutorialStepDic.size(), 20u);

  m->CheckTutorial_OpenScene("MainRoom");
  ASSERT_TRUE(Pump([&] { return m->CurrentCompleteType == TCompleteType::BUTTON_CLICK; }));
  EXPECT_TRUE(Constants::IsStartTutorial);
  EXPECT_FALSE(back->isEnabled()) << "the arrow's step disabled every other button";
  ASSERT_TRUE(Pump([&] { return Constants::TUTO_Target_ButtonName == "Btn_Inventory"; }));

  int bagOpened = 0;
  bag->onClick.push_back(rt::ui::EventDelegate([&] { ++bagOpened; }));
  Click(back);
  Frames(30);
  EXPECT_EQ(m->CurrentCompleteType, TCompleteType::BUTTON_CLICK) << "a click elsewhere is held back";
  EXPECT_TRUE(SavedPoints().empty());
  Click(bag);
  EXPECT_EQ(bagOpened, 1) << "the target's click passes the gate";
  ASSERT_TRUE(Pump([&] { return SavedPoints().size() == 1; }));

  // The rest plays on by itself (its farm step names no tiles: nothing to buy in the client yet).
  ASSERT_TRUE(Pump([&] { return !Constants::IsStartTutorial && SavedPoints().size() == 2; }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(SavedPoints(), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(Progress().CheckTutorialBaseComplete(1));
  EXPECT_TRUE(Progress().isTutorialComplete_MainRoom) << "the home's tutorial is done";
  EXPECT_TRUE(m->IsTutorialReady);
  EXPECT_TRUE(back->isEnabled()) << "the finish gives the buttons back";
  EXPECT_TRUE(m->ArrowObjectList.empty() || !m->ArrowObjectList.begin()->second);
  EXPECT_FALSE(m->StartDrag);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));

  // Done: the home starts nothing again.
  m->CheckTutorial_OpenScene("MainRoom");
  Frames(30);
  EXPECT_FALSE(Constants::IsStartTutorial);
}

TEST_F(TutorialSamplePlayTest, ASavedPointResumesAfterItAndTheLastOneLeavesNothing) {
  Progress().Saved_SavePointId = 1;
  Progress().Complete_SavePointList = {1};
  QmTutorialManager* m = Load();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->CheckSavedTutorial());
  EXPECT_EQ(m->PlayTutorialStepID, 111) << "the step after the click check that saved 1";
  ASSERT_TRUE(Pump([&] { return !Constants::IsStartTutorial && !SavedPoints().empty(); }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(SavedPoints(), (std::vector<int32_t>{2})) << "only the save point still to come";
  QmTutorialManager::Reset();

  Progress().Saved_SavePointId = 2;
  m = Load();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->CheckSavedTutorial()) << "a held save point counts as handled";
  Frames(10);
  EXPECT_EQ(m->TutorialTaskGroup.Get(), nullptr) << "the finishing save point leaves nothing to play";
  EXPECT_FALSE(Constants::IsStartTutorial);
}

}  // namespace
