/*
 * Drives rt::Time through a harness that steps frames of a chosen length, so hours of game time
 * pass without waiting. The tests compare scaled, unscaled and real-time readings after the same
 * steps, then count how many fixed updates fit into the elapsed time.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"

namespace engine_test {
namespace {

class TimeTest : public ::testing::Test {
 protected:
  testing_support::EngineHarness h;
};

TEST_F(TimeTest, FrameValuesComeFromTheClock) {
  h.Step(3, 0.25);
  EXPECT_EQ(rt::Time::FrameCount(), 3);
  EXPECT_FLOAT_EQ(rt::Time::DeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(rt::Time::UnscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(rt::Time::Time(), 0.75f);
  EXPECT_FLOAT_EQ(rt::Time::UnscaledTime(), 0.75f);
  EXPECT_FLOAT_EQ(rt::Time::RealtimeSinceStartup(), 0.75f);
  h.Jump(0.5);  // the real-time clock reads the clock itself, between frames too
  // Three frames of 0.25 plus the jump of 0.5 give 1.25, while Time() stays at 0.75 because no
  // frame has run since.
  EXPECT_FLOAT_EQ(rt::Time::RealtimeSinceStartup(), 1.25f);
  EXPECT_FLOAT_EQ(rt::Time::Time(), 0.75f);
}

TEST_F(TimeTest, TimeScaleScalesOnlyScaledTime) {
  struct Case {
    float scale;
    // The expected delta is 0.125 times the scale, so 4 gives 0.5; a negative scale counts as 0.
    float delta;
  } cases[] = {{1, 0.125f}, {0.5f, 0.0625f}, {0, 0}, {4, 0.5f}, {-2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    rt::Time::SetTimeScale(c.scale);
    // Both clocks keep running from case to case, so each case checks the difference, not the
    // total.
    float before = rt::Time::Time();
    float unscaledBefore = rt::Time::UnscaledTime();
    h.Step(1, 0.125);
    EXPECT_FLOAT_EQ(rt::Time::DeltaTime(), c.delta);
    EXPECT_FLOAT_EQ(rt::Time::Time() - before, c.delta);
    EXPECT_FLOAT_EQ(rt::Time::UnscaledDeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(rt::Time::UnscaledTime() - unscaledBefore, 0.125f);
    EXPECT_GE(rt::Time::TimeScale(), 0.0f);
  }
}

TEST_F(TimeTest, ALongStallAdvancesScaledTimeByTheMaximumDeltaOnly) {
  h.Step(1, 3600);
  EXPECT_FLOAT_EQ(rt::Time::UnscaledDeltaTime(), 3600.0f);
  EXPECT_FLOAT_EQ(rt::Time::DeltaTime(), rt::Time::MaximumDeltaTime());
  rt::Time::SetMaximumDeltaTime(0);  // no limit
  h.Step(1, 10);
  EXPECT_FLOAT_EQ(rt::Time::DeltaTime(), 10.0f);
}

struct FixedCounter : rt::Component {
  int fixed = 0, updates = 0;
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++updates; }
};

TEST_F(TimeTest, FixedUpdateRunsOncePerWholeFixedStep) {
  auto* c = rt::GameObject::Create("f")->AddComponent<FixedCounter>();
  rt::Time::SetFixedDeltaTime(0.02f);
  h.Step(100, 0.01);  // one second
  EXPECT_EQ(c->updates, 100);
  // One second holds 50 steps of 0.02; the margin of 1 is there because rounding may put the last
  // step on either side of the end.
  EXPECT_NEAR(c->fixed, 50, 1);
  // Fixed time moves in whole steps and may trail by nearly one, hence a tolerance just above
  // 0.02.
  EXPECT_NEAR(rt::Time::FixedTime(), 1.0f, 0.021f);
}

TEST_F(TimeTest, TenThousandFramesRunWithoutWaiting) {
  auto* c = rt::GameObject::Create("f")->AddComponent<FixedCounter>();
  h.Step(10000, 1.0 / 60);
  EXPECT_EQ(c->updates, 10000);
  // About 166.67 simulated seconds; the tolerance absorbs rounding over 10000 additions.
  EXPECT_NEAR(rt::Time::Time(), 10000.0 / 60, 0.01);
}

}  // namespace
}  // namespace engine_test
