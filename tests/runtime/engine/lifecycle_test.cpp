#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "probe.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"

namespace engine_test {
namespace {

using rt::GameObject;
using testing::ElementsAre;

class LifecycleTest : public ::testing::Test {
 protected:
  Journal j;  // outlives the engine: teardown calls still write to it
  testing_support::EngineHarness h;
};

TEST_F(LifecycleTest, CallsComeInTheEngineOrder) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Probe>(&j, "A");
  go->AddComponent<Probe>(&j, "B");
  EXPECT_THAT(j, ElementsAre("A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"));
  j.clear();
  h.Step();
  EXPECT_THAT(j, ElementsAre("A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate",
                             "B:LateUpdate"));
  j.clear();
  h.Step();
  EXPECT_THAT(j, ElementsAre("A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"));
  j.clear();
  GameObject::DestroyImmediate(go);
  EXPECT_THAT(j, ElementsAre("A:OnDisable", "B:OnDisable", "A:OnDestroy", "B:OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectWakesItsComponentsWhenActivated) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  Probe* p = go->AddComponent<Probe>(&j, "A");
  h.Step();
  EXPECT_TRUE(j.empty());
  go->SetActive(true);
  EXPECT_THAT(j, ElementsAre("A:Awake", "A:OnEnable"));
  h.Step();
  EXPECT_EQ(p->updates, 1);
}

TEST_F(LifecycleTest, RedundantActiveAndEnabledSetsCallNothing) {
  GameObject* go = GameObject::Create("a");
  Probe* p = go->AddComponent<Probe>(&j, "A");
  h.Step();
  j.clear();
  go->SetActive(true);
  p->SetEnabled(true);
  EXPECT_TRUE(j.empty());
  go->SetActive(false);
  go->SetActive(false);
  p->SetEnabled(false);  // already off through the object: no second OnDisable
  EXPECT_THAT(j, ElementsAre("A:OnDisable"));
  j.clear();
  go->SetActive(true);  // the component itself is now disabled
  EXPECT_TRUE(j.empty());
  p->SetEnabled(true);
  EXPECT_THAT(j, ElementsAre("A:OnEnable"));  // no second Awake or Start
  h.Step();
  EXPECT_THAT(j, ElementsAre("A:OnEnable", "A:Update", "A:LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
  GameObject* go = GameObject::Create("a");
  Probe* p = go->AddComponent<Probe>(&j, "A");
  p->SetEnabled(false);
  h.Step(3);
  EXPECT_THAT(j, ElementsAre("A:Awake", "A:OnEnable", "A:OnDisable"));
  j.clear();
  p->SetEnabled(true);
  h.Step();
  EXPECT_THAT(j, ElementsAre("A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"));
}

TEST_F(LifecycleTest, ParentActivityGovernsChildren) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  GameObject* off = GameObject::Create("off");
  child->SetParent(parent);
  off->SetParent(parent);
  off->SetActive(false);
  child->AddComponent<Probe>(&j, "C");
  off->AddComponent<Probe>(&j, "O");
  j.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_THAT(j, ElementsAre("C:OnDisable"));
  j.clear();
  parent->SetActive(true);
  EXPECT_THAT(j, ElementsAre("C:OnEnable"));  // "off" keeps its own flag
  EXPECT_FALSE(off->ActiveInHierarchy());
  // Moving an active object below an inactive parent disables it.
  j.clear();
  GameObject* loose = GameObject::Create("loose");
  loose->AddComponent<Probe>(&j, "L");
  loose->SetParent(off);
  EXPECT_THAT(j, ElementsAre("L:Awake", "L:OnEnable", "L:OnDisable"));
}

// Switched on or off (as it is told), it destroys a component and a child that come after it in
// the walk and puts a new child under its object; once.
class Wrecker : public rt::Component {
 public:
  Wrecker(Journal* j, bool onEnable) : j_(j), onEnable_(onEnable) {}
  rt::Component* sibling = nullptr;
  GameObject* child = nullptr;

 protected:
  void OnEnable() override {
    if (onEnable_) Wreck("W:OnEnable");
  }
  void OnDisable() override {
    if (!onEnable_) Wreck("W:OnDisable");
  }

 private:
  void Wreck(const char* call) {
    if (!sibling) return;
    j_->push_back(call);
    rt::Object::DestroyImmediate(sibling);
    if (child) rt::Object::DestroyImmediate(child);
    sibling = nullptr;
    child = nullptr;
    GameObject* late = GameObject::Create("late");
    late->AddComponent<Probe>(j_, "L");
    late->SetParent(GetGameObject());
  }
  Journal* j_;
  bool onEnable_;
};

TEST_F(LifecycleTest, AnActivationWalkSkipsWhatItsCallbacksDestroyAndTakesChildrenTheyAdd) {
  // Few components stay in the walk's own room; more go to the heap.
  for (int extra : {0, 7}) {
    SCOPED_TRACE(extra);
    j.clear();
    GameObject* go = GameObject::Create("o");
    go->AddComponent<Probe>(&j, "A");
    auto* wrecker = go->AddComponent<Wrecker>(&j, false);
    Probe* doomed = go->AddComponent<Probe>(&j, "B");
    for (int i = 0; i < extra; ++i) go->AddComponent<Probe>(&j, "C" + std::to_string(i));
    GameObject* kept = GameObject::Create("k1");
    kept->SetParent(go);
    kept->AddComponent<Probe>(&j, "K1");
    GameObject* gone = GameObject::Create("k2");
    gone->SetParent(go);
    gone->AddComponent<Probe>(&j, "K2");
    wrecker->sibling = doomed;
    wrecker->child = gone;
    j.clear();
    go->SetActive(false);
    std::vector<std::string> expected = {"A:OnDisable", "W:OnDisable", "B:OnDisable", "B:OnDestroy",
                                         "K2:OnDisable", "K2:OnDestroy", "L:Awake", "L:OnEnable",
                                         "L:OnDisable"};
    for (int i = 0; i < extra; ++i) expected.push_back("C" + std::to_string(i) + ":OnDisable");
    expected.push_back("K1:OnDisable");
    EXPECT_EQ(j, expected);
    EXPECT_EQ(go->ChildCount(), 2);  // k1 and the late one
    j.clear();
    go->SetActive(true);
    expected = {"A:OnEnable"};
    for (int i = 0; i < extra; ++i) expected.push_back("C" + std::to_string(i) + ":OnEnable");
    expected.push_back("K1:OnEnable");
    expected.push_back("L:OnEnable");
    EXPECT_EQ(j, expected);
    j.clear();
    GameObject::DestroyImmediate(go);
  }
  // A component destroyed before its turn in a switch-on walk never wakes.
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  auto* wrecker = off->AddComponent<Wrecker>(&j, true);
  wrecker->sibling = off->AddComponent<Probe>(&j, "Y");
  j.clear();
  off->SetActive(true);
  EXPECT_THAT(j, ElementsAre("W:OnEnable", "L:Awake", "L:OnEnable"));
}

// Destroys itself in the call it is told to (Awake or OnEnable), noting every call.
class SelfDestroyer : public rt::Component {
 public:
  SelfDestroyer(Journal* j, bool inAwake) : j_(j), inAwake_(inAwake) {}

 protected:
  void Awake() override { Note("Awake", inAwake_); }
  void OnEnable() override { Note("OnEnable", !inAwake_); }
  void Start() override { j_->push_back("S:Start"); }
  void OnDisable() override { j_->push_back("S:OnDisable"); }
  void OnDestroy() override { j_->push_back("S:OnDestroy"); }

 private:
  void Note(const char* call, bool destroy) {
    j_->push_back(std::string("S:") + call);
    if (destroy) rt::Object::DestroyImmediate(this);
  }
  Journal* j_;
  bool inAwake_;
};

TEST_F(LifecycleTest, WhatIsDestroyedTakesNoFurtherCallsFromASwitch) {
  // A component that destroys itself while it wakes is neither enabled nor started.
  struct Case {
    bool inAwake;
    std::vector<std::string> calls;
  };
  for (const Case& c : {Case{true, {"S:Awake", "S:OnDestroy"}},
                        Case{false, {"S:Awake", "S:OnEnable", "S:OnDisable", "S:OnDestroy"}}}) {
    SCOPED_TRACE(c.inAwake);
    j.clear();
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    off->AddComponent<Probe>(&j, "A");
    off->AddComponent<SelfDestroyer>(&j, c.inAwake);
    j.clear();
    const int before = h.Engine().ActiveComponentCount();
    off->SetActive(true);
    std::vector<std::string> expected = {"A:Awake", "A:OnEnable"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(j, expected);
    EXPECT_EQ(off->ComponentCount(), 1);
    j.clear();
    h.Step();
    EXPECT_THAT(j, ElementsAre("A:Start", "A:Update", "A:LateUpdate"));
    EXPECT_EQ(h.Engine().ActiveComponentCount(), before + 1);
    GameObject::DestroyImmediate(off);
  }
  // A destroyed object whose memory stays until the safe point is switched neither way.
  GameObject* gone = GameObject::Create("gone");
  gone->AddComponent<Probe>(&j, "G");
  GameObject* child = GameObject::Create("child");
  child->SetParent(gone);
  child->AddComponent<Probe>(&j, "C");
  GameObject::DestroyImmediate(gone);
  j.clear();
  gone->SetActive(false);
  child->SetActive(false);
  gone->SetActive(true);
  EXPECT_TRUE(j.empty());
  EXPECT_TRUE(gone->ActiveSelf());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(gone->ActiveInHierarchy());
}

// Types that override some of the switch calls, directly or through a base.
class OnlyDisable : public rt::Cloneable<OnlyDisable> {
 public:
  OnlyDisable(Journal* j, std::string label) : j_(j), label_(std::move(label)) {}

 protected:
  void OnDisable() override { j_->push_back(label_ + ":OnDisable"); }
  Journal* j_;
  std::string label_;
};

class OnlyEnable : public rt::Cloneable<OnlyEnable> {
 public:
  OnlyEnable(Journal* j, std::string label) : j_(j), label_(std::move(label)) {}

 protected:
  void OnEnable() override { j_->push_back(label_ + ":OnEnable"); }

 private:
  Journal* j_;
  std::string label_;
};

class Plain : public rt::Cloneable<Plain> {};

class EnableOnTop : public rt::Cloneable<EnableOnTop, OnlyDisable> {
 public:
  EnableOnTop(Journal* j, std::string label) : rt::Cloneable<EnableOnTop, OnlyDisable>(j, std::move(label)) {}

 protected:
  void OnEnable() override { j_->push_back(label_ + ":OnEnable"); }
};

TEST_F(LifecycleTest, SwitchCallsReachEveryTypeThatOverridesThem) {
  // Mixed types on one object, and on its copy: each call that a type overrides comes, in the
  // components' order; the others are skipped without disturbing it.
  GameObject* go = GameObject::Create("mixed");
  go->AddComponent<Plain>();
  go->AddComponent<OnlyDisable>(&j, "D");
  go->AddComponent<OnlyEnable>(&j, "E");
  go->AddComponent<Plain>();
  go->AddComponent<EnableOnTop>(&j, "B");
  go->AddComponent<Probe>(&j, "P");
  GameObject* copy = GameObject::Instantiate(go);
  ASSERT_NE(copy, nullptr);
  for (GameObject* o : {go, copy}) {
    SCOPED_TRACE(o->Name());
    j.clear();
    o->SetActive(false);
    EXPECT_THAT(j, ElementsAre("D:OnDisable", "B:OnDisable", "P:OnDisable"));
    j.clear();
    o->SetActive(true);
    EXPECT_THAT(j, ElementsAre("E:OnEnable", "B:OnEnable", "P:OnEnable"));
    j.clear();
    for (const auto& c : o->Components()) c->SetEnabled(false);
    for (const auto& c : o->Components()) c->SetEnabled(true);
    EXPECT_THAT(j, ElementsAre("D:OnDisable", "B:OnDisable", "P:OnDisable", "E:OnEnable", "B:OnEnable",
                               "P:OnEnable"));
  }
}

class Spawner : public rt::Component {
 public:
  Spawner(Journal* j) : j_(j) {}
  Probe* spawned = nullptr;

 protected:
  void Update() override {
    if (!spawned) spawned = GetGameObject()->AddComponent<Probe>(j_, "New");
  }

 private:
  Journal* j_;
};

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject* go = GameObject::Create("a");
  Spawner* s = go->AddComponent<Spawner>(&j);
  h.Step();
  EXPECT_THAT(j, ElementsAre("New:Awake", "New:OnEnable"));
  j.clear();
  h.Step();
  EXPECT_THAT(j, ElementsAre("New:Start", "New:Update", "New:LateUpdate"));
  EXPECT_EQ(s->spawned->updates, 1);
}

class Thrower : public rt::Component {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInACallIsLoggedAndGoesNoFurther) {
  rt::Debug::SetEcho(false);
  std::vector<std::string> errors;
  rt::Debug::LogListener listener([&](const std::string& m, const std::string&, rt::LogType t) {
    if (t == rt::LogType::Exception) errors.push_back(m);
  });
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Thrower>();
  Probe* p = go->AddComponent<Probe>(&j, "P");
  h.Step(2);
  rt::Debug::SetEcho(true);
  EXPECT_EQ(p->updates, 2);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryAwakeComponentOnActiveObjects) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Probe>(&j, "A");
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Probe>(&j, "B");
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Probe>(&j, "H");
  h.Step();
  j.clear();
  h.Engine().SetApplicationPause(true);
  h.Engine().SetApplicationPause(true);
  h.Engine().SetApplicationPause(false);
  EXPECT_THAT(j, ElementsAre("A:Pause(true)", "B:Pause(true)", "A:Pause(false)", "B:Pause(false)"));
  j.clear();
  h.Engine().RequestQuit();
  EXPECT_TRUE(h.Engine().QuitRequested());
  h.Engine().Shutdown();
  EXPECT_TRUE(h.Engine().IsQuitting());
  EXPECT_THAT(j, ElementsAre("A:Quit", "B:Quit", "A:OnDisable", "A:OnDestroy", "B:OnDisable",
                             "B:OnDestroy"));  // H never woke: no OnDestroy
  EXPECT_EQ(h.Engine().ObjectCount(), 0);
  j.clear();
  h.Step();
  EXPECT_TRUE(j.empty());
}

}  // namespace
}  // namespace engine_test
