#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"

namespace engine_test {
namespace {

using rt::GameObject;
using testing::ElementsAre;

class Caller : public rt::Component {
 public:
  std::vector<float> fired;  // scaled time of each call
  void Awake() override {
    RegisterInvokable("Fire", [this] { fired.push_back(rt::Time::Time()); });
  }
};

class InvokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    go = GameObject::Create("caller");
    c = go->AddComponent<Caller>();
  }
  testing_support::EngineHarness h;
  GameObject* go = nullptr;
  Caller* c = nullptr;
};

TEST_F(InvokeTest, RunsOnceWhenScaledTimeIsDue) {
  c->Invoke("Fire", 1.0f);
  EXPECT_TRUE(c->IsInvoking("Fire"));
  EXPECT_FALSE(c->IsInvoking("Other"));
  h.Step(3, 0.25);
  EXPECT_TRUE(c->fired.empty());
  h.Step(3, 0.25);
  EXPECT_THAT(c->fired, ElementsAre(1.0f));
  EXPECT_FALSE(c->IsInvoking());
}

TEST_F(InvokeTest, RepeatsAndCancels) {
  c->InvokeRepeating("Fire", 0.5f, 0.5f);
  h.Step(8, 0.25);
  EXPECT_THAT(c->fired, ElementsAre(0.5f, 1.0f, 1.5f, 2.0f));
  c->CancelInvoke("Fire");
  EXPECT_FALSE(c->IsInvoking("Fire"));
  h.Step(8, 0.25);
  EXPECT_EQ(c->fired.size(), 4u);
}

TEST_F(InvokeTest, FrozenTimeHoldsDelayedCalls) {
  c->Invoke("Fire", 0.5f);
  rt::Time::SetTimeScale(0);
  h.Step(100, 0.25);
  EXPECT_TRUE(c->fired.empty());
  rt::Time::SetTimeScale(1);
  h.Step(2, 0.25);
  EXPECT_EQ(c->fired.size(), 1u);
}

TEST_F(InvokeTest, NeverRunsOnInactiveDisabledOrDestroyedComponents) {
  c->Invoke("Fire", 0.25f);
  go->SetActive(false);  // deactivation cancels
  go->SetActive(true);
  EXPECT_FALSE(c->IsInvoking());
  c->Invoke("Fire", 0.25f);
  c->SetEnabled(false);  // a due call on a disabled component is skipped
  h.Step(2, 0.25);
  EXPECT_TRUE(c->fired.empty());
  c->SetEnabled(true);
  int calls = 0;
  c->Invoke("Lambda", 0.25f, [&calls] { ++calls; });
  rt::Object::DestroyImmediate(c);
  h.Step(2, 0.25);
  EXPECT_EQ(calls, 0);
}

TEST_F(InvokeTest, EverySwitchOffCancelsWhatWasAskedSinceTheLast) {
  // Each way of asking, cancelled by a deactivation twice in a row (the second ask comes after
  // a cancel has run), while a neighbour that never asked keeps nothing and another keeps its own.
  struct Case {
    const char* name;
    std::function<void(Caller*)> ask;
  };
  int lambdaCalls = 0;
  const Case cases[] = {
      {"by name", [](Caller* x) { x->Invoke("Fire", 0.25f); }},
      {"with its function", [&](Caller* x) { x->Invoke("Lambda", 0.25f, [&] { ++lambdaCalls; }); }},
      {"repeating", [](Caller* x) { x->InvokeRepeating("Fire", 0.25f, 0.25f); }},
  };
  GameObject* other = GameObject::Create("other");
  Caller* keeps = other->AddComponent<Caller>();
  Caller* quiet = go->AddComponent<Caller>();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    c->fired.clear();
    keeps->fired.clear();
    lambdaCalls = 0;
    for (int round = 0; round < 2; ++round) {
      k.ask(c);
      EXPECT_TRUE(c->IsInvoking());
      go->SetActive(false);
      EXPECT_FALSE(c->IsInvoking());
      go->SetActive(true);
    }
    keeps->Invoke("Fire", 0.25f);
    h.Step(4, 0.25);
    EXPECT_TRUE(c->fired.empty());
    EXPECT_EQ(lambdaCalls, 0);
    EXPECT_TRUE(quiet->fired.empty());
    EXPECT_EQ(keeps->fired.size(), 1u);
    // Asked again after the cancels, it runs.
    k.ask(c);
    h.Step(1, 0.25);
    EXPECT_EQ(c->fired.size() + static_cast<size_t>(lambdaCalls), 1u);
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
  }
}

TEST_F(InvokeTest, UnknownNameIsAnErrorAndSchedulesNothing) {
  rt::Debug::SetEcho(false);
  int errors = 0;
  rt::Debug::LogListener l([&](const std::string&, const std::string&, rt::LogType t) {
    errors += t == rt::LogType::Error;
  });
  c->Invoke("Missing", 0);
  rt::Debug::SetEcho(true);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(c->IsInvoking());
}

class Receiver : public rt::Component {
 public:
  Receiver(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {
    RegisterMessage("OnSpawned", [this](const std::any&) { log_->push_back(label_ + ":table"); });
  }
  bool OnMessage(std::string_view name, const std::any& arg) override {
    if (name == "OnClick") {
      log_->push_back(label_ + ":click " + std::to_string(std::any_cast<int>(arg)));
      return true;
    }
    return Component::OnMessage(name, arg);
  }

 private:
  std::vector<std::string>* log_;
  std::string label_;
};

TEST(MessageTest, SendReachesTheObjectBroadcastReachesActiveDescendants) {
  std::vector<std::string> log;
  testing_support::EngineHarness h;
  GameObject* top = GameObject::Create("top");
  GameObject* c1 = GameObject::Create("c1");
  GameObject* c2 = GameObject::Create("c2");
  GameObject* off = GameObject::Create("off");
  c1->SetParent(top);
  c2->SetParent(top);
  off->SetParent(c1);
  off->SetActive(false);
  top->AddComponent<Receiver>(&log, "top");
  c1->AddComponent<Receiver>(&log, "c1");
  c2->AddComponent<Receiver>(&log, "c2");
  off->AddComponent<Receiver>(&log, "off");
  struct Silent : rt::Component {};
  c2->AddComponent<Silent>();  // no receiver: nothing happens, no error

  top->SendMessage("OnClick", 7);
  EXPECT_THAT(log, ElementsAre("top:click 7"));
  log.clear();
  top->BroadcastMessage("OnSpawned");
  EXPECT_THAT(log, ElementsAre("top:table", "c1:table", "c2:table"));
  log.clear();
  top->BroadcastMessage("NobodyListens");
  off->SendMessage("OnClick", 1);  // inactive objects get no messages
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine_test
