/*
 * Checks the tween functions against known values: first the easing curves alone, then moves,
 * scales, rotations and plain values run through engine frames. A call registers a tween and
 * returns its id, and h.Step(frames, seconds) then advances it, raising onUpdate on the way and
 * onComplete at the end. Kill, KillAll and StopAll end tweens early, while Count, IsRunning and
 * IsTweening tell what is left. Tweens and the time scale are shared beyond a single test, so the
 * fixture resets both when a test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/object.h"
#include "runtime/engine/time.h"
#include "runtime/tween/ease.h"
#include "runtime/tween/tween.h"

namespace tween_test {
namespace {

using rt::Vector3;
using namespace rt::tween;

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    rt::Time::SetMaximumDeltaTime(0);  // steps of half a second count whole
    obj = rt::GameObject::Create("mover");
  }
  // Runs after the test body's locals are gone, so callbacks that captured them by reference must
  // be dropped before another frame runs. The time scale goes back to 1 because ScaledAndRealTime
  // leaves it at 2.
  ~TweenTest() override {
    StopAll();
    rt::Time::SetTimeScale(1);
  }
  rt::Transform* T() { return obj->GetTransform(); }
  testing_support::EngineHarness h;
  rt::GameObject* obj;
};

TEST(EaseTable, EveryEaseAtSetFactors) {
  // One row is an ease, a factor and the expected result. InQuad at 0.5 is 0.5 squared, 0.25, and
  // OutQuad mirrors it as 1 - 0.25 = 0.75. The Back eases leave the 0 to 1 range on purpose. At
  // 0.5 KitBounceIn equals OutBounce and KitBounceOut equals InBounce, so In and Out are swapped
  // between the two pairs.
  struct Case {
    Ease ease;
    float at, value;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},  {Ease::InOutExpo, 0.75f, 0.984375f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::SineWaveInOut, 0.25f, 0.0908451f}, {Ease::KitBounceIn, 0.5f, 0.765625f}, {Ease::KitBounceOut, 0.5f, 0.234375f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.at), c.value, 2e-5f) << rt::EnumToString(c.ease) << " at " << c.at;
  // Walks the enum's own member list, so an ease added later is also held to the end points and
  // the clamping without a new row.
  for (const rt::EnumMember& m : rt::EnumInfoOf<Ease>().Members()) {
    const auto e = static_cast<Ease>(m.value);
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5f) << m.name;
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5f) << m.name;
    EXPECT_EQ(Evaluate(e, -2), Evaluate(e, 0)) << m.name << ": factors are clamped";
    EXPECT_EQ(Evaluate(e, 3), Evaluate(e, 1)) << m.name;
  }
}

TEST_F(TweenTest, EasedMoveSampledAtSetTimesWithItsCallbacks) {
  // Expected x after a quarter and a half of a move from 0 to 100, which is 100 times the ease.
  // InCubic at a quarter gives 100 x 0.25 cubed = 1.5625, and OutBack at the half is already past
  // the end at 108.77.
  struct Case {
    Ease ease;
    float quarter, half;
  } cases[] = {{Ease::Linear, 25, 50}, {Ease::InQuad, 6.25f, 25}, {Ease::OutQuad, 43.75f, 75},
               {Ease::InCubic, 1.5625f, 12.5f}, {Ease::OutBack, 0, 108.76975f}};
  for (const Case& c : cases) {
    // The previous round left x at 100, so each ease starts again from 0.
    T()->SetLocalPosition({0, 5, 0});
    std::vector<std::string> calls;
    std::vector<Vector3> updates;
    const TweenId id = MoveLocal(T(), {100, 5, 0}, 1.0f,
                                 {.ease = c.ease,
                                  .onStart = [&] { calls.push_back("start"); },
                                  .onUpdate = [&](const Vector3& v) { updates.push_back(v); },
                                  .onComplete = [&] { calls.push_back("complete"); }});
    EXPECT_EQ(calls, std::vector<std::string>{"start"}) << "no delay: starts in the call";
    h.Step(1, 0.25);
    // The quarter value in OutBack's row is not a computed one, so only its half is checked.
    if (c.ease != Ease::OutBack) {
      EXPECT_NEAR(T()->LocalPosition().x, c.quarter, 1e-3f) << rt::EnumToString(c.ease);
    }
    h.Step(1, 0.25);
    EXPECT_NEAR(T()->LocalPosition().x, c.half, 1e-3f) << rt::EnumToString(c.ease);
    EXPECT_TRUE(IsRunning(id));
    h.Step(2, 0.25);
    // The last frame must land on the end value itself, hence equality and not a tolerance.
    EXPECT_EQ(T()->LocalPosition(), Vector3(100, 5, 0));
    EXPECT_FALSE(IsRunning(id));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    // Four quarter-second frames give four updates: the start raises none, and the finishing frame
    // raises one with the end value.
    ASSERT_EQ(updates.size(), 4u);
    EXPECT_EQ(updates.back(), Vector3(100, 5, 0));
    EXPECT_NEAR(updates[1].x, c.half, 1e-3f);
  }
  EXPECT_EQ(Count(), 0);
}

TEST_F(TweenTest, DefaultEaseIsTheDocumentedOne) {
  T()->SetLocalPosition({0, 0, 0});
  MoveLocal(T(), {1, 0, 0}, 1.0f);
  h.Step(1, 0.5);
  EXPECT_NEAR(T()->LocalPosition().x, Evaluate(kDefaultEase, 0.5f), 1e-6f);
  EXPECT_EQ(kDefaultEase, Ease::OutExpo);
}

TEST_F(TweenTest, DelayTakesTheStartWhenItEnds) {
  T()->SetLocalPosition({0, 0, 0});
  int starts = 0;
  MoveLocal(T(), {10, 0, 0}, 1.0f, {.delay = 0.5f, .ease = Ease::Linear, .onStart = [&] { ++starts; }});
  h.Step(1, 0.25);
  EXPECT_EQ(starts, 0);
  T()->SetLocalPosition({2, 0, 0});  // moved while waiting: the tween starts from here
  h.Step(1, 0.25);
  EXPECT_EQ(starts, 1);
  // The delay ends exactly with this frame, so no time is left over to move the object.
  EXPECT_FLOAT_EQ(T()->LocalPosition().x, 2);
  h.Step(1, 0.5);  // the half second past the delay's end counts
  // Half of the way from 2 to 10: 2 + 8 x 0.5 = 6.
  EXPECT_NEAR(T()->LocalPosition().x, 6, 1e-4f);
  // Uneven frames of 0.1 and 0.4 complete the second, and the start callback must not run again.
  h.Step(1, 0.1);
  h.Step(1, 0.4);
  EXPECT_FLOAT_EQ(T()->LocalPosition().x, 10);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, WorldMovesAndSingleAxisMoves) {
  rt::GameObject* parent = rt::GameObject::Create("parent");
  parent->GetTransform()->SetPosition({100, 0, 0});
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  T()->SetParent(parent->GetTransform(), false);
  // Local zero under this parent is world x 100, so the world move covers 100 to 110 and passes
  // 105 halfway.
  T()->SetLocalPosition({0, 0, 0});
  MoveWorld(T(), {110, 20, 0}, 1.0f, {.ease = Ease::Linear});
  h.Step(1, 0.5);
  EXPECT_NEAR(T()->Position().x, 105, 1e-3f);
  EXPECT_NEAR(T()->Position().y, 10, 1e-3f);
  h.Step(1, 0.5);
  EXPECT_NEAR(T()->LocalPosition().x, 5, 1e-3f);  // world 110 under a scale of 2
  EXPECT_NEAR(T()->LocalPosition().y, 10, 1e-3f);

  // x alone: y is someone else's to move while it runs.
  T()->SetLocalPosition({0, 0, 0});
  std::vector<float> xs;
  MoveX(T(), 8, 1.0f, Space::Local, {.ease = Ease::Linear, .onUpdate = [&](const float& x) { xs.push_back(x); }});
  MoveY(T(), 4, 0.5f, Space::Local, {.ease = Ease::Linear});
  h.Step(1, 0.25);
  // x has done a quarter of its second, 8 x 0.25 = 2; y has done half of its half second, 4 x 0.5
  // = 2.
  EXPECT_NEAR(T()->LocalPosition().x, 2, 1e-4f);
  EXPECT_NEAR(T()->LocalPosition().y, 2, 1e-4f);
  // z changes between frames while both tweens run. It must survive to the end, which it would not
  // if a single-axis tween wrote back a whole position saved at its start.
  T()->SetLocalPosition({T()->LocalPosition().x, T()->LocalPosition().y, 7});
  h.Step(3, 0.25);
  EXPECT_EQ(T()->LocalPosition(), Vector3(8, 4, 7));
  // Quarter steps are exact in binary floating point, so the updates can be compared without a
  // tolerance.
  EXPECT_EQ(xs, (std::vector<float>{2, 4, 6, 8}));
}

TEST_F(TweenTest, ScaleRotateAndValues) {
  T()->SetLocalScale({1, 1, 1});
  T()->SetLocalEulerAngles({0, 0, 350});
  Scale(T(), {3, 1, 1}, 1.0f, {.ease = Ease::Linear});
  Rotate(T(), {0, 0, 30}, 1.0f, {.ease = Ease::Linear});  // the short way: 350 -> 390
  float f = -1;
  Vector3 v;
  rt::Color c;
  // A value tween may have no owner; it still runs and reports through onUpdate alone.
  Value(nullptr, 10.0f, 20.0f, 1.0f, {.ease = Ease::Linear, .onUpdate = [&](const float& x) { f = x; }});
  Value(obj, Vector3(0, 0, 0), Vector3(2, 4, 6), 1.0f, {.ease = Ease::InQuad, .onUpdate = [&](const Vector3& x) { v = x; }});
  Value(obj, rt::Color(0, 0, 0, 0), rt::Color(1, 0.5f, 0, 1), 1.0f,
        {.ease = Ease::Linear, .onUpdate = [&](const rt::Color& x) { c = x; }});
  h.Step(1, 0.5);
  EXPECT_NEAR(T()->LocalScale().x, 2, 1e-4f);
  // Halfway from 350 to 390 is 370, which reads back as 10.
  EXPECT_NEAR(T()->LocalEulerAngles().z, 10, 1e-2f);
  EXPECT_FLOAT_EQ(f, 15);
  // InQuad at one half is 0.25, and 0.25 x 4 = 1.
  EXPECT_NEAR(v.y, 1, 1e-5f);
  EXPECT_NEAR(c.r, 0.5f, 1e-5f);
  EXPECT_NEAR(c.g, 0.25f, 1e-5f);
  EXPECT_NEAR(c.a, 0.5f, 1e-5f);
  h.Step(1, 0.5);
  EXPECT_NEAR(T()->LocalEulerAngles().z, 30, 1e-2f);
  EXPECT_FLOAT_EQ(f, 20);
  EXPECT_EQ(v, Vector3(2, 4, 6));
  EXPECT_EQ(c, rt::Color(1, 0.5f, 0, 1));
  EXPECT_EQ(Count(), 0);
}

TEST_F(TweenTest, ScaledAndRealTime) {
  T()->SetLocalPosition({0, 0, 0});
  rt::GameObject* other = rt::GameObject::Create("other");
  MoveLocal(T(), {10, 0, 0}, 1.0f, {.ease = Ease::Linear});
  MoveLocal(other->GetTransform(), {10, 0, 0}, 1.0f, {.ease = Ease::Linear, .time = TimeKind::Real});
  rt::Time::SetTimeScale(0);
  h.Step(2, 0.25);
  EXPECT_FLOAT_EQ(T()->LocalPosition().x, 0);
  // With the time scale at 0 the scaled tween stands still, while the real-time one has run for
  // 0.5 of its second.
  EXPECT_NEAR(other->GetTransform()->LocalPosition().x, 5, 1e-4f);
  rt::Time::SetTimeScale(2);
  h.Step(1, 0.25);
  // At scale 2 a frame of 0.25 counts as 0.5 for the scaled tween, but as 0.25 for the real-time
  // one, which goes from 5 to 7.5.
  EXPECT_NEAR(T()->LocalPosition().x, 5, 1e-4f);
  EXPECT_NEAR(other->GetTransform()->LocalPosition().x, 7.5f, 1e-4f);
}

TEST_F(TweenTest, ZeroTimeJumps) {
  T()->SetLocalPosition({0, 0, 0});
  std::vector<std::string> calls;
  // With no time and no delay everything happens inside this call, so the callbacks run before id
  // is assigned and must not rely on it.
  const TweenId id = MoveLocal(T(), {4, 5, 6}, 0.0f,
                               {.onStart = [&] { calls.push_back("start"); },
                                .onUpdate = [&](const Vector3& p) { calls.push_back("update " + std::to_string(p.x)); },
                                .onComplete = [&] { calls.push_back("complete"); }});
  // The id is nonzero although the tween has already ended; only IsRunning tells whether it is
  // still going.
  EXPECT_NE(id, 0u);
  EXPECT_EQ(T()->LocalPosition(), Vector3(4, 5, 6));
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update 4.000000", "complete"}));
  EXPECT_FALSE(IsRunning(id));
  EXPECT_EQ(Count(), 0);

  // With a delay, the jump comes when the delay ends.
  bool done = false;
  MoveLocal(T(), {0, 0, 0}, 0.0f, {.delay = 0.5f, .onComplete = [&] { done = true; }});
  h.Step(1, 0.25);
  EXPECT_EQ(T()->LocalPosition(), Vector3(4, 5, 6));
  h.Step(1, 0.25);
  EXPECT_EQ(T()->LocalPosition(), Vector3(0, 0, 0));
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, KilledAndStopped) {
  T()->SetLocalPosition({0, 0, 0});
  int completes = 0;
  // Builds fresh settings on each call, all counting into the same completes.
  auto settings = [&] { return Settings<Vector3>{.ease = Ease::Linear, .onComplete = [&] { ++completes; }}; };
  const TweenId a = MoveLocal(T(), {10, 0, 0}, 1.0f, settings());
  h.Step(1, 0.5);
  EXPECT_TRUE(Kill(a));
  // The first Kill removed the tween, so a second one finds nothing and reports false.
  EXPECT_FALSE(Kill(a));
  h.Step(2, 0.5);
  // A plain Kill leaves the object where the tween had brought it, halfway at 5.
  EXPECT_FLOAT_EQ(T()->LocalPosition().x, 5);
  EXPECT_EQ(completes, 0);

  const TweenId b = Scale(T(), {2, 2, 2}, 1.0f, settings());
  EXPECT_TRUE(Kill(b, true));  // completed: the end value and on-complete at once
  EXPECT_EQ(T()->LocalScale(), Vector3(2, 2, 2));
  EXPECT_EQ(completes, 1);

  // Completing one still in its delay starts it first: on-start, the end value, on-complete.
  int starts = 0;
  const TweenId waiting = MoveLocal(T(), {1, 2, 3}, 1.0f,
                                    {.delay = 5, .onStart = [&] { ++starts; }, .onComplete = [&] { ++completes; }});
  EXPECT_TRUE(Kill(waiting, true));
  EXPECT_EQ(T()->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completes, 2);
  // Back to 1, so the final check shows that neither KillAll nor StopAll raises onComplete.
  completes = 1;

  rt::GameObject* other = rt::GameObject::Create("other");
  MoveLocal(T(), {0, 0, 0}, 1.0f, settings());
  Rotate(T(), {0, 90, 0}, 1.0f, settings());
  const TweenId keep = MoveLocal(other->GetTransform(), {1, 1, 1}, 1.0f, settings());
  Value(obj, 0.0f, 1.0f, 1.0f, {});
  EXPECT_TRUE(IsTweening(obj));
  // The move, the rotation and the value tween owned by obj make three. The tween on the other
  // object is not touched.
  EXPECT_EQ(KillAll(obj), 3);
  EXPECT_FALSE(IsTweening(obj));
  EXPECT_TRUE(IsRunning(keep));
  Value(nullptr, 0.0f, 1.0f, 1.0f, {});
  // What remains is the other object's move and the value tween without an owner, which no KillAll
  // by object has been asked to end.
  EXPECT_EQ(Count(), 2);
  StopAll();
  EXPECT_EQ(Count(), 0);
  h.Step(3, 0.5);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(other->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, CallbacksMakeAndKillTweensDuringAPass) {
  T()->SetLocalPosition({0, 0, 0});
  rt::GameObject* other = rt::GameObject::Create("other");
  TweenId victim = 0;
  int legs = 0;
  // A chain: each end starts the next leg, as a guide going round its points does.
  std::function<void()> next = [&] {
    if (++legs < 3) MoveLocal(T(), {legs * 10.0f, 0, 0}, 0.5f, {.ease = Ease::Linear, .onComplete = next});
  };
  // victim is captured by reference and still 0 here; by the time the first update runs it holds
  // the id assigned below.
  MoveLocal(T(), {0, 1, 0}, 0.5f, {.ease = Ease::Linear, .onUpdate = [&](const Vector3&) { Kill(victim); },
                                   .onComplete = next});
  victim = MoveLocal(other->GetTransform(), {10, 0, 0}, 1.0f, {.ease = Ease::Linear});  // later in the pass
  h.Step(1, 0.5);
  EXPECT_EQ(legs, 1);
  EXPECT_FALSE(IsRunning(victim));
  // The first tween's update killed the victim before its turn in the same pass, so it never
  // moved.
  EXPECT_FLOAT_EQ(other->GetTransform()->LocalPosition().x, 0);
  h.Step(1, 0.25);
  // The leg made at the end of the previous frame got none of that frame's time: 0.25 of its 0.5
  // seconds gives 5 out of 10.
  EXPECT_NEAR(T()->LocalPosition().x, 5, 1e-4f);
  h.Step(1, 0.25);
  EXPECT_EQ(legs, 2);
  h.Step(2, 0.25);
  EXPECT_EQ(legs, 3);
  EXPECT_FLOAT_EQ(T()->LocalPosition().x, 20);
  EXPECT_EQ(Count(), 0);
  // StopAll from inside a callback stops the pass's other tweens too.
  other->GetTransform()->SetLocalPosition({0, 0, 0});
  // The callback ends its own tween as well as the others, so the pass has to cope with its list
  // being emptied under it.
  MoveLocal(T(), {0, 0, 0}, 1.0f, {.onUpdate = [&](const Vector3&) { StopAll(); }});
  const TweenId later = MoveLocal(other->GetTransform(), {5, 0, 0}, 1.0f, {.ease = Ease::Linear});
  h.Step(1, 0.5);
  EXPECT_FALSE(IsRunning(later));
  EXPECT_FLOAT_EQ(other->GetTransform()->LocalPosition().x, 0);
}

TEST_F(TweenTest, ADestroyedObjectEndsItsTweensSilently) {
  int calls = 0;
  MoveLocal(T(), {10, 0, 0}, 1.0f, {.onUpdate = [&](const Vector3&) { ++calls; }, .onComplete = [&] { ++calls; }});
  // The owner passed to Value ties that tween to the object's life, just as the transform does for
  // the move.
  Value(obj, 0.0f, 1.0f, 1.0f, {.onUpdate = [&](const float&) { ++calls; }, .onComplete = [&] { ++calls; }});
  h.Step(1, 0.25);
  EXPECT_EQ(calls, 2);
  rt::Object::Destroy(obj);
  h.Step(5, 0.25);
  EXPECT_EQ(calls, 2 + 2);  // the frame of the destroy still runs them; nothing after
  EXPECT_EQ(Count(), 0);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsCountingInTheNext) {
  struct Starter : rt::Component {
    rt::Transform* target = nullptr;
    bool done = false;
    void Update() override {
      // Without this flag each frame's Update would start another move from wherever the object
      // is.
      if (done) return;
      done = true;
      MoveLocal(target, {8, 0, 0}, 1.0f, {.ease = Ease::Linear});
    }
  };
  T()->SetLocalPosition({0, 0, 0});
  obj->AddComponent<Starter>()->target = T();
  h.Step(1, 0.25);  // made in this frame's Update: no time yet
  // A tween that counted the frame it was made in would already be at 2 here.
  EXPECT_FLOAT_EQ(T()->LocalPosition().x, 0);
  h.Step(1, 0.25);
  EXPECT_NEAR(T()->LocalPosition().x, 2, 1e-4f);
}

}  // namespace
}  // namespace tween_test
