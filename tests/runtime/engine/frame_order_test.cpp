#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"

namespace engine_test {
namespace {

using rt::FramePhase;
using rt::GameObject;
using Trace = std::vector<std::string>;

rt::Routine NextThenEnd(Trace* t) {
  for (;;) {
    rt::NextFrame next;
    co_await next;
    t->push_back("routine:next");
    rt::WaitForEndOfFrame eof;
    co_await eof;
    t->push_back("routine:end-of-frame");
  }
}

class Recorder : public rt::Component {
 public:
  explicit Recorder(Trace* t) : t_(t) {}

 protected:
  void Start() override {
    t_->push_back("Start");
    RegisterInvokable("Tick", [this] { t_->push_back("invoke"); });
    InvokeRepeating("Tick", 0, 0.001f);  // at most once a frame
    StartRoutine(NextThenEnd(t_));
  }
  void FixedUpdate() override { t_->push_back("FixedUpdate"); }
  void Update() override { t_->push_back("Update"); }
  void LateUpdate() override { t_->push_back("LateUpdate"); }
  void OnDestroy() override { t_->push_back("OnDestroy"); }

 private:
  Trace* t_;
};

TEST(FrameOrderTest, PhasesRunInTheDocumentedOrder) {
  Trace t;
  testing_support::EngineHarness h;
  rt::Time::SetFixedDeltaTime(1.0f / 60);
  std::vector<rt::ScopedConnection> hooks;
  const std::pair<FramePhase, const char*> phases[] = {
      {FramePhase::FrameStart, "hook:FrameStart"},
      {FramePhase::BeforeUpdate, "hook:BeforeUpdate"},
      {FramePhase::AfterUpdate, "hook:AfterUpdate"},
      {FramePhase::AfterLateUpdate, "hook:AfterLateUpdate"},
      {FramePhase::FrameEnd, "hook:FrameEnd"}};
  for (auto [phase, name] : phases) {
    std::string label = name;
    hooks.emplace_back(h.Engine().AddFrameHook(phase, [&t, label] { t.push_back(label); }));
  }
  GameObject* go = GameObject::Create("r");
  go->AddComponent<Recorder>(&t);
  h.Step(1, 1.0 / 128);  // a fraction of the fixed step: no FixedUpdate in the first frame
  t.clear();
  h.Step(1, 1.0 / 64);  // one whole fixed step has passed now
  GameObject::Destroy(go);
  EXPECT_THAT(t, testing::ElementsAre("hook:FrameStart", "FixedUpdate", "hook:BeforeUpdate",
                                      "Update", "hook:AfterUpdate", "invoke", "routine:next",
                                      "LateUpdate", "hook:AfterLateUpdate",
                                      "routine:end-of-frame", "hook:FrameEnd"));
  t.clear();
  hooks.clear();  // ended hooks are not called any more
  h.Step(1, 1.0 / 64);
  EXPECT_EQ(t.back(), "OnDestroy");  // the deferred destroy came at the frame's end
  EXPECT_EQ(std::count(t.begin(), t.end(), "hook:FrameEnd"), 0);
}

TEST(FrameOrderTest, WaitWhileHoldsUntilThePredicateTurnsFalse) {
  struct Host : rt::Component {};
  testing_support::EngineHarness h;
  Host* host = GameObject::Create("h")->AddComponent<Host>();
  int busy = 3;
  struct Local {
    static rt::Routine Run(int* busy, bool* done) {
      rt::WaitWhile wait{[busy] { return --*busy > 0; }};
      co_await wait;
      *done = true;
    }
  };
  bool done = false;
  rt::RoutineHandle r = host->StartRoutine(Local::Run(&busy, &done));
  h.Step();  // 2 -> 1
  EXPECT_FALSE(done);
  h.Step();  // 1 -> 0
  EXPECT_TRUE(done);
  EXPECT_TRUE(r.IsDone());
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

rt::Routine OneFrame(std::vector<int>* resumedAt) {
  rt::NextFrame next;
  co_await next;
  resumedAt->push_back(rt::Time::FrameCount());
}

TEST(FrameOrderTest, NextFrameBegunInAnyPhaseResumesInTheFollowingFrame) {
  struct Host : rt::Component {};
  std::vector<int> resumedAt;
  testing_support::EngineHarness h;
  Host* host = rt::GameObject::Create("h")->AddComponent<Host>();
  h.Step();
  bool armed = true;
  for (rt::FramePhase phase : {rt::FramePhase::FrameStart, rt::FramePhase::BeforeUpdate,
                               rt::FramePhase::AfterUpdate, rt::FramePhase::AfterLateUpdate,
                               rt::FramePhase::FrameEnd}) {
    resumedAt.clear();
    armed = true;
    rt::ScopedConnection hook = h.Engine().AddFrameHook(phase, [&] {
      if (armed) host->StartRoutine(OneFrame(&resumedAt));
      armed = false;
    });
    int started = rt::Time::FrameCount() + 1;
    h.Step(3);
    EXPECT_EQ(resumedAt, std::vector<int>{started + 1}) << static_cast<int>(phase);
  }
}

}  // namespace
}  // namespace engine_test
