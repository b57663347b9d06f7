// The character body over the sample character's front and back skeletons: its controller, start
// state, sorting orders, tints, taps and return to the pool.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_sample_bodies.h"
#include "characters/effects/qm_skel_effects.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "context/character/cd_char.h"
#include "engine_harness.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/animation_tables.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/engine/render/renderer.h"
#include "src/gamedata_support.h"

namespace object_char_test {
namespace {

using namespace QmSpine;
using Quenmar::GameData::DBC_AnimationLists;

// Fixture with a small animation table in the database framework and a sample body with two
// skeletons. Table and framework are static, so they are reset both before and after a test to
// keep rows from leaking into the next one.
class ObjectCharTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gamedata_test::ResetFramework();
    DBC_AnimationLists::Clear();
    // Loop type 0 with a next animation makes 'sitchairstart01' play once and go over to
    // 'sitchairstand01'. The tests on chaining and on the return to the pool rely on this row.
    std::string script = Quenmar::GameData::DBC_CreateTableSql(DBC_AnimationLists::TableInfo()) +
                         "INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime,"
                         " RndAnimLists, ExistFrontAnim, ExistBackAnim) VALUES ('stand01', 1, '', 0, 0, NULL, 1, 1),"
                         " ('walk01', 1, '', 0, 0, NULL, 1, 1), ('sitchairstart01', 0, 'sitchairstand01', 0, 0, NULL, 1, 1),"
                         " ('sitchairstand01', 1, '', 0, 0, NULL, 1, 1);";
    ASSERT_TRUE(Quenmar::GameData::QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    ASSERT_TRUE(sample.Load()) << sample.error;
  }
  void TearDown() override {
    DBC_AnimationLists::Clear();
    gamedata_test::ResetFramework();
  }
  // A body object with its skeleton children, then the body component (as a template makes it).
  QmObjectChar* Body(bool withSkeletons = true) {
    rt::GameObject* go = rt::GameObject::Create("body");
    if (withSkeletons) {
      // The order is fixed: index 0 is the front and 1 the back, in the sample's assets as well as
      // in skeletons.
      for (int i = 0; i < 2; ++i) {
        rt::GameObject* child = rt::GameObject::Create(i == 0 ? "Front" : "Back");
        child->GetTransform()->SetParent(go->GetTransform(), false);
        child->AddComponent<rt::MeshFilter>();
        child->AddComponent<rt::MeshRenderer>();
        auto* skeleton = child->AddComponent<SkeletonAnimation>();
        skeleton->skeletonDataAsset = sample.assets[static_cast<size_t>(i)];
        // The list grows with every call, so a test that makes several bodies has to clear it
        // before going by its contents.
        skeletons.push_back(skeleton);
      }
    }
    return go->AddComponent<QmObjectChar>();
  }

  // Declared first and therefore destroyed last, after the sample and the list of skeletons.
  testing_support::EngineHarness h;
  bench_support::SampleSkeletons sample;  // front, back
  std::vector<SkeletonAnimation*> skeletons;
};

TEST_F(ObjectCharTest, ABodyPlaysItsStartStateOnItsSkeletonsFacingAsSet) {
  QmObjectChar* body = Body();
  // Set before the first step, because that is when the start state begins to play.
  body->StartAniState = "sitchairstart01";
  body->StartDirIsLeft = false;
  ASSERT_NE(body->GetSkelAnimControl(), nullptr);
  h.Step(1);
  QmSkelAnimControl& control = *body->GetSkelAnimControl();
  EXPECT_EQ(control.CurrentAniStateName(), "sitchairstart01");
  EXPECT_EQ(skeletons[0]->AnimationName(), "sitchairstart01");
  EXPECT_EQ(control.SkelBack, skeletons[1]);
  EXPECT_TRUE(skeletons[0]->MaterialNull_Is_DrawSkip);
  // 40 steps are enough for the start animation to end and the next one from the table to take
  // over.
  h.Step(40);
  EXPECT_EQ(body->AnimationName(), "sitchairstand01");  // the chain runs on the body
  EXPECT_TRUE(body->AnimationLoops());
}

TEST_F(ObjectCharTest, ABodyWithSkeletonsIsCopiedAndTheCopyPosesItsOwnSkeletons) {
  QmObjectChar* original = Body();
  // Changed from outside before copying, so the checks show that the present values are copied and
  // not the defaults.
  skeletons[0]->TintColor = rt::Color{0.5f, 1, 1, 1};
  skeletons[0]->MaterialNull_Is_DrawSkip = true;
  original->StartAniState = "walk01";
  rt::GameObject* copyObject = rt::GameObject::Instantiate(original->GetGameObject());
  ASSERT_NE(copyObject, nullptr);
  auto* copy = copyObject->GetComponent<QmObjectChar>();
  ASSERT_NE(copy, nullptr);
  rt::GameObject* front = copyObject->GetTransform()->Find("Front") ? copyObject->GetTransform()->Find("Front")->GetGameObject() : nullptr;
  ASSERT_NE(front, nullptr);
  auto* skeleton = front->GetComponent<SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_NE(skeleton, skeletons[0]);
  // The asset is shared between original and copy, while the component and the posed skeleton
  // below must be separate. Otherwise both bodies would move together.
  EXPECT_EQ(skeleton->skeletonDataAsset, sample.assets[0]);
  EXPECT_FLOAT_EQ(skeleton->TintColor.r, 0.5f);
  h.Step(1);
  ASSERT_NE(copy->GetSkelAnimControl(), nullptr);
  EXPECT_EQ(copy->GetSkelAnimControl()->SkelFront, skeleton);
  EXPECT_EQ(skeleton->AnimationName(), "walk01");
  EXPECT_NE(skeleton->skeleton(), skeletons[0]->skeleton());  // its own pose
  skeleton->GetComponent<rt::MeshFilter>()->SharedMesh();  // read as a drawing reads it
  EXPECT_GT(skeleton->BuildCount(), 0);
}

TEST_F(ObjectCharTest, ABodyHandedOutLeavesTheAnimationToItsHandler) {
  QmObjectChar* body = Body();
  // Has to be off before the first step, or the body would start an animation by itself.
  body->AllowStartAniState = false;
  h.Step(1);
  // "Max" is the name given while no state has been set.
  EXPECT_EQ(body->GetSkelAnimControl()->CurrentAniStateName(), "Max");
  body->PlayAnimation("walk01", true);
  EXPECT_EQ(body->AnimationName(), "walk01");
  EXPECT_TRUE(body->AnimationLoops());
}

TEST_F(ObjectCharTest, ALoadingScreenBodyWalksInPlace) {
  // Without skeletons there is no controller, yet the body still reports the animation's name and
  // looping, so callers can ask it either way.
  for (bool withSkeletons : {true, false}) {
    SCOPED_TRACE(withSkeletons ? "with skeletons" : "without skeletons");
    QmObjectChar* body = Body(withSkeletons);
    body->InitByLoadingScene(0);
    // No step has run, so InitByLoadingScene sets the state and starts the walk within the call.
    EXPECT_EQ(body->StartAniState, "walk01");
    EXPECT_EQ(body->AnimationName(), "walk01");
    EXPECT_TRUE(body->AnimationLoops());
    EXPECT_EQ(body->GetSkelAnimControl() != nullptr, withSkeletons);
  }
}

TEST_F(ObjectCharTest, SortingOrdersLeaveTheGapForTheNextDrawable) {
  struct Case {
    bool withSkeletons;
    int32_t next, last;
  };
  // From 100 the body takes 101 and the skeletons 102. The last order in use is 104 with skeletons
  // and 103 without, and the next drawable begins 30 later, at 134 or 133.
  for (Case c : {Case{true, 134, 104}, Case{false, 133, 103}}) {
    // Drops the previous case's skeletons. Without this the loop below would check them again for
    // the body that has none.
    skeletons.clear();
    QmObjectChar* body = Body(c.withSkeletons);
    int32_t depth = 100;
    // The depth is passed by reference and comes back as the start for the next drawable.
    body->SetSpriteDepth("Field", depth);
    EXPECT_EQ(depth, c.next);
    EXPECT_EQ(body->MyStartSortingOrder, 100);
    EXPECT_EQ(body->MyLastSortingOrder, c.last);
    EXPECT_EQ(body->SortingOrder, 101);
    for (SkeletonAnimation* skeleton : skeletons)
      EXPECT_EQ(skeleton->GetComponent<rt::MeshRenderer>()->SortingOrder(), 102);
    // The skeletons' effects sort just behind them or just in front.
    if (c.withSkeletons) {
      // The controller holds its effects by a more general type, so the cast also checks which
      // kind was made.
      auto* effects = dynamic_cast<QmSkelEffects*>(body->GetSkelAnimControl()->Effects.get());
      ASSERT_NE(effects, nullptr);
      EXPECT_EQ(effects->EffectSortingLayerName, "Field");
      EXPECT_EQ(effects->EffectSortingOrderBack, 101);
      EXPECT_EQ(effects->EffectSortingOrderFront, 103);
    }
  }
}

TEST_F(ObjectCharTest, TheSkeletonsAreTintedByTheProductOfBothTints) {
  QmObjectChar* body = Body();
  body->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Field, rt::Color(0.5f, 0.5f, 0.5f, 1));
  body->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame, rt::Color(1, 0, 0, 1));
  // If this tint were multiplied in as well, red would be 0.5 * 1 * 0 = 0. It stays 0.5, while
  // green and blue are 0 through the InGame tint.
  body->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Max, rt::Color(0, 1, 0, 1));  // stores nothing
  for (SkeletonAnimation* skeleton : skeletons) {
    EXPECT_FLOAT_EQ(skeleton->TintColor.r, 0.5f);
    EXPECT_FLOAT_EQ(skeleton->TintColor.g, 0);
    EXPECT_FLOAT_EQ(skeleton->TintColor.b, 0);
  }
  EXPECT_FLOAT_EQ(body->GetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Max).g, 1);
}

TEST_F(ObjectCharTest, TapsReachTheNpcThenThePlayerHandler) {
  QmObjectChar* body = Body();
  rt::RaycastHit hit;
  // The hit test on the body itself finds nothing, yet a press and release passed to it are
  // accepted below.
  EXPECT_FALSE(body->RayCast(QmFieldDepthChecker::eQmRayCastKind::Normal, rt::Ray({0, 0, -10}, {0, 0, 1}), hit));
  std::vector<std::string> taps;
  // The player's callback is set first on purpose: the expected order is the body's own, not the
  // order of assignment.
  body->OnClickPlayer = [&] { taps.push_back("player"); };
  body->OnClickNPC = [&] { taps.push_back("npc"); };
  EXPECT_TRUE(body->OnDownObject());
  EXPECT_TRUE(body->OnReleaseObject(false));
  EXPECT_EQ(taps, (std::vector<std::string>{"npc", "player"}));
}

TEST_F(ObjectCharTest, AReturnedBodyStopsItsRoutinesAndForgetsItsState) {
  QmObjectChar* body = Body();
  body->StartAniState = "sitchairstart01";
  h.Step(1);
  // Makes sure that there is a routine to stop, since the check after the return would otherwise
  // pass for nothing.
  ASSERT_TRUE(body->GetSkelAnimControl()->WaitCompleteRoutine().IsRunning());
  body->GetGameObject()->BroadcastMessage(rt::PoolMessage::OnDespawned);
  EXPECT_EQ(body->DespawnedCount(), 1);
  EXPECT_FALSE(body->GetSkelAnimControl()->WaitCompleteRoutine().IsRunning());
  // The same 40 steps that bring on the seated animation in the first test, so a routine that had
  // survived would show here.
  h.Step(40);
  EXPECT_EQ(body->AnimationName(), "sitchairstart01");  // no chain after the return
}

}  // namespace
}  // namespace object_char_test
