// The camera, character and NPC steps: what a follow sets and a release clears, a walk to a
// placed object (one uniform pick, one move), the tutorial NPC list, and the waits.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "characters/handler/qm_object_handler.h"
#include "field_ai/qm_npc_ai_ctrl.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field/camera/camera_ctrl.h"
#include "network/qm_net_random.h"
#include "runtime/engine/transform.h"
#include "tutorial/steps/qm_task_tutorial_step_staging.h"
#include "../tutorial_steps_fixture.h"

namespace tutorial_steps_test {
namespace {

// NPC handlers made here, each with its behaviour, and destroyed when given back.
class CountingNPCPool : public IQmNPCHandlerPool {
 public:
  // The tests read these to tell a real spawn or despawn from a step that only waited.
  int spawned = 0, despawned = 0;
  QmObjectHandler* SpawnNPCHandler(rt::Transform*) override {
    ++spawned;
    rt::GameObject* go = rt::GameObject::Create("NPC_Handler");
    // The object stays inactive until both components are on it and SpawnAtActive is cleared, so
    // whatever runs on activation finds it complete.
    go->SetActive(false);
    auto* handler = go->AddComponent<QmObjectHandler>();
    handler->SpawnAtActive = false;
    go->AddComponent<QmNPCAICtrl>();
    go->SetActive(true);
    return handler;
  }
  void DespawnNPC(QmObjectHandler* handler) override {
    // The call is counted even for a null handler; only the destroying depends on there being one.
    ++despawned;
    if (handler) rt::Object::DestroyImmediate(handler->GetGameObject());
  }
};

// Runs the staging steps with a counting pool behind the NPC seam. The test and the seam share the
// pool, so its counters can be read while the steps use it. Each test gets a fresh fixture and
// with it counters at zero.
class StagingStepsTest : public TutorialStepsTest {
 protected:
  void SetUp() override {
    TutorialStepsTest::SetUp();
    NPCHandlerPoolSeam().Install(pool_);
  }
  QmObjectHandler* Avatar(TileCoord at) {
    return Character(at, QmObjectHandler::eDisplay::MyChar, /*unique=*/true);
  }
  std::shared_ptr<CountingNPCPool> pool_ = std::make_shared<CountingNPCPool>();
};

TEST_F(StagingStepsTest, TheCameraFollowsOnlyATargetThereIsAndLetsGoSlowly) {
  rt::GameObject* cameraObject = rt::GameObject::Create("Field Camera Ctrl");
  CameraCtrl* camera = cameraObject->AddComponent<CameraCtrl>();
  ASSERT_EQ(CameraCtrl::instance(), camera);
  // Nothing has been spawned, so NPC 9 cannot be found, and the step must leave both the manager's
  // flag and the camera untouched.
  auto follow = Make<QmTask_TutorialStep_Camera>(
      "QmTask_TutorialStep_Camera", {{"IsAttatchCamera", true}, {"AttachCameraTargetType", 2}, {"TargetNPCId", 9}});
  EXPECT_LE(Run(follow), 1) << "one frame";
  EXPECT_FALSE(m_->OnCameraMoving) << "an NPC not in the tutorial list: nothing is set";
  EXPECT_FALSE(camera->startFollowTarget);

  QmObjectHandler* me = Avatar(TileCoord(1, 1));
  // AttachCameraTargetType is left out here, and the follow then goes to the player's own
  // character. CameraOffset_Y is left out too and counts as 0 in the offset.
  auto avatar = Make<QmTask_TutorialStep_Camera>("QmTask_TutorialStep_Camera",
                                                 {{"IsAttatchCamera", true}, {"CameraOffset_X", 2}, {"ZoomFactor", 0.9}});
  Run(avatar);
  EXPECT_TRUE(m_->OnCameraMoving);
  EXPECT_EQ(camera->followTarget.Get(), me->GetTransform());
  EXPECT_TRUE(camera->startFollowTarget);
  EXPECT_EQ(camera->mOffset, rt::Vector3(2, 0, 0));
  EXPECT_FLOAT_EQ(camera->followTargetZoomfactorMax, 0.9f);

  auto release = Make<QmTask_TutorialStep_Camera>("QmTask_TutorialStep_Camera", {{"IsAttatchCamera", false}});
  // Started without waiting for its end, because the release works in two stages: the follow and
  // its zoom limit are reset early, while OnCameraMoving stays set until the step is over.
  rt::RoutineHandle h = Start(release);
  // Frames here last 0.02 s, so 15 of them make 0.3 s.
  Frames(15);  // 0.3 s
  EXPECT_TRUE(m_->OnCameraMoving) << "the camera still settles";
  EXPECT_FALSE(camera->startFollowTarget);
  EXPECT_FLOAT_EQ(camera->followTargetZoomfactorMax, 0.77f);
  EXPECT_GE(Finish(h), 0);
  EXPECT_FALSE(m_->OnCameraMoving);
  // CameraCtrl::instance() pointed at this camera, so it is destroyed at once and not left for a
  // later test to find.
  rt::Object::DestroyImmediate(cameraObject);
}

TEST_F(StagingStepsTest, AWalkToAPlacedObjectPicksAnyOfThemAndMovesOnce) {
  QmObjectHandler* me = Avatar(TileCoord(0, 0));
  ListedWalkables& walk = Walkables();
  Place(50, TileCoord(3, 3));
  Place(50, TileCoord(7, 7));
  // Three spots are open around each object. For the one at (3, 3) the step tries x + 1 first,
  // which is (4, 3), and since that is walkable it never asks about (3, 4) or (2, 2).
  walk.walkable = {{4, 3}, {3, 4}, {2, 2}, {8, 7}, {7, 8}, {6, 6}};
  auto step = Make<QmTask_TutorialStep_MoveChar>(
      "QmTask_TutorialStep_MoveChar", {{"moveType", 1}, {"targetItemId", 50}, {"IsTeleport", true}});
  // A fixed seed makes the thirty picks the same on every run, so the check that both objects were
  // chosen cannot fail by chance.
  Quenmar::Network::QmNetRandom::Seed(7);
  std::map<std::pair<int32_t, int32_t>, int> landed;
  for (int i = 0; i < 30; ++i) {
    // The same step object is run again each round, so the avatar goes back to the start and the
    // list of asked tiles is emptied; otherwise a round could pass on the result of the one
    // before.
    me->CharObj()->SetPositionByTileCoord(TileCoord(0, 0), false);
    walk.asked.clear();
    ASSERT_GE(Run(step), 0);
    const TileCoord at = me->CharObj()->MyCoord();
    ++landed[{at.x, at.y}];
    EXPECT_EQ(walk.asked.size(), 1u) << "the first walkable spot is the one";
  }
  EXPECT_EQ(landed.size(), 2u) << "only the tile right of each object";
  EXPECT_GT((landed[{4, 3}]), 0);
  EXPECT_GT((landed[{8, 7}]), 0) << "the last object can be picked";

  // Only the spot below is walkable: one move there.
  walk.walkable = {{3, 4}, {7, 8}};
  // With x + 1 closed the step goes on to y + 1: (3, 3) leads to (3, 4), and (7, 7) leads to (7,
  // 8).
  me->CharObj()->SetPositionByTileCoord(TileCoord(0, 0), false);
  Run(step);
  // Kept as the place where the avatar must still stand after the two walks below that have no
  // target.
  const TileCoord at = me->CharObj()->MyCoord();
  EXPECT_TRUE(at == TileCoord(3, 4) || at == TileCoord(7, 8));

  // No placed object of the item, or item 0: nothing moves.
  for (int32_t item : {51, 0}) {
    auto none = Make<QmTask_TutorialStep_MoveChar>("QmTask_TutorialStep_MoveChar",
                                                   {{"moveType", 1}, {"targetItemId", item}, {"IsTeleport", true}});
    Run(none);
    EXPECT_EQ(me->CharObj()->MyCoord(), at) << item;
  }
}

TEST_F(StagingStepsTest, TutorialNPCsComeOnceAndGoByIdAndStepsWithoutThemOnlyWait) {
  // A delay of 0.2 s is ten frames of 0.02 s; the bound of 9 allows for one frame of rounding.
  auto spawn = Make<QmTask_TutorialStep_NPCSpawn>(
      "QmTask_TutorialStep_NPCSpawn", {{"NPC_Id", 9}, {"SpawnCoord_X", 2}, {"SpawnCoord_Y", 5}, {"waitDelay", 0.2}});
  const int first = Run(spawn);
  EXPECT_GE(first, 9) << "it waits its delay";
  // Looks with count() because operator[] would insert a missing id and hide the failure. Once
  // this holds, indexing the list is fine.
  ASSERT_EQ(m_->TutorialNPCList.count(9), 1u);
  QmNPCAICtrl* npc = m_->TutorialNPCList[9].Get();
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->objHandler->DisplayNpcID, 9);
  EXPECT_EQ(npc->GetTransform()->Position(), mgr_->GetWorldPosByTileCoord(TileCoord(2, 5), eQmFieldZValue::Zero));
  // The same step runs again while NPC 9 is still listed: the delay passes as before, but the pool
  // is not asked for another handler.
  EXPECT_GE(Run(spawn), 9) << "a second spawn of the id still waits";
  EXPECT_EQ(pool_->spawned, 1) << "and spawns nothing";
  EXPECT_EQ(QmTutorialStepCharacter(TTargetType::NPC, 9), npc->objHandler.Get());

  // moveTargetType 1 picks an NPC instead of the avatar. Id 4 is not in the list, so only the
  // delay of 0.3 s remains, about 15 frames.
  auto walkGhost = Make<QmTask_TutorialStep_MoveChar>(
      "QmTask_TutorialStep_MoveChar", {{"moveTargetType", 1}, {"NPC_Id", 4}, {"MoveToCoord_X", 3}, {"waitDelay", 0.3}});
  const int waited = Run(walkGhost);
  EXPECT_GE(waited, 14) << "an NPC never spawned: only the delay";
  EXPECT_LE(waited, 17);

  // spawnType 1 turns the same step into a removal by id. The pool destroys the handler's object,
  // so npc must not be used after this runs.
  auto despawn = Make<QmTask_TutorialStep_NPCSpawn>("QmTask_TutorialStep_NPCSpawn", {{"spawnType", 1}, {"NPC_Id", 9}});
  Run(despawn);
  EXPECT_EQ(m_->TutorialNPCList.count(9), 0u);
  EXPECT_EQ(pool_->despawned, 1);
}

TEST_F(StagingStepsTest, TheSkipFlagMakesEveryStagingStepAFrame) {
  // Set before any step starts. Each step must then end within one frame and leave out its effect
  // as well as its waiting.
  m_->ignoreUntilNextSavePoint = true;
  QmObjectHandler* me = Avatar(TileCoord(1, 1));
  struct Case {
    const char* kind;
    nlohmann::json fields;
  };
  // Where a case has a time it is 2 s, which would be a hundred frames of 0.02 s, so a step that
  // ignored the flag would go far past the limit of one.
  for (const Case& c : {Case{"QmTask_TutorialStep_MoveChar", {{"MoveToCoord_X", 5}, {"IsTeleport", true}, {"waitDelay", 2}}},
                        Case{"QmTask_TutorialStep_NPCSpawn", {{"NPC_Id", 3}, {"waitDelay", 2}}},
                        Case{"QmTask_TutorialStep_AvartarAnim", {{"AnimName", "hi01"}, {"waitDelay", 2}}},
                        Case{"QmTask_TutorialStep_FadeInOut", {{"duration", 2}}},
                        Case{"QmTask_TutorialStep_Talk", {{"TalkType", 1}}},
                        Case{"QmTask_TutorialStep_OpenUI", {{"Target_UI_Type", 2}, {"Target_UI_Window_Str", "Shop_Main"}}},
                        Case{"QmTask_TutorialStep_Camera", {{"IsAttatchCamera", true}}}}) {
    auto step = Make<QmTask_TutorialStep>(c.kind, c.fields);
    EXPECT_LE(Run(step), 1) << c.kind;
  }
  // The walk to x = 5 and the spawn of NPC 3 were among the cases, so an unmoved avatar and an
  // empty list show that they were skipped and not just hurried.
  EXPECT_EQ(me->CharObj()->MyCoord(), TileCoord(1, 1));
  EXPECT_TRUE(m_->TutorialNPCList.empty());
}

}  // namespace
}  // namespace tutorial_steps_test
