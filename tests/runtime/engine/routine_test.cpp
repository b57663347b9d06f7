/*
 * Checks when routines hosted by a component begin, wait, resume and end, by having small
 * coroutines append stamped strings to a trace that the tests compare. Frames advance only when a
 * test steps the harness, so the number after "@" is the frame count at the moment of resumption,
 * and 0 means that no frame has been stepped yet. The handle from StartRoutine tells how a routine
 * ended: finished, failed or stopped. Routines hold pointers to traces, flags and handles owned by
 * the test, so these must outlive the last resumption that touches them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"

namespace engine_test {
namespace {

using rt::GameObject;
using rt::NextFrame;
using rt::Routine;
using rt::RoutineHandle;
using testing::ElementsAre;

using Trace = std::vector<std::string>;

class Host : public rt::Component {};

// Routines are free functions taking everything by value (pointers to the test's trace).
Routine Steps(Trace* t, std::string name, int frames) {
  t->push_back(name + ":begin");
  for (int i = 1; i <= frames; ++i) {
    NextFrame next;
    co_await next;
    t->push_back(name + ":" + std::to_string(i) + "@" + std::to_string(rt::Time::FrameCount()));
  }
  t->push_back(name + ":end");
}

Routine Seconds(Trace* t, float s) {
  rt::WaitForSeconds wait{s};
  co_await wait;
  t->push_back("scaled@" + std::to_string(rt::Time::FrameCount()));
}

Routine RealSeconds(Trace* t, float s) {
  rt::WaitForSecondsRealtime wait{s};
  co_await wait;
  t->push_back("real@" + std::to_string(rt::Time::FrameCount()));
}

// The marker's x position carries the count, and std::to_string prints a float with six decimals,
// hence "2.000000" in the expected trace.
Routine EndOfFrame(Trace* t, GameObject* marker) {
  rt::WaitForEndOfFrame eof;
  co_await eof;
  // LateUpdate of this frame has run (the marker's probe counted it) before the end of frame.
  t->push_back("eof@" + std::to_string(rt::Time::FrameCount()) + " late=" +
               std::to_string(marker->GetTransform()->LocalPosition().x));
}

// Uses the object's local x as a counter, one per LateUpdate, so a routine that holds only the
// GameObject can read it.
class LateCounter : public rt::Component {
 protected:
  void LateUpdate() override {
    auto p = GetTransform()->LocalPosition();
    GetTransform()->SetLocalPosition({p.x + 1, 0, 0});
  }
};

Routine Until(Trace* t, bool* flag) {
  rt::WaitUntil until{[flag] { return *flag; }};
  co_await until;
  t->push_back("until@" + std::to_string(rt::Time::FrameCount()));
}

Routine AwaitHandle(Trace* t, RoutineHandle other) {
  t->push_back("waiter:begin");
  co_await other;
  t->push_back("waiter:resumed@" + std::to_string(rt::Time::FrameCount()) +
               (other.Failed() ? " failed" : "") + (other.Stopped() ? " stopped" : ""));
}

Routine Nested(Trace* t) {
  t->push_back("outer:begin");
  // The inner routine is not handed to StartRoutine: the co_await below starts it on the outer
  // routine's host, which then counts two running routines.
  Routine inner = Steps(t, "inner", 2);
  co_await inner;
  t->push_back("outer:end@" + std::to_string(rt::Time::FrameCount()));
}

Routine Throws(Trace* t, int framesFirst) {
  for (int i = 0; i < framesFirst; ++i) {
    NextFrame next;
    co_await next;
  }
  t->push_back("throwing");
  throw std::runtime_error("routine broke");
}

Routine AwaitOperation(Trace* t, rt::AsyncOperationPtr op) {
  co_await op;
  t->push_back("op done@" + std::to_string(rt::Time::FrameCount()));
}

// Members are destroyed in reverse order, so the engine in h goes before the trace; a test may
// therefore end while routines are still waiting.
class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    go = GameObject::Create("host");
    host = go->AddComponent<Host>();
  }
  Trace t;  // outlives the engine
  testing_support::EngineHarness h;
  GameObject* go = nullptr;
  Host* host = nullptr;
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitInsideTheCall) {
  RoutineHandle r = host->StartRoutine(Steps(&t, "r", 2));
  EXPECT_THAT(t, ElementsAre("r:begin"));
  EXPECT_TRUE(r.IsRunning());
  h.Step(2);
  EXPECT_THAT(t, ElementsAre("r:begin", "r:1@1", "r:2@2", "r:end"));
  EXPECT_TRUE(r.IsDone());
  EXPECT_FALSE(r.Failed());
  EXPECT_EQ(host->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, RoutineThatNeverWaitsIsDoneWhenStartReturns) {
  RoutineHandle r = host->StartRoutine(Steps(&t, "r", 0));
  EXPECT_THAT(t, ElementsAre("r:begin", "r:end"));
  EXPECT_TRUE(r.IsDone());
  // Awaiting a finished routine does not wait.
  host->StartRoutine(AwaitHandle(&t, r));
  EXPECT_THAT(t, ElementsAre("r:begin", "r:end", "waiter:begin", "waiter:resumed@0"));
}

TEST_F(RoutineTest, NextFrameStartedDuringAFrameResumesTheFrameAfter) {
  struct Starter : rt::Component {
    Trace* t = nullptr;
    void Update() override {
      // The frame check makes this start a single routine. A wait begun during frame 1 must not be
      // served in frame 1 as well, so "u:1" carries frame 2.
      if (rt::Time::FrameCount() == 1) StartRoutine(Steps(t, "u", 1));
    }
  };
  go->AddComponent<Starter>()->t = &t;
  h.Step(3);
  EXPECT_THAT(t, ElementsAre("u:begin", "u:1@2", "u:end"));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  // LateUpdate counts 1 in frame 1 and 2 in frame 2. The Starter added later starts its routine in
  // the Update of frame 2, so a resumption before LateUpdate would read 1 instead of 2.
  go->AddComponent<LateCounter>();
  h.Step();  // the counter starts
  struct Starter : rt::Component {
    Trace* t = nullptr;
    void Update() override { StartRoutine(EndOfFrame(t, GetGameObject())); }
  };
  auto* s = go->AddComponent<Starter>();
  s->t = &t;
  h.Step();
  s->SetEnabled(false);
  EXPECT_THAT(t, ElementsAre("eof@2 late=2.000000"));
}

TEST_F(RoutineTest, ScaledSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  host->StartRoutine(Seconds(&t, 1.0f));
  host->StartRoutine(RealSeconds(&t, 1.0f));
  // Set after both waits began: a wait has to follow the scale as it changes, not a deadline fixed
  // at its start.
  rt::Time::SetTimeScale(0);
  h.Step(96, 0.125);  // 12 s of real time, no scaled time
  EXPECT_THAT(t, ElementsAre("real@8"));
  EXPECT_EQ(rt::Time::Time(), 0.0f);
  rt::Time::SetTimeScale(2);
  // Frames 97 to 99 bring scaled time to 0.75 s, still short of 1 s; frame 100 reaches it.
  h.Step(3, 0.125);  // 0.25 scaled s per frame
  EXPECT_THAT(t, ElementsAre("real@8"));
  h.Step(1, 0.125);
  EXPECT_THAT(t, ElementsAre("real@8", "scaled@100"));
}

TEST_F(RoutineTest, RealSecondsSeeAJumpOfTheClock) {
  host->StartRoutine(RealSeconds(&t, 3600));
  host->StartRoutine(Seconds(&t, 3600));
  h.Step();
  // Frame 2 then sees at least 3600 real seconds, while scaled time gains only a capped delta, so
  // just the real wait is over.
  h.Jump(3600);  // a paused hour
  h.Step();
  EXPECT_THAT(t, ElementsAre("real@2"));
  EXPECT_LT(rt::Time::Time(), 1.0f);  // scaled time takes at most the maximum delta
  EXPECT_GE(rt::Time::RealtimeSinceStartup(), 3600.0f);
}

TEST_F(RoutineTest, ZeroSecondsWaitsOneFrame) {
  host->StartRoutine(Seconds(&t, 0));
  EXPECT_TRUE(t.empty());
  h.Step();
  EXPECT_THAT(t, ElementsAre("scaled@1"));
}

TEST_F(RoutineTest, ConditionIsPolledEachFrameAndTrueConditionDoesNotWait) {
  bool flag = false;
  host->StartRoutine(Until(&t, &flag));
  h.Step(3);
  EXPECT_TRUE(t.empty());
  flag = true;
  h.Step();
  EXPECT_THAT(t, ElementsAre("until@4"));
  // With the flag already true the routine passes its wait inside StartRoutine, so its stamp is
  // still frame 4.
  host->StartRoutine(Until(&t, &flag));
  EXPECT_THAT(t, ElementsAre("until@4", "until@4"));
}

TEST_F(RoutineTest, WaiterResumesWhenTheAwaitedRoutineEnds) {
  RoutineHandle r = host->StartRoutine(Steps(&t, "r", 2));
  GameObject* other = GameObject::Create("other");
  other->AddComponent<Host>()->StartRoutine(AwaitHandle(&t, r));
  h.Step(3);
  EXPECT_THAT(t, ElementsAre("r:begin", "waiter:begin", "r:1@1", "r:2@2", "r:end",
                             "waiter:resumed@2"));
}

TEST_F(RoutineTest, AwaitingARoutineStartsItOnTheSameHost) {
  host->StartRoutine(Nested(&t));
  EXPECT_THAT(t, ElementsAre("outer:begin", "inner:begin"));
  EXPECT_EQ(host->RunningRoutineCount(), 2);
  h.Step(2);
  EXPECT_THAT(t, ElementsAre("outer:begin", "inner:begin", "inner:1@1", "inner:2@2", "inner:end",
                             "outer:end@2"));
}

TEST_F(RoutineTest, StopAllStopsOnlyThatHostsRoutines) {
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  RoutineHandle mine = host->StartRoutine(Steps(&t, "mine", 5));
  RoutineHandle theirs = other->StartRoutine(Steps(&t, "theirs", 2));
  RoutineHandle waiter = other->StartRoutine(AwaitHandle(&t, mine));
  h.Step();
  // Stopping does not resume the waiter inside this call: it runs in the next frame, hence "@2"
  // although "mine" was stopped after frame 1.
  host->StopAllRoutines();
  EXPECT_TRUE(mine.Stopped());
  EXPECT_TRUE(theirs.IsRunning());
  h.Step(2);
  EXPECT_THAT(t, ElementsAre("mine:begin", "theirs:begin", "waiter:begin", "mine:1@1",
                             "theirs:1@1", "theirs:2@2", "theirs:end",
                             "waiter:resumed@2 stopped"));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheHostEndsItsRoutines) {
  RoutineHandle a = host->StartRoutine(Steps(&t, "a", 5));
  go->SetActive(false);
  EXPECT_TRUE(a.Stopped());
  // An inactive host cannot start routines.
  rt::Debug::SetEcho(false);
  // A refused start gives an invalid handle that still answers IsDone with true, so a loop polling
  // for the end would not hang. The body does not run: "refused:begin" is absent from the trace.
  RoutineHandle refused = host->StartRoutine(Steps(&t, "refused", 1));
  rt::Debug::SetEcho(true);
  EXPECT_FALSE(refused.Valid());
  EXPECT_TRUE(refused.IsDone());
  go->SetActive(true);
  RoutineHandle b = host->StartRoutine(Steps(&t, "b", 5));
  GameObject::Destroy(go);
  EXPECT_TRUE(b.IsRunning());  // deferred: the host lives until the end of the frame
  // b gets its resumption of frame 1 before the deferred destruction takes the host, which is why
  // "b:1@1" is in the trace.
  h.Step();
  EXPECT_TRUE(b.Stopped());
  EXPECT_THAT(t, ElementsAre("a:begin", "b:begin", "b:1@1"));
  EXPECT_EQ(h.Engine().RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, DisablingTheHostComponentKeepsItsRoutines) {
  RoutineHandle a = host->StartRoutine(Steps(&t, "a", 1));
  host->SetEnabled(false);
  h.Step();
  EXPECT_TRUE(a.IsDone());
  EXPECT_FALSE(a.Stopped());
}

TEST_F(RoutineTest, ThrowingRoutineEndsIsLoggedAndItsWaiterResumes) {
  rt::Debug::SetEcho(false);
  std::vector<std::string> logged;
  rt::Debug::LogListener listener([&](const std::string& m, const std::string&, rt::LogType type) {
    if (type == rt::LogType::Exception) logged.push_back(m);
  });
  RoutineHandle bad = host->StartRoutine(Throws(&t, 1));
  RoutineHandle waiter = host->StartRoutine(AwaitHandle(&t, bad));
  // Throws during its start without the exception reaching this caller. The first "throwing" in
  // the trace is therefore this routine's, and the second is that of bad in frame 1.
  RoutineHandle atOnce = host->StartRoutine(Throws(&t, 0));
  h.Step(2);
  rt::Debug::SetEcho(true);
  EXPECT_TRUE(bad.Failed());
  EXPECT_TRUE(atOnce.Failed());
  EXPECT_TRUE(waiter.IsDone());
  EXPECT_THAT(t, ElementsAre("waiter:begin", "throwing", "throwing", "waiter:resumed@1 failed"));
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_NE(logged[0].find("routine broke"), std::string::npos);
}

// Stopping does not unwind a running body: the code after StopAllRoutines goes on until the next
// co_await, which never returns.
Routine StopsItsOwnHost(Trace* t, Host* host) {
  t->push_back("before");
  host->StopAllRoutines();
  t->push_back("runs on to its wait");
  NextFrame next;
  co_await next;
  t->push_back("never");
}

TEST_F(RoutineTest, RoutineStoppingItselfRunsOnToItsNextWait) {
  RoutineHandle r = host->StartRoutine(StopsItsOwnHost(&t, host));
  EXPECT_TRUE(r.Stopped());
  h.Step(2);
  EXPECT_THAT(t, ElementsAre("before", "runs on to its wait"));
}

Routine DestroysItsOwnHost(Trace* t, GameObject* hostObject) {
  // The Ref turns false once its object is destroyed, so it can be tested after DestroyImmediate,
  // when the raw pointer must no longer be followed. Parameters and locals live in the coroutine's
  // own frame, not in the host, and remain usable.
  rt::Ref<GameObject> self = hostObject;
  GameObject::DestroyImmediate(hostObject);
  t->push_back(self ? "alive" : "gone");
  NextFrame next;
  co_await next;
  t->push_back("never");
}

TEST_F(RoutineTest, RoutineDestroyingItsHostEndsAtItsNextWait) {
  RoutineHandle waiter;
  RoutineHandle r = host->StartRoutine(Steps(&t, "first", 1));
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  waiter = other->StartRoutine(AwaitHandle(&t, r));
  h.Step();
  RoutineHandle self = host->StartRoutine(DestroysItsOwnHost(&t, go));
  EXPECT_TRUE(self.Stopped());
  h.Step(2);
  EXPECT_THAT(t, ElementsAre("first:begin", "waiter:begin", "first:1@1", "first:end",
                             "waiter:resumed@1", "gone"));
  self.Stop();  // harmless on an ended routine
}

TEST_F(RoutineTest, AsyncOperationIsAwaitedUntilDone) {
  auto op = std::make_shared<rt::AsyncOperation>();
  host->StartRoutine(AwaitOperation(&t, op));
  h.Step(2);
  EXPECT_TRUE(t.empty());
  op->SetProgress(0.5f);
  op->Complete();
  EXPECT_EQ(op->Progress(), 1.0f);
  h.Step();
  EXPECT_THAT(t, ElementsAre("op done@3"));
}

Routine Timed(Trace* t, std::string name, bool real, float s) {
  if (real) {
    rt::WaitForSecondsRealtime wait{s};
    co_await wait;
  } else {
    rt::WaitForSeconds wait{s};
    co_await wait;
  }
  t->push_back(name + "@" + std::to_string(rt::Time::FrameCount()));
}

Routine NamedUntil(Trace* t, std::string name, bool* flag) {
  rt::WaitUntil until{[flag] { return *flag; }};
  co_await until;
  t->push_back(name + "@" + std::to_string(rt::Time::FrameCount()));
}

// Takes a pointer to the handle and reads it only after its own wait, so the caller may assign the
// victim after starting this routine.
Routine StopsAnother(Trace* t, RoutineHandle* victim, float s) {
  rt::WaitForSeconds wait{s};
  co_await wait;
  t->push_back("stopper@" + std::to_string(rt::Time::FrameCount()));
  victim->Stop();
}

// Waits due in one frame resume in the order they began, whatever their clock, kind or
// deadline: the deadline only decides the frame.
TEST_F(RoutineTest, WaitsDueInOneFrameResumeInTheOrderTheyBegan) {
  bool flag = false;
  host->StartRoutine(Timed(&t, "scaled-late", false, 0.75f));
  host->StartRoutine(NamedUntil(&t, "until", &flag));
  host->StartRoutine(Timed(&t, "real", true, 0.5f));
  host->StartRoutine(Timed(&t, "scaled-early", false, 0.25f));
  host->StartRoutine(Timed(&t, "next-frame-only", false, 2.0f));
  flag = true;
  // At 0.3 s the true condition and the 0.25 s wait are over, and "until" comes first because it
  // began earlier. The next steps reach 0.6 s, past the 0.5 s wait, and 0.9 s, past the 0.75 s
  // one.
  h.Step(1, 0.3);  // only the earliest is due: the others wait, in order
  EXPECT_THAT(t, ElementsAre("until@1", "scaled-early@1"));
  h.Step(1, 0.3);
  EXPECT_THAT(t, ElementsAre("until@1", "scaled-early@1", "real@2"));
  h.Step(1, 0.3);
  EXPECT_THAT(t, ElementsAre("until@1", "scaled-early@1", "real@2", "scaled-late@3"));

  // All due together, started in reverse deadline order.
  Trace u;
  // Waits of 0.2, 0.15, 0.1 and 0.05 s, the odd ones on the real clock, all fall within one step
  // of 0.25 s. They end in that frame, so none still points to the local u when the test returns.
  for (int i = 0; i < 4; ++i)
    host->StartRoutine(Timed(&u, "w" + std::to_string(i), i % 2 == 1, 0.2f - 0.05f * i));
  h.Step(1, 0.25);
  EXPECT_THAT(u, ElementsAre("w0@4", "w1@4", "w2@4", "w3@4"));
}

// Both due in one frame: the one that began first resumes first; when that is the stopper, the
// other never resumes.
TEST_F(RoutineTest, RoutineResumedFirstCanStopOneDueInTheSameFrame) {
  RoutineHandle victim = host->StartRoutine(Timed(&t, "victim", true, 0.2f));
  host->StartRoutine(StopsAnother(&t, &victim, 0.1f));
  h.Step(1, 0.25);
  EXPECT_THAT(t, ElementsAre("victim@1", "stopper@1"));
  EXPECT_FALSE(victim.Stopped());

  t.clear();
  host->StartRoutine(StopsAnother(&t, &victim, 0.1f));
  // Here the stopper began first and finds the new handle through its pointer. The victim's time
  // has come in the same frame too, yet it must be skipped.
  victim = host->StartRoutine(Timed(&t, "victim", false, 0.2f));
  h.Step(1, 0.25);
  EXPECT_THAT(t, ElementsAre("stopper@2"));
  EXPECT_TRUE(victim.Stopped());
  h.Step(2, 0.25);
  EXPECT_THAT(t, ElementsAre("stopper@2"));
  EXPECT_EQ(host->RunningRoutineCount(), 0);
}

Routine Stamp(std::vector<int64_t>* resumedAt, std::vector<int>* order, int index, bool real,
              float s) {
  if (real) {
    rt::WaitForSecondsRealtime wait{s};
    co_await wait;
  } else {
    rt::WaitForSeconds wait{s};
    co_await wait;
  }
  (*resumedAt)[index] = rt::Time::FrameCount();
  order->push_back(index);
}

// Thousands of timed waits on both clocks (many with equal deadlines), a third of them ended
// early in each way a routine ends: every other one resumes in the first frame its clock reaches
// its deadline, those due together in the order they began, and the ended ones never. Scaled
// time stands still for ten frames in the middle. (Times are exact binary fractions.)
TEST_F(RoutineTest, ManyTimedWaitsResumeExactlyWhenDueAndEndedOnesNever) {
  constexpr int kCount = 3000;
  std::vector<int64_t> resumedAt(kCount, -1);
  std::vector<int> order;
  std::vector<RoutineHandle> handles;
  std::vector<float> seconds(kCount);
  GameObject* doomed = GameObject::Create("doomed");
  Host* doomedHost = doomed->AddComponent<Host>();
  GameObject* sleeper = GameObject::Create("sleeper");
  Host* sleeperHost = sleeper->AddComponent<Host>();
  uint32_t seed = 12345;
  std::vector<bool> ended(kCount, false);
  for (int i = 0; i < kCount; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, so the sequence of waits is the same on each run and
    // a failure can be repeated.
    seed = seed * 1664525u + 1013904223u;
    seconds[i] = static_cast<float>((seed >> 16) % 64) / 16.0f;  // 0 .. 3.9375 s
    // An index can fall under several endings: 31 is on the doomed host and is also stopped by
    // hand, while 38 matches both host rules and goes to the doomed host, whose check comes first.
    Host* on = i % 7 == 3 ? doomedHost : i % 11 == 5 ? sleeperHost : host;
    handles.push_back(on->StartRoutine(Stamp(&resumedAt, &order, i, i % 2 == 0, seconds[i])));
    ended[i] = i % 5 == 1 || i % 7 == 3 || i % 11 == 5;
  }
  for (int i = 0; i < kCount; ++i)
    if (i % 5 == 1) handles[i].Stop();
  GameObject::DestroyImmediate(doomed);
  sleeper->SetActive(false);
  const auto live = std::count(ended.begin(), ended.end(), false);
  EXPECT_EQ(h.Engine().RunningRoutineCount(), live);

  std::vector<double> realAt{0}, scaledAt{0};
  for (int f = 1; f <= 50; ++f) {
    // Scaled time stops in frames 11 to 20. The 50 frames give 6.25 s of real and 5 s of scaled
    // time, both beyond the longest wait of 3.9375 s, so every live routine gets to finish.
    rt::Time::SetTimeScale(f > 10 && f <= 20 ? 0.0f : 1.0f);
    h.Step(1, 0.125);
    realAt.push_back(rt::Time::RealtimeSinceStartup());
    scaledAt.push_back(rt::Time::Time());
  }
  rt::Time::SetTimeScale(1);
  EXPECT_EQ(scaledAt[20], scaledAt[10]);
  for (int i = 0; i < kCount; ++i) {
    if (ended[i]) {
      EXPECT_EQ(resumedAt[i], -1) << i;
      continue;
    }
    const std::vector<double>& clock = i % 2 == 0 ? realAt : scaledAt;
    // Starts at 1 because a wait of 0 s still takes a frame. A wait of 1.5 s ends in frame 12 on
    // the real clock; scaled time reaches 1.25 s in frame 10 and holds it until 20, so there it
    // ends in frame 22.
    int64_t expected = 1;
    while (clock[expected] < seconds[i]) ++expected;
    EXPECT_EQ(resumedAt[i], expected) << i << " waited " << seconds[i];
  }
  ASSERT_EQ(static_cast<long>(order.size()), static_cast<long>(live));
  // Entries of one frame stand next to each other, so comparing neighbours is enough; a smaller
  // index began earlier.
  for (size_t k = 1; k < order.size(); ++k) {
    if (resumedAt[order[k]] == resumedAt[order[k - 1]]) {
      EXPECT_LT(order[k - 1], order[k]) << "frame " << resumedAt[order[k]];
    }
  }
  EXPECT_EQ(h.Engine().RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, ManyRoutinesOverManyFramesFinish) {
  std::vector<RoutineHandle> handles;
  Trace sink;
  // i % 7 gives 0 to 6 waits: some routines end inside StartRoutine and the rest by frame 6,
  // leaving the later frames to run with nothing waiting.
  for (int i = 0; i < 1000; ++i) handles.push_back(host->StartRoutine(Steps(&sink, "x", i % 7)));
  h.Step(10000);
  EXPECT_EQ(rt::Time::FrameCount(), 10000);
  EXPECT_EQ(h.Engine().RunningRoutineCount(), 0);
  for (auto& r : handles) EXPECT_TRUE(r.IsDone() && !r.Failed() && !r.Stopped());
}

}  // namespace
}  // namespace engine_test
