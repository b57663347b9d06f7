/*
 * Drives an AnimationState over the arm skeleton frame by frame and checks the notices it raises,
 * the entries it holds and the pose it leaves. The fixture's handlers append one line to log for
 * each notice, so a test can compare a whole sequence as text, clearing log first where setup
 * notices would get in the way. Queued and finished entries are judged by the time the frame
 * before had reached, so some changes show one frame later than the clock suggests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/spine_errors.h"
#include "skeleton_fixture.h"

namespace animation_state_test {
namespace {

using namespace QmSpine;

// The state shares stateData, so mixes set by a test after SetUp still take effect.
class AnimationStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = skeleton_fixture::Read(skeleton_fixture::kArm);
    ASSERT_FALSE(data->bInitException);
    skeleton = std::make_unique<Skeleton>(data);
    stateData = std::make_shared<AnimationStateData>(data);
    state = std::make_unique<AnimationState>(stateData);
    listen(*state);
  }
  void listen(AnimationState& s) {
    s.Start.Connect([this](AnimationState& st, int i) { log.push_back("start " + Name(st, i)); });
    s.End.Connect([this](AnimationState& st, int i) { log.push_back("end " + Name(st, i)); });
    s.Complete.Connect([this](AnimationState& st, int i, int count) {
      log.push_back("complete " + Name(st, i) + " " + std::to_string(count));
    });
    s.EventRaised.Connect([this](AnimationState&, int, Event& e) { log.push_back("event " + e.Data->name); });
  }
  // Reads the entry that is current when the notice arrives, so "end idle" also shows that idle is
  // still in place while End is raised. An empty track gives "-".
  static std::string Name(AnimationState& st, int i) {
    auto e = st.GetCurrent(i);
    return e ? e->ToString() : "-";
  }
  // One frame as the animation component runs it.
  void Frame(float delta) {
    state->Update(delta);
    state->Apply(*skeleton);
  }

  std::shared_ptr<SkeletonData> data;
  std::unique_ptr<Skeleton> skeleton;
  std::shared_ptr<AnimationStateData> stateData;
  std::unique_ptr<AnimationState> state;
  std::vector<std::string> log;
};

// An unknown name gives null from SetAnimation, without even a track slot being made, but
// AddAnimation and SetMix throw.
TEST_F(AnimationStateTest, AnUnknownNameChangesNothing) {
  EXPECT_EQ(state->SetAnimation(0, "nope", true), nullptr);
  EXPECT_EQ(state->TrackCount(), 0);
  EXPECT_TRUE(log.empty());
  EXPECT_THROW(state->AddAnimation(0, "nope", true, 0), SpineError);
  EXPECT_THROW(stateData->SetMix("idle", "nope", 1), SpineError);
}

TEST_F(AnimationStateTest, CrossfadeEndsTheOldBeforeStartingTheNewAndRisesToFullStrength) {
  // Two frames of 0.1 use up this mix of 0.2. After the first, both animations act on the root;
  // after the second, previous is null and blink alone puts y at 0.4.
  stateData->SetMix("idle", "blink", 0.2f);
  state->SetAnimation(0, "idle", true);
  Frame(0.5f);
  log.clear();
  auto blink = state->SetAnimation(0, "blink", true);
  EXPECT_EQ(log, (std::vector<std::string>{"end idle", "start blink"}));
  ASSERT_TRUE(blink->previous);
  EXPECT_EQ(blink->previous->animation->name, "idle");
  // Halfway through the fade the root is between idle (y 0.5 -> 0.6) and blink (y 0.1 -> 0.2).
  Frame(0.1f);
  Bone& root = *skeleton->FindBone("root");
  EXPECT_GT(root.y, 0.2f);
  EXPECT_LT(root.y, 0.6f);
  Frame(0.1f);
  EXPECT_EQ(blink->previous, nullptr);
  EXPECT_NEAR(root.y, 0.4f, 1e-4);
}

TEST_F(AnimationStateTest, ACrossfadeInItsFirstHalfContinuesFromTheOlderAnimation) {
  stateData->SetMix("idle", "blink", 1);
  stateData->SetMix("blink", "wave", 1);
  stateData->SetMix("idle", "wave", 1);
  // The mix from idle to blink lasts 1. Interrupted at 0.3 it is less than half done, so wave
  // fades from idle; at 0.6 it is past half, so wave fades from blink.
  for (auto [at, from] : std::vector<std::pair<float, const char*>>{{0.3f, "idle"}, {0.6f, "blink"}}) {
    SCOPED_TRACE(at);
    state->ClearTracks();
    state->SetAnimation(0, "idle", true);
    Frame(0.1f);
    state->SetAnimation(0, "blink", true);
    Frame(at);
    auto wave = state->SetAnimation(0, "wave", true);
    ASSERT_TRUE(wave->previous);
    EXPECT_EQ(wave->previous->animation->name, from);
  }
}

TEST_F(AnimationStateTest, LoopsCompleteByCountAndOnceThroughEntriesEndAFrameLater) {
  state->SetAnimation(0, "idle", true);
  Frame(0.9f);
  log.clear();
  // 0.9 + 0.2 = 1.1 passes the end of the first round, hence the count of 1.
  Frame(0.2f);
  EXPECT_EQ(log, std::vector<std::string>{"complete idle 1"});

  state->ClearTracks();
  state->SetAnimation(1, "blink", false);
  log.clear();
  Frame(0.6f);
  Frame(0.6f);
  EXPECT_EQ(log, std::vector<std::string>{"complete blink 1"});
  log.clear();
  // The entry completed in the frame before; only now is it taken off the track and End raised.
  Frame(0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"end blink"});
  EXPECT_EQ(state->GetCurrent(1), nullptr);
}

TEST_F(AnimationStateTest, AHandlerClearingATrackDuringCompleteIsHonoured) {
  state->SetAnimation(0, "idle", false);
  state->SetAnimation(1, "blink", false);
  // Connected after the fixture's handler, so "complete idle 1" is logged before ClearTrack adds
  // "end blink".
  state->Complete.Connect([&](AnimationState& s, int index, int) {
    if (index == 0) s.ClearTrack(1);
  });
  Frame(0.5f);
  log.clear();
  Frame(0.6f);
  // Track 0 completes; its handler ends track 1 before track 1 is visited.
  EXPECT_EQ(log, (std::vector<std::string>{"complete idle 1", "end blink"}));
  EXPECT_EQ(state->GetCurrent(1), nullptr);
  Frame(0.1f);
  EXPECT_EQ(state->GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, AZeroLengthAnimationIsAFinishedOneFrameAnimation) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    log.clear();
    auto still = state->SetAnimation(0, "still", loop);
    EXPECT_FLOAT_EQ(still->endTime, 0);
    Frame(1 / 30.0f);
    Frame(1 / 30.0f);
    Frame(1 / 30.0f);
    const long completes = std::count(log.begin(), log.end(), "complete still 1");
    EXPECT_EQ(completes, 1);
    // A remainder by a length of 0 would be NaN and spread into the pose, so the rotation is
    // checked for being finite before its value is compared.
    EXPECT_TRUE(std::isfinite(skeleton->FindBone("root")->rotation));
    EXPECT_NEAR(skeleton->FindBone("root")->rotation, 30, 1e-4);
    // Played once, the entry is gone by the third frame; looped, it stays on the track without
    // completing again.
    EXPECT_EQ(state->GetCurrent(0) == nullptr, !loop);
    state->ClearTracks();
  }
}

TEST_F(AnimationStateTest, QueuedEntriesStartAfterTheirDelay) {
  stateData->SetMix("wave", "idle", 0.5f);
  state->SetAnimation(0, "wave", false);
  auto idle = state->AddAnimation(0, "idle", true, 0);
  // A delay of 0 is replaced by one worked out from the entry ahead: wave's length of 2 less the
  // mix of 0.5 gives 1.5.
  EXPECT_FLOAT_EQ(idle->delay, 1.5f);
  EXPECT_FLOAT_EQ(state->MaxEndTime(), 2);
  Frame(1.4f);
  Frame(0.2f);  // lastTime 1.4: not yet
  EXPECT_EQ(state->GetCurrent(0)->animation->name, "wave");
  Frame(0.1f);  // lastTime 1.6 passed the delay
  EXPECT_EQ(state->GetCurrent(0), idle);
  EXPECT_EQ(idle->previous->animation->name, "wave");
  // Queued on an empty track: stored at once, no notice.
  log.clear();
  auto queued = state->AddAnimation(3, "blink", false, 0);
  EXPECT_EQ(state->GetCurrent(3), queued);
  EXPECT_TRUE(log.empty());
}

// A state dropped in the middle of a crossfade (a body destroyed while it mixes) frees both
// entries: the promoted entry holds the old one as its previous, the old one must not hold it.
TEST_F(AnimationStateTest, EntriesOfACrossfadeAreFreedWithTheState) {
  stateData->SetMix("wave", "idle", 0.5f);
  // Weak pointers watch the entries without owning them, and the pointers GetCurrent returns below
  // last only to the end of their statement. The test itself therefore keeps neither entry alive
  // past the reset.
  std::weak_ptr<TrackEntry> wave = state->SetAnimation(0, "wave", false);
  std::weak_ptr<TrackEntry> idle = state->AddAnimation(0, "idle", true, 0);
  Frame(1.6f);
  Frame(0.05f);  // lastTime 1.6 passed the delay: idle is current, mixing from wave
  ASSERT_EQ(state->GetCurrent(0), idle.lock());
  ASSERT_EQ(state->GetCurrent(0)->previous, wave.lock());
  state.reset();
  EXPECT_TRUE(idle.expired());
  EXPECT_TRUE(wave.expired());
}

TEST_F(AnimationStateTest, LongestEndTimeAndTrackSlots) {
  // Slots are made up to the index used, so track 2 gives a count of 3 with tracks 0 and 1 empty.
  state->SetAnimation(2, "wave", true);
  EXPECT_EQ(state->TrackCount(), 3);
  EXPECT_EQ(state->GetCurrent(0), nullptr);
  EXPECT_FLOAT_EQ(state->MaxEndTime(), 2);
  EXPECT_TRUE(state->IsDirtyUpdateLimit);
  state->ClearTracks();
  // With no entries the result is -1, which stays distinct from 0, the end time of a zero-length
  // animation.
  EXPECT_FLOAT_EQ(state->MaxEndTime(), -1);
  EXPECT_EQ(state->ToString(), "<none>");
}

TEST_F(AnimationStateTest, ARebuiltStateTakesOverTimesOfTheSameAnimations) {
  state->SetAnimation(0, "idle", true)->timeScale = 2;
  state->SetAnimation(1, "blink", true);
  Frame(0.3f);
  AnimationState rebuilt(stateData);
  auto idle = rebuilt.SetAnimation(0, "idle", true);
  auto wave = rebuilt.SetAnimation(1, "wave", true);
  // Comes after the new tracks are set, since times pass only to entries already there with the
  // same animation. Idle takes 0.3 * 2 = 0.6 and the scale of 2; track 1 went from blink to wave,
  // so wave stays at 0.
  rebuilt.ApplyPrevTracks(state.get());
  EXPECT_FLOAT_EQ(idle->time, 0.6f);
  EXPECT_FLOAT_EQ(idle->timeScale, 2);
  EXPECT_FLOAT_EQ(wave->time, 0);
  EXPECT_EQ(rebuilt.ToString(), "idle, wave");
}

TEST_F(AnimationStateTest, CacheFrameOfTheOnlyTrack) {
  int id = -5, frame = -5, end = -5;
  state->SetAnimation(0, "wave", true);
  state->SetAnimation(1, "idle", true);
  // A second track makes the call refuse, and the -5 still in frame shows that it was not written.
  EXPECT_FALSE(state->GetCashingTrackInfo(0, id, frame, end, 30));
  EXPECT_EQ(frame, -5);
  state->ClearTracks();
  state->SetAnimation(0, "wave", true)->time = 2.5f;
  ASSERT_TRUE(state->GetCashingTrackInfo(0, id, frame, end, 30));
  // Time 2.5 in a loop of length 2 is 0.5, and 0.5 * 30 = 15. The end is 2 * 30 + 1 = 61.
  EXPECT_EQ(frame, 15);
  EXPECT_EQ(end, 61);
}

TEST_F(AnimationStateTest, KeyedEventsReachTheStateAndTheEntry) {
  auto wave = state->SetAnimation(0, "wave", false);
  std::vector<int> entryInts;
  wave->EventRaised.Connect([&](AnimationState&, int, Event& e) { entryInts.push_back(e.Int); });
  log.clear();
  // This frame reaches the key holding 1; the next, from 0.05 to 0.15, reaches the one holding 7.
  // Each event goes to the handlers of both the state and the entry.
  Frame(0.05f);
  Frame(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"event step", "event step"}));
  EXPECT_EQ(entryInts, (std::vector<int>{1, 7}));
}

}  // namespace
}  // namespace animation_state_test
