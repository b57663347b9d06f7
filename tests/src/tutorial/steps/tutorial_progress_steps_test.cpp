// The progress steps: the item check and the skip it sets, the farm wait, the instant harvest,
// the ready flag, rewards and save points (already saved, finishing, jumping on) and how the
// skip flag ends at a save.

#include <memory>
#include <string>

#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/quest/cd_tutorial.h"
#include "tutorial/steps/qm_task_tutorial_step_progress.h"
#include "../tutorial_steps_fixture.h"

namespace tutorial_steps_test {
namespace {

using Save = QmTask_TutorialStep_SavePoint;

class ProgressStepsTest : public TutorialStepsTest {
 protected:
  // The reference leads to the current user's own progress, so a change made through it is what
  // the steps see.
  CDTutorial& Progress() { return *ClientData::MyUser()->Tutorial; }
  // A manager with one tutorial 1200 whose steps are marks of their id.
  QmTutorialData* AddTutorial(int32_t id, const nlohmann::json& script) {
    rt::GameObject* child = rt::GameObject::Create("Tutorial_" + std::to_string(id));
    child->SetParent(m_->GetGameObject(), false);
    auto* data = child->AddComponent<QmTutorialData>();
    data->tutorialID = id;
    data->tutorialJsonString = script.dump();
    // Init comes after the child has its id and script, so that the new tutorial is complete when
    // the manager takes it in. The returned component belongs to its game object, and the caller
    // must not delete it.
    m_->Init();
    return m_->FindTutorial(id);
  }
};

// The count must match exactly, not merely be reached. With two of item 60 in the inventory, a
// target of 1 sets the skip just as 3 does, and only 2 lets the tutorial go on. Type 1 counts
// placed objects, and type 0 never skips.
TEST_F(ProgressStepsTest, TheItemCheckSetsTheSkipFlagWhenTheCountDiffers) {
  ClientData::MyUser()->Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(60, 2));
  Place(40, TileCoord(1, 1));
  struct Case {
    int32_t type, item, count;
    bool skip;
  };
  for (const Case c : {Case{2, 60, 1, true}, Case{2, 60, 2, false}, Case{2, 60, 3, true}, Case{0, 60, 0, false},
                       Case{1, 40, 1, false}, Case{1, 40, 0, true}}) {
    // The flag starts as the opposite of what is expected, so a step that wrote nothing would fail
    // in every case. This also shows that a passed check takes an earlier skip away.
    m_->ignoreUntilNextSavePoint = !c.skip;
    auto step = Make<QmTask_TutorialStep_CheckCondition>(
        "QmTask_TutorialStep_CheckCondition", {{"CheckType", c.type}, {"CheckTargetItemId", c.item}, {"TargetCount", c.count}});
    EXPECT_LE(Run(step), 1);
    EXPECT_EQ(m_->ignoreUntilNextSavePoint, c.skip) << c.type << " " << c.item << " " << c.count;
  }
}

TEST_F(ProgressStepsTest, TheFarmStepWaitsForEveryTileInAnyOrderAndAnEmptyListIsDone) {
  m_->StartTutorial();
  auto step = Make<QmTask_TutorialStep_Farm>(
      "QmTask_TutorialStep_Farm", {{"FarmPositions", {{{"x", 4}, {"y", 5}}, {{"x", 6}, {"y", 5}}}}});
  rt::RoutineHandle h = Start(step);
  Frames(5);
  EXPECT_TRUE(m_->CheckFarms);
  // The second tile of the list is bought first. The next call names the missing tile (4, 5) but
  // another item, so it neither fills the tile nor raises the count, which ends at 2 after three
  // calls.
  m_->CheckTutorialFarmBuy(Constants::Farm_Id, 1, TileCoord(6, 5));
  m_->CheckTutorialFarmBuy(Constants::Farm_Id + 1, 1, TileCoord(4, 5));
  Frames(5);
  EXPECT_TRUE(h.IsRunning()) << "another item is no farm plot";
  m_->CheckTutorialFarmBuy(Constants::Farm_Id, 1, TileCoord(4, 5));
  EXPECT_GE(Finish(h, 3), 0);
  EXPECT_EQ(m_->BuyFarmCount, 2);
  EXPECT_TRUE(m_->CheckFarms) << "the farm check stays on";

  // The step has no FarmPositions at all, which is treated like an empty list and not as an error.
  auto empty = Make<QmTask_TutorialStep_Farm>("QmTask_TutorialStep_Farm", nlohmann::json::object());
  EXPECT_LE(Run(empty), 1) << "nothing to wait for";
}

TEST_F(ProgressStepsTest, ReadyAndAHarvestWithoutFarmsTakeAFrame) {
  m_->IsTutorialReady = false;
  auto ready = Make<QmTask_TutorialStep_Ready>("QmTask_TutorialStep_Ready", nlohmann::json::object());
  EXPECT_LE(Run(ready), 1);
  EXPECT_TRUE(m_->IsTutorialReady);
  // Nothing with item id 3 has been placed, so there is nothing to harvest and the step must not
  // wait for it.
  auto harvest = Make<QmTask_TutorialStep_HarvestComplete>("QmTask_TutorialStep_HarvestComplete", {{"TargetFarmItemID", 3}});
  EXPECT_LE(Run(harvest), 1);
}

TEST_F(ProgressStepsTest, ALiveRewardWithoutSaveSendsNothingAndEndsAfterATick) {
  // The manager's flag starts as true, so the false afterwards must come from the step's own
  // field.
  m_->ShowResultPopup = true;
  auto reward = Make<QmTask_TutorialStep_RewardItem>("QmTask_TutorialStep_RewardItem",
                                                     {{"Reward_Id", 2}, {"ShowResultPopup", false}});
  m_->IsSaveComplete = true;
  EXPECT_LE(Run(reward), 1);
  EXPECT_FALSE(m_->ShowResultPopup);
  EXPECT_TRUE(m_->IsSaveComplete) << "no save was begun";
}

// Skipping the save must not skip the jump: the point is done already, but the tutorial still has
// to go on at Next_StepId.
TEST_F(ProgressStepsTest, ASavedPointSavesNothingAndStillJumpsOn) {
  AddTutorial(1200, nlohmann::json::array({
                        {{"classtype", "QmTask_TutorialStep_Ready"}, {"JsonString", R"({"TutorialStepId": 1205})"}},
                    }));
  Progress().Complete_SavePointList = {8};
  m_->ignoreUntilNextSavePoint = true;
  // Only the step with id 1205 turns this on here, so finding it true later proves that the jump
  // was really played and not just noted in PlayTutorialStepID.
  m_->IsTutorialReady = false;
  auto save = Make<Save>("QmTask_TutorialStep_SavePoint",
                         {{"NeedSave", true}, {"SavePointId", 8}, {"Next_StepId", 1205}, {"IgnoreNextSteps", false}});
  m_->IsSaveComplete = true;
  Run(save);
  EXPECT_TRUE(m_->IsSaveComplete) << "nothing saved";
  // IgnoreNextSteps is false, so a real save would have ended the skip. An already saved point
  // leaves the flag as it was.
  EXPECT_TRUE(m_->ignoreUntilNextSavePoint) << "no save, no flag change";
  EXPECT_EQ(m_->PlayTutorialStepID, 1205);
  Frames(5);
  EXPECT_TRUE(m_->IsTutorialReady) << "the tutorial plays on from step 1205";
}

TEST_F(ProgressStepsTest, ALiveFinishingSaveReleasesTheGateBeforeItsRequest) {
  m_->StartTutorial();
  auto save = Make<Save>("QmTask_TutorialStep_SavePoint",
                         {{"NeedSave", true}, {"SavePointId", 2}, {"isTutorialFinish", true}, {"TutorialBaseId", 1}});
  // No frame is run between Start and the checks below, so they show what the step does before its
  // first wait: the tutorial is released and base 1 is marked complete while the save is still
  // open.
  rt::RoutineHandle h = Start(save);
  EXPECT_FALSE(Constants::IsStartTutorial) << "finished before the request is queued";
  EXPECT_TRUE(Progress().CheckTutorialBaseComplete(1));
  EXPECT_FALSE(m_->IsSaveComplete);
  // No server here: the save waits for its connection and then its retry box (the loopback
  // tests answer it); the step watches meanwhile.
  Frames(30);
  EXPECT_TRUE(h.IsRunning());
  // The step would go on waiting for its save, so it is stopped before the fixture is taken down.
  m_->StopAllRoutines();
}

TEST_F(ProgressStepsTest, ASaveEndsTheSkipOrKeepsItByIgnoreNextSteps) {
  QmNetwork::Kind = eQmNetworkKind::Client;  // the local save: queued, not waited for
  // The flag takes the value of IgnoreNextSteps: false ends the skip at the save, true carries it
  // on to the steps that follow.
  for (bool ignoreNext : {false, true}) {
    m_->ignoreUntilNextSavePoint = true;
    auto save = Make<Save>("QmTask_TutorialStep_SavePoint",
                           {{"NeedSave", true}, {"SavePointId", 3}, {"IgnoreNextSteps", ignoreNext}});
    EXPECT_GE(Run(save), 0);
    EXPECT_EQ(m_->ignoreUntilNextSavePoint, ignoreNext);
    auto reward = Make<QmTask_TutorialStep_RewardItem>(
        "QmTask_TutorialStep_RewardItem", {{"NeedSave", true}, {"SavePointId", 3}, {"IgnoreNextSteps", ignoreNext}});
    // The save step has just turned the flag off when ignoreNext is false. Without setting it
    // again, the reward's check would pass even if the reward step never touched it.
    m_->ignoreUntilNextSavePoint = true;
    EXPECT_GE(Run(reward), 0) << "a local reward and save end on their failed answers";
    EXPECT_EQ(m_->ignoreUntilNextSavePoint, ignoreNext);
  }
}

}  // namespace
}  // namespace tutorial_steps_test
