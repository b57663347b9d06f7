/*
 * Applies "wave" straight to the arm skeleton, with no AnimationState between, and checks what the
 * timelines leave in bones, slots, constraints and event lists. Most tests pose the skeleton at
 * one time through PoseAt or collect the events of a time range through Fired; others build
 * timelines by hand or call the search functions directly. Many expected numbers follow from the
 * keys in the fixture's skeleton data, so a change there moves them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeleton_fixture.h"

namespace animation_test {
namespace {

using namespace QmSpine;

class SkeletonTimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = skeleton_fixture::Read(skeleton_fixture::kArm);
    ASSERT_FALSE(data->bInitException);
    skeleton = std::make_unique<Skeleton>(data);
    wave = data->FindAnimation("wave");
    ASSERT_TRUE(wave);
  }
  // Poses the skeleton from setup at one time of "wave".
  void PoseAt(float time) {
    // Makes the result depend on the time alone: a property whose first key is still ahead would
    // otherwise keep the value of the pose before.
    skeleton->SetToSetupPose();
    // A last time of -1 lies before the keys at 0, and without looping a time past the end holds
    // the last key's values.
    wave->Apply(*skeleton, -1, time, false, nullptr);
  }
  std::vector<std::string> Fired(float lastTime, float time, bool loop) {
    EventList events;
    wave->Apply(*skeleton, lastTime, time, loop, &events);
    std::vector<std::string> names;
    for (Event* e : events) names.push_back(e->Data->name + ":" + std::to_string(e->Int));
    return names;
  }
  Bone& B(const char* name) { return *skeleton->FindBone(name); }
  Slot& S(const char* name) { return *skeleton->FindSlot(name); }

  std::shared_ptr<SkeletonData> data;
  std::unique_ptr<Skeleton> skeleton;
  std::shared_ptr<Animation> wave;
};

TEST_F(SkeletonTimelineTest, DurationIsTheLatestKey) { EXPECT_FLOAT_EQ(wave->Duration(), 2); }

TEST_F(SkeletonTimelineTest, RotationTakesTheShortWayThroughHalfTurn) {
  // The angle goes from 170 to -170, which is 20 degrees by way of 180. A quarter of that gives
  // 175; the long way round would give 85.
  PoseAt(0.5f);
  // 180 and -180 are the same direction, so the sign is left open.
  EXPECT_NEAR(std::fabs(B("upper").rotation), 180, 1e-3);
  PoseAt(0.25f);
  EXPECT_NEAR(B("upper").rotation, 175, 1e-3);
  PoseAt(5);
  EXPECT_NEAR(B("upper").rotation, -170, 1e-3);
}

TEST_F(SkeletonTimelineTest, TranslateScaleAndSteppedIntervals) {
  struct Case {
    float time, x, y, sx, sy;
  } cases[] = {
      {0.5f, 2, 1, 1.25f, 1.5f},   // linear from the first key
      {1.5f, 4, 2, 1.75f, 2.5f},   // stepped: the earlier key holds until the next
      {2.0f, 8, 4, 2, 3},          // after the last key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    PoseAt(c.time);
    EXPECT_NEAR(B("upper").x, c.x, 1e-4);
    EXPECT_NEAR(B("upper").y, c.y, 1e-4);
    EXPECT_NEAR(B("upper").scaleX, c.sx, 1e-4);
    EXPECT_NEAR(B("upper").scaleY, c.sy, 1e-4);
  }
}

TEST_F(SkeletonTimelineTest, MixMovesPartOfTheWay) {
  skeleton->SetToSetupPose();
  // Applied in full, time 2 puts x at 8; a mix of 0.5 from the setup pose goes half the way, to 4.
  wave->Mix(*skeleton, -1, 2, false, nullptr, 0.5f);
  EXPECT_NEAR(B("upper").x, 4, 1e-4);
  EXPECT_NEAR(S("hand").a, 0.5f, 1e-4);
}

TEST_F(SkeletonTimelineTest, SlotColourAttachmentAndDrawOrder) {
  PoseAt(1);
  EXPECT_NEAR(S("hand").r, 0.5f, 1e-4);
  EXPECT_EQ(S("hand").GetAttachment()->Name, "hand");
  EXPECT_EQ(skeleton->DrawOrder()[2]->data->name, "body");  // moved two places back to front
  EXPECT_EQ(skeleton->DrawOrder()[0]->data->name, "hand");
  // Going back in time works because PoseAt resets first; no draw-order key has been reached at
  // 0.2, so the order from time 1 would otherwise remain.
  PoseAt(0.2f);
  EXPECT_EQ(S("hand").GetAttachment()->Name, "fist");
  EXPECT_EQ(skeleton->DrawOrder()[0]->data->name, "body");  // before the first draw-order key
  PoseAt(1.6f);
  EXPECT_EQ(S("hand").GetAttachment(), nullptr);
  EXPECT_EQ(skeleton->DrawOrder()[0]->data->name, "body");  // a key without offsets: setup order
}

TEST_F(SkeletonTimelineTest, AttachmentKeyAtZeroShowsAfterALoopWraps) {
  skeleton->SetToSetupPose();
  S("hand").SetAttachment(nullptr);
  // With a length of 2, time 2.1 wraps to 0.1, which is less than the last time of 1.9. The
  // attachment removed above comes back only if the key at 0 is applied across that wrap.
  wave->Apply(*skeleton, 1.9f, 2.1f, true, nullptr);
  ASSERT_TRUE(S("hand").GetAttachment());
  EXPECT_EQ(S("hand").GetAttachment()->Name, "fist");
}

TEST_F(SkeletonTimelineTest, IkMixAndBendDirection) {
  PoseAt(1);
  EXPECT_NEAR(skeleton->FindIkConstraint("reach")->mix, 0.5f, 1e-4);
  EXPECT_EQ(skeleton->FindIkConstraint("reach")->bendDirection, 1);
  // The bend direction is a sign and switches at a key, while mix is interpolated between keys.
  PoseAt(3);
  EXPECT_EQ(skeleton->FindIkConstraint("reach")->bendDirection, -1);
}

TEST_F(SkeletonTimelineTest, BoneFlips) {
  PoseAt(0.2f);
  EXPECT_FALSE(B("lower").flipX);
  EXPECT_FALSE(B("lower").flipY);
  PoseAt(1.2f);
  EXPECT_TRUE(B("lower").flipX);
  EXPECT_TRUE(B("lower").flipY);
  // The keys change only the local flips; the world flip follows when the transforms are updated.
  skeleton->UpdateWorldTransform();
  EXPECT_TRUE(B("lower").worldFlipX);
}

TEST_F(SkeletonTimelineTest, EventsFireOnceInOrderAcrossALoop) {
  // Keyed after 1.9, then at or before 0.1 of the next round.
  EXPECT_EQ(Fired(1.9f, 2.15f, true), (std::vector<std::string>{"step:2", "eff_spark|big:1", "step:1", "step:7"}));
  // The last keys lie between 1.9 and 1.95, so a range from 1.96 without looping finds nothing.
  EXPECT_TRUE(Fired(1.96f, 3, false).empty());
  // The key holding 1 lies at or before 0.05, so a range that starts there does not raise it
  // again.
  EXPECT_EQ(Fired(0.05f, 0.1f, false), std::vector<std::string>{"step:7"});
  EXPECT_EQ(Fired(0.5f, 1.95f, false), (std::vector<std::string>{"step:2", "eff_spark|big:1"}));
}

TEST_F(SkeletonTimelineTest, EffectEventInformation) {
  Event* effect = nullptr;
  for (auto& t : wave->EventTimelineList)
    for (auto& e : t->events)
      if (e->Data->name == "eff_spark|big") effect = e.get();
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->EventType, Event::eEventType::eff_);
  EXPECT_EQ(effect->PrefabName, "eff_spark");
  EXPECT_EQ(effect->AttachType, 26);
  EXPECT_EQ(effect->AttachTargetName, "hand");
  // The key joins attach type and target name, 26 and "hand". In the table below, "sfx_bell" has
  // type 0 and no target, which leaves "0".
  EXPECT_EQ(effect->UniqueKey, "26hand");
  EXPECT_FALSE(effect->IsAddPrefab);
  EXPECT_TRUE(Event::IsFollow(effect->AttachType));
  // A second InitEventInfo works the fields out afresh from the changed event, so the earlier 26
  // gives way to 0.
  effect->Float = 0.5f;
  effect->AttachTargetName.clear();
  effect->InitEventInfo();
  EXPECT_EQ(effect->AttachType, 0);
  EXPECT_EQ(effect->AttachTargetName, "");

  struct Case {
    const char* name;
    Event::eEventType type;
    const char* prefab;
    const char* key;
  } cases[] = {
      {"startfishing", Event::eEventType::startfishing, "", ""},
      {"sfx_bell", Event::eEventType::sfx_, "sfx_bell", "0"},
      {"sui_panel|open", Event::eEventType::sui_, "sui_panel", "sui_panel|open"},
      {"footstep", Event::eEventType::None, "", ""},
  };
  // Text before the bar becomes the prefab name, and a sui_ event takes its whole name as key. A
  // name of no known kind gives None and empty texts.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Event e(std::make_shared<EventData>(c.name));
    e.InitEventInfo();
    EXPECT_EQ(e.EventType, c.type);
    EXPECT_EQ(e.PrefabName, c.prefab);
    EXPECT_EQ(e.UniqueKey, c.key);
  }
  Event ui(std::make_shared<EventData>("sui_panel|open"));
  ui.InitEventInfo();
  EXPECT_EQ(ui.CustomString0, "open");
}

TEST_F(SkeletonTimelineTest, CurvesStepAndBend) {
  CurveTimeline& t = *wave->TranslateTimelineList.at(0);
  // A stepped interval returns 0 throughout, which holds the earlier key; the linear one returns
  // its input unchanged.
  EXPECT_FLOAT_EQ(t.GetCurvePercent(1, 0.7f), 0);  // stepped
  EXPECT_FLOAT_EQ(t.GetCurvePercent(0, 0.7f), 0.7f);
  RotateTimeline curve(2);
  // The control points (0.5, 0) and (1, 0.5) lie below the diagonal, so a quarter of the time
  // gives less than a quarter of the change, while the end still reaches 1.
  curve.SetCurve(0, 0.5f, 0, 1, 0.5f);  // slow start
  const float early = curve.GetCurvePercent(0, 0.25f);
  EXPECT_LT(early, 0.25f);
  EXPECT_GT(early, 0);
  EXPECT_NEAR(curve.GetCurvePercent(0, 1), 1, 1e-4);
}

TEST_F(SkeletonTimelineTest, DeformationOnlyTouchesTheNamedAttachment) {
  FFDTimeline ffd(2, "default");
  ffd.slotIndex = data->FindSlotIndex("hand");
  ffd.attachmentName = "hand";
  ffd.setFrame(0, 0, {0, 0, 0, 0});
  ffd.setFrame(1, 1, {2, 4, 6, 8});
  Slot& hand = S("hand");
  skeleton->SetToSetupPose();
  // Time 0.5 is halfway between the two keys, so the last value is 0 + (8 - 0) * 0.5 = 4.
  ffd.Apply(*skeleton, -1, 0.5f, nullptr, 1);
  ASSERT_EQ(hand.attachmentVerticesCount, 4);
  EXPECT_FLOAT_EQ(hand.attachmentVertices[3], 4);
  hand.SetAttachment(skeleton->GetAttachment(ffd.slotIndex, "fist"));
  ffd.Apply(*skeleton, -1, 1, nullptr, 1);
  EXPECT_EQ(hand.attachmentVerticesCount, 0);  // setting the attachment reset it; the timeline left it alone
}

TEST_F(SkeletonTimelineTest, KindListsKeepExactKinds) {
  // Sizes of 1 show that the scale timeline is not also listed as a translation, nor flip Y as
  // flip X.
  EXPECT_EQ(wave->TranslateTimelineList.size(), 1u);
  EXPECT_EQ(wave->ScaleTimelineList.size(), 1u);
  EXPECT_EQ(wave->FlipXTimelineList.size(), 1u);
  EXPECT_EQ(wave->FlipYTimelineList.size(), 1u);
  // The mixed list: rotate, translate, scale, colour, attachment, event, draw order, ik, flips.
  const auto& mixed = wave->Timelines();
  // Must hold before the indexing below, which is undefined past the end of a vector.
  ASSERT_EQ(mixed.size(), 10u);
  EXPECT_TRUE(dynamic_cast<RotateTimeline*>(mixed[0].get()));
  EXPECT_TRUE(dynamic_cast<ScaleTimeline*>(mixed[2].get()));
  EXPECT_TRUE(dynamic_cast<FlipYTimeline*>(mixed[9].get()));
}

TEST_F(SkeletonTimelineTest, CopiesAreIndependent) {
  auto copy = wave->MakeClone();
  // The cast relies on the rotate timeline being first in the mixed list. Its frames hold time and
  // angle in turn, so index 1 is the first key's angle; zeroing it in the copy must leave 170 in
  // wave.
  auto& rotate = static_cast<RotateTimeline&>(*copy->Timelines()[0]);
  rotate.frames[1] = 0;
  EXPECT_FLOAT_EQ(wave->RotateTimelineList[0]->frames[1], 170);
  EXPECT_EQ(copy->Name(), "wave");
}

TEST(TimelineSearchTest, FindsTheFirstFrameAfterTheTarget) {
  const std::vector<float> frames = {0, 1, 2, 3};
  EXPECT_EQ(Animation::binarySearch(frames, 0.5f), 1);
  // A frame equal to the target does not count as after it: searching for 2 gives index 3.
  EXPECT_EQ(Animation::binarySearch(frames, 2), 3);
  // With a step of 2 only indices 0, 2 and 4 hold times. The first time after 1.5 is the 2 at
  // index 4, and the result is that index, not the key number 2.
  EXPECT_EQ(Animation::binarySearch({0, 10, 1, 20, 2, 30}, 1.5f, 2), 4);
  EXPECT_EQ(Animation::linearSearch(frames, 1.5f, 1), 2);
  // No frame lies after 9, which linearSearch reports as -1.
  EXPECT_EQ(Animation::linearSearch(frames, 9, 1), -1);
}

}  // namespace
}  // namespace animation_test
