#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "engine_log_capture.h"
#include "probe.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/engine/update_sleep.h"

namespace engine_test {
namespace {

using rt::GameObject;
using testing::ElementsAre;

// Notes each of the three per-frame calls it gets.
class Ticker : public rt::Component {
 public:
  Ticker(Journal* j, std::string label) : j_(j), label_(std::move(label)) {}

 protected:
  void FixedUpdate() override { j_->push_back(label_ + ":Fixed"); }
  void Update() override { j_->push_back(label_ + ":Update"); }
  void LateUpdate() override { j_->push_back(label_ + ":Late"); }

 private:
  Journal* j_;
  std::string label_;
};

// Overrides only LateUpdate.
class LateOnly : public rt::Component {
 public:
  explicit LateOnly(Journal* j) : j_(j) {}

 protected:
  void LateUpdate() override { j_->push_back("late-only:Late"); }

 private:
  Journal* j_;
};

// Overrides none of the per-frame calls.
class Idle : public rt::Component {};

// Inherits its Update from a class in between, and reaches Component through Cloneable.
class InheritsUpdate : public Probe {
 public:
  using Probe::Probe;
};

class UpdateListTest : public ::testing::Test {
 protected:
  Journal j;
  testing_support::EngineHarness h;

  std::vector<std::string> Only(const std::string& suffix) const {
    std::vector<std::string> out;
    for (const auto& e : j)
      if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.push_back(e.substr(0, e.size() - suffix.size()));
    return out;
  }
};

TEST_F(UpdateListTest, PhasesRunByExecutionOrderThenByActivation) {
  GameObject* go = GameObject::Create("go");
  struct Case {
    const char* label;
    int order;
  };
  std::vector<Ticker*> t;
  for (Case c : {Case{"a", 0}, Case{"b", -5}, Case{"c", 0}, Case{"d", 10}, Case{"e", -5}}) {
    Ticker* x = go->AddComponent<Ticker>(&j, c.label);
    x->SetExecutionOrder(c.order);
    t.push_back(x);
  }
  rt::Time::SetFixedDeltaTime(1.0f / 60);
  h.Step(1, 1.0 / 60 + 1e-4);
  EXPECT_THAT(Only(":Fixed"), ElementsAre("b", "e", "a", "c", "d"));
  EXPECT_THAT(Only(":Update"), ElementsAre("b", "e", "a", "c", "d"));
  EXPECT_THAT(Only(":Late"), ElementsAre("b", "e", "a", "c", "d"));

  // Enabled again: last among its equals. A new order: its new place at once.
  j.clear();
  t[0]->SetEnabled(false);
  t[0]->SetEnabled(true);
  t[3]->SetExecutionOrder(-10);
  h.Step();
  EXPECT_THAT(Only(":Update"), ElementsAre("d", "b", "e", "c", "a"));

  // Reactivating the object activates its components in component order.
  j.clear();
  go->SetActive(false);
  go->SetActive(true);
  h.Step();
  EXPECT_THAT(Only(":Update"), ElementsAre("d", "b", "e", "a", "c"));
}

TEST_F(UpdateListTest, EveryOverriddenCallIsMadeWhereverTheOverrideIs) {
  GameObject* go = GameObject::Create("go");
  go->AddComponent<LateOnly>(&j);
  go->AddComponent<InheritsUpdate>(&j, "inherited");
  go->AddComponent<Idle>();  // overrides nothing: active, called for nothing
  h.Step();
  EXPECT_THAT(j, ElementsAre("inherited:Awake", "inherited:OnEnable", "inherited:Start",
                             "inherited:Update", "late-only:Late", "inherited:LateUpdate"));
  EXPECT_EQ(h.Engine().ActiveComponentCount(), 3);
}

// Removal during a walk skips the removed one at once; a component enabled during Update is
// called from the next walk on (its LateUpdate in this frame, its Update in the next).
class Toggler : public rt::Component {
 public:
  Toggler(Journal* j, rt::Component* off, rt::Component* on) : j_(j), off_(off), on_(on) {}

 protected:
  void Update() override {
    j_->push_back("toggler:Update");
    off_->SetEnabled(false);
    on_->SetEnabled(true);
  }

 private:
  Journal* j_;
  rt::Component* off_;
  rt::Component* on_;
};

TEST_F(UpdateListTest, ChangesDuringAWalkTakeEffectAtTheNextWalk) {
  GameObject* go = GameObject::Create("go");
  Ticker* on = go->AddComponent<Ticker>(&j, "on");
  h.Step();
  on->SetEnabled(false);  // started, now disabled
  Ticker* off = go->AddComponent<Ticker>(&j, "off");
  h.Step();
  go->AddComponent<Toggler>(&j, off, on)->SetExecutionOrder(-1);
  h.Step();  // the toggler starts
  j.clear();
  off->SetEnabled(true);
  on->SetEnabled(false);
  h.Step();
  EXPECT_THAT(Only(":Update"), ElementsAre("toggler"));
  EXPECT_THAT(Only(":Late"), ElementsAre("on"));
  EXPECT_EQ(h.Engine().ActiveComponentCount(), 2);
}

// Wakes another's Update (and puts its own LateUpdate to sleep) from its Update.
class Waker : public rt::Component {
 public:
  explicit Waker(rt::Component* other) : other_(other) {}

 protected:
  void Update() override {
    if (wake_) rt::SetUpdateAsleep(*other_, false);
    wake_ = false;
  }

 public:
  bool wake_ = false;

 private:
  rt::Component* other_;
};

// A sleeping call is skipped, keeps its place in the order and is made again once woken,
// whatever the list went through meanwhile (holes closed, additions merged in before it).
TEST_F(UpdateListTest, ASleepingCallIsSkippedUntilWokenAndKeepsItsPlace) {
  GameObject* go = GameObject::Create("go");
  Ticker* a = go->AddComponent<Ticker>(&j, "a");
  Ticker* b = go->AddComponent<Ticker>(&j, "b");
  Ticker* c = go->AddComponent<Ticker>(&j, "c");
  Ticker* pend = go->AddComponent<Ticker>(&j, "p");
  rt::SetUpdateAsleep(*pend, true);  // before it joined the list
  h.Step();
  j.clear();
  rt::SetUpdateAsleep(*b, true);
  h.Step();
  EXPECT_THAT(Only(":Update"), ElementsAre("a", "c"));
  EXPECT_THAT(Only(":Late"), ElementsAre("a", "b", "c", "p"));
  EXPECT_TRUE(rt::UpdateAsleep(*b));
  EXPECT_FALSE(rt::LateUpdateAsleep(*b));

  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> updates;
    std::vector<std::string> lates;
  };
  Ticker* d = nullptr;
  Waker* w = nullptr;
  const std::vector<Step> steps = {
      {"late asleep too", [&] { rt::SetLateUpdateAsleep(*b, true); }, {"a", "c"}, {"a", "c", "p"}},
      {"disabled and enabled", [&] { b->SetEnabled(false); b->SetEnabled(true); }, {"a", "c"}, {"a", "c", "p"}},
      {"object off and on", [&] { go->SetActive(false); go->SetActive(true); }, {"a", "c"}, {"a", "c", "p"}},
      {"woken after that, in its place again", [&] { rt::SetUpdateAsleep(*b, false); }, {"a", "b", "c"}, {"a", "c", "p"}},
      {"asleep, then a hole before it", [&] { rt::SetUpdateAsleep(*b, true); a->SetEnabled(false); }, {"c"}, {"c", "p"}},
      {"woken, late still asleep", [&] { rt::SetUpdateAsleep(*b, false); }, {"b", "c"}, {"c", "p"}},
      {"asleep, and one merged in before it",
       [&] {
         rt::SetUpdateAsleep(*b, true);
         d = go->AddComponent<Ticker>(&j, "d");
         d->SetExecutionOrder(-5);
       },
       {"d", "c"}, {"d", "c", "p"}},
      {"the pending one woken", [&] { rt::SetUpdateAsleep(*pend, false); }, {"d", "c", "p"}, {"d", "c", "p"}},
      {"woken during the walk by an earlier one: called in that walk",
       [&] {
         w = go->AddComponent<Waker>(b);
         w->SetExecutionOrder(-10);
       },
       {"d", "c", "p"}, {"d", "c", "p"}},
      {"", [&] { w->wake_ = true; }, {"d", "b", "c", "p"}, {"d", "c", "p"}},
      {"late woken", [&] { rt::SetLateUpdateAsleep(*b, false); }, {"d", "b", "c", "p"}, {"d", "b", "c", "p"}},
      {"asleep twice, woken once", [&] { rt::SetUpdateAsleep(*c, true); rt::SetUpdateAsleep(*c, true); }, {"d", "b", "p"}, {"d", "b", "c", "p"}},
      {"", [&] { rt::SetUpdateAsleep(*c, false); }, {"d", "b", "c", "p"}, {"d", "b", "c", "p"}},
      {"asleep and destroyed",
       [&] {
         rt::SetUpdateAsleep(*b, true);
         rt::SetLateUpdateAsleep(*b, true);
         rt::Object::Destroy(b);
       },
       {"d", "c", "p"}, {"d", "c", "p"}},
      {"one made after it is awake", [&] { go->AddComponent<Ticker>(&j, "n"); }, {"d", "c", "p", "n"}, {"d", "c", "p", "n"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    j.clear();
    h.Step();
    EXPECT_EQ(Only(":Update"), s.updates);
    EXPECT_EQ(Only(":Late"), s.lates);
  }
}

// A move to another parent wakes the sleeping calls on the moved object and below it (what they
// wait for may be found through the parents), and no other; a set to the same parent is no move.
TEST_F(UpdateListTest, AMoveToAnotherParentWakesTheSleepersOnAndBelowTheMovedObject) {
  GameObject* top = GameObject::Create("top");
  GameObject* mid = GameObject::Create("mid");
  GameObject* leaf = GameObject::Create("leaf");
  GameObject* aside = GameObject::Create("aside");
  mid->SetParent(top, false);
  leaf->SetParent(mid, false);
  aside->SetParent(top, false);
  Ticker* t = top->AddComponent<Ticker>(&j, "top");
  Ticker* m = mid->AddComponent<Ticker>(&j, "mid");
  Ticker* l = leaf->AddComponent<Ticker>(&j, "leaf");
  Ticker* a = aside->AddComponent<Ticker>(&j, "aside");
  h.Step();
  struct Case {
    const char* what;
    std::function<void()> move;
    std::vector<std::string> woken;
  };
  const std::vector<Case> cases = {
      {"the same parent again", [&] { leaf->SetParent(mid, true); }, {}},
      {"the leaf under another", [&] { leaf->SetParent(aside, false); }, {"leaf"}},
      {"the leaf back", [&] { leaf->SetParent(mid, false); }, {"leaf"}},
      {"the middle one to the root", [&] { mid->SetParent(nullptr, true); }, {"mid", "leaf"}},
      {"the middle one under the one aside", [&] { mid->SetParent(aside, false); }, {"mid", "leaf"}},
      {"through the transform", [&] { leaf->GetTransform()->SetParent(top->GetTransform(), false); }, {"leaf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Ticker* x : {t, m, l, a}) {
      rt::SetUpdateAsleep(*x, true);
      rt::SetLateUpdateAsleep(*x, true);
    }
    c.move();
    j.clear();
    h.Step();
    EXPECT_EQ(Only(":Update"), c.woken);
    EXPECT_EQ(Only(":Late"), c.woken);
  }
}

TEST_F(UpdateListTest, AFixedStepLimitThatIsHitIsLoggedAndTheBacklogDropped) {
  testing_support::EngineLogCapture log;
  GameObject* go = GameObject::Create("go");
  go->AddComponent<Ticker>(&j, "t");
  h.Step();
  rt::Time::SetFixedDeltaTime(0.02f);
  rt::Time::SetMaximumDeltaTime(0);  // no limit: a long stall reaches scaled time whole
  j.clear();
  h.Step(1, 5.0);
  EXPECT_EQ(Only(":Fixed").size(), 50u);
  EXPECT_TRUE(log.Has(rt::LogType::Warning, "FixedUpdate: 50 steps in one frame"));
  j.clear();
  h.Step(1, 0.02);
  EXPECT_LE(Only(":Fixed").size(), 2u);  // caught up, not 50 again
  EXPECT_EQ(log.Count(rt::LogType::Warning, "FixedUpdate"), 1);
}

}  // namespace
}  // namespace engine_test
