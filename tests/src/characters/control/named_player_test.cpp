// The named animation player on the sample character's front skeleton, on a virtual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bench/bench_sample_bodies.h"
#include "characters/control/qm_play_skeleton_ani_from_name.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"

namespace named_player_test {
namespace {

using namespace QmSpine;

// Plays named animations on a real skeleton and reads back the name and loop flag that the player
// leaves on it. SetUp puts the skeleton, set to stand01, and the player on one object, then steps
// a frame so that the player's Start can run. The tests make a request and move the virtual clock
// by frames of 1/60 s, because a following animation arrives with time and not with the call.
class NamedPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sample.Load()) << sample.error;
    const std::shared_ptr<SkeletonDataAsset>& asset = sample.Front();
    rt::GameObject* go = rt::GameObject::Create("character");
    go->AddComponent<rt::MeshFilter>();
    go->AddComponent<rt::MeshRenderer>();
    skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->skeletonDataAsset = asset;
    skeleton->SetAnimationName("stand01");
    skeleton->Reset();
    player = go->AddComponent<PlaySkletonAniFromName>();
    h.Step(1);  // Start finds the skeleton
  }

  testing_support::EngineHarness h;
  bench_support::SampleSkeletons sample;
  SkeletonAnimation* skeleton = nullptr;
  PlaySkletonAniFromName* player = nullptr;
};

TEST_F(NamedPlayerTest, StartSetsTheNamesAndFindsTheSkeleton) {
  EXPECT_EQ(player->MyskeletonAni, skeleton);
  EXPECT_EQ(player->standAnimName, "stand01");
  EXPECT_EQ(player->walkingAnimName, "walk01");
  EXPECT_EQ(player->hoorayAnimName, "hooray");
}

TEST_F(NamedPlayerTest, ANextAnimationTakesOverLoopingShortlyBeforeTheEnd) {
  player->setSkeletonAnim("sitchairstart01", "walk01");  // 0.5 s: walk01 after 0.1 s
  EXPECT_EQ(skeleton->AnimationName(), "sitchairstart01");
  EXPECT_FALSE(skeleton->loop);
  // 3 frames are 0.05 s, before the switch at 0.1 s; the 5 below make 8 frames, about 0.13 s,
  // which is past it.
  h.Step(3);
  EXPECT_EQ(skeleton->AnimationName(), "sitchairstart01");
  h.Step(5);
  EXPECT_EQ(skeleton->AnimationName(), "walk01");
  EXPECT_TRUE(skeleton->loop);
  player->setSkeletonAnim("idle01", "");
  EXPECT_EQ(skeleton->AnimationName(), "idle01");
  EXPECT_TRUE(skeleton->loop);
}

TEST_F(NamedPlayerTest, ASequenceFromStandingReturnsToStanding) {
  // Accepted because SetUp left stand01 playing; during walk01 the same method does nothing, as
  // the next test shows.
  player->setSkeletonAnimReturnStand("sitchairstart01", "idle01");
  EXPECT_EQ(skeleton->AnimationName(), "sitchairstart01");
  h.Step(32);  // past 0.5 s
  EXPECT_EQ(skeleton->AnimationName(), "idle01");
  EXPECT_FALSE(skeleton->loop);
  h.Step(122);  // past idle01's two seconds
  EXPECT_EQ(skeleton->AnimationName(), "stand01");
  EXPECT_TRUE(skeleton->loop);
}

TEST_F(NamedPlayerTest, ASequenceIsIgnoredWhileSomethingElsePlays) {
  player->setSkeletonAnim("walk01", "");
  player->setSkeletonAnimReturnStand("sitchairstart01", "");
  EXPECT_EQ(skeleton->AnimationName(), "walk01");
  // A full second outlasts the 0.5 s of sitchairstart01, so the ignored request was dropped and
  // not queued until later.
  h.Step(60);
  EXPECT_EQ(skeleton->AnimationName(), "walk01");
}

}  // namespace
}  // namespace named_player_test
