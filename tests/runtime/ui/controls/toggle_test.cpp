#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/controls/ui_toggled_objects.h"

namespace ui_test {
namespace {

using rt::ui::UIToggle;
using testing::ElementsAre;

class ToggleTest : public ControlTest {
 protected:
  // A toggle centred on (x, 0) with a check mark sprite; its changes are written to `log`.
  UIToggle* Make(std::string name, float x, int group, bool startsActive) {
    QuadWidget* w = Hit(name, x, 0);
    QuadWidget* mark = Quad(w->GetGameObject(), name + "-mark", 1, &src);
    auto* t = w->GetGameObject()->AddComponent<UIToggle>();
    t->group = group;
    t->startsActive = startsActive;
    t->activeSprite = mark;
    t->onChange.emplace_back([this, name, t] { log.push_back(name + (t->value() ? ":on" : ":off")); });
    return t;
  }
  static float MarkAlpha(UIToggle* t) { return t->activeSprite->alpha(); }
  std::vector<std::string> log;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
  UIToggle* a = Make("a", -200, 1, true);
  UIToggle* b = Make("b", 0, 1, false);
  UIToggle* c = Make("c", 200, 1, false);
  h.Step();
  // The start applies each value as a change.
  EXPECT_THAT(log, ElementsAre("a:on", "b:off", "c:off"));
  struct Row {
    float x;
    bool a, b, c;
    std::vector<std::string> changes;
  };
  const std::vector<Row> rows = {
      {0, false, true, false, {"a:off", "b:on"}},
      {0, false, true, false, {}},  // the one that is on stays on
      {200, false, false, true, {"b:off", "c:on"}},
      {-200, true, false, false, {"c:off", "a:on"}},
  };
  for (const Row& r : rows) {
    log.clear();
    Tap(r.x, 0);
    Settle();
    EXPECT_EQ(a->value(), r.a) << r.x;
    EXPECT_EQ(b->value(), r.b) << r.x;
    EXPECT_EQ(c->value(), r.c) << r.x;
    EXPECT_EQ(log, r.changes) << r.x;
    EXPECT_EQ(UIToggle::GetActiveToggle(1), r.a ? a : r.b ? b : c);
    EXPECT_EQ(MarkAlpha(a), r.a ? 1 : 0);
    EXPECT_EQ(MarkAlpha(c), r.c ? 1 : 0);
  }
}

TEST_F(ToggleTest, AGroupThatMayBeEmptyLetsTheOnOneGoOff) {
  UIToggle* a = Make("a", 0, 2, true);
  a->optionCanBeNone = true;
  h.Step();
  Tap(0, 0);
  EXPECT_FALSE(a->value());
  EXPECT_EQ(UIToggle::GetActiveToggle(2), nullptr);
}

TEST_F(ToggleTest, TheMarkFadesUnlessTweensAreInstant) {
  UIToggle* slow = Make("slow", -200, 0, false);
  UIToggle* fast = Make("fast", 200, 0, false);
  fast->instantTween = true;
  h.Step();
  // The start value shows at once, without a fade.
  EXPECT_EQ(MarkAlpha(slow), 0);
  Tap(-200, 0);
  Tap(200, 0);
  EXPECT_TRUE(slow->value());
  EXPECT_GT(MarkAlpha(slow), 0);
  EXPECT_LT(MarkAlpha(slow), 1);
  EXPECT_EQ(MarkAlpha(fast), 1);
  Settle();
  EXPECT_EQ(MarkAlpha(slow), 1);
  EXPECT_THAT(log, ElementsAre("slow:off", "fast:off", "slow:on", "fast:on"));
}

TEST_F(ToggleTest, BeforeItStartsTheValueIsOnlyStored) {
  UIToggle* t = Make("t", 0, 0, false);
  t->SetValue(true);
  EXPECT_TRUE(t->startsActive);
  EXPECT_TRUE(t->value());
  EXPECT_EQ(MarkAlpha(t), 1);
  EXPECT_TRUE(log.empty());
  h.Step();
  EXPECT_THAT(log, ElementsAre("t:on"));
  t->SetEnabled(false);
  Tap(0, 0);  // a switched-off toggle ignores clicks
  EXPECT_TRUE(t->value());
}

// Shows an object in its Update, as a tap shows a window.
struct ShowInUpdate : rt::Component {
  rt::GameObject* show = nullptr;
  void Update() override {
    if (show) std::exchange(show, nullptr)->SetActive(true);
  }
};

// A toggle shown during a frame is drawn at that frame's end, before its Start: its mark shows
// its value from that first frame, not the template's every-mark-on.
TEST_F(ToggleTest, AToggleShownDuringAFrameShowsItsValueInThatFrame) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    UIToggle* t = Make(on ? "on" : "off", on ? 200 : -200, 0, on);
    rt::GameObject* go = t->GetGameObject();
    go->SetActive(false);
    t->activeSprite->SetAlpha(on ? 0 : 1);  // the template's mark, as drawn before any start
    auto* shower = rt::GameObject::Create("tap")->AddComponent<ShowInUpdate>();
    shower->show = go;
    h.Step();
    ASSERT_TRUE(go->ActiveInHierarchy());
    EXPECT_EQ(MarkAlpha(t), on ? 1 : 0);
  }
}

// Records how it was asked to show objects.
class LoggingToggledObjects : public rt::Cloneable<LoggingToggledObjects, rt::ui::UIToggledObjects> {
 public:
  std::vector<std::string> log;

 protected:
  void Set(rt::GameObject* go, bool state, bool instant) override {
    log.push_back(go->Name() + (state ? ":on" : ":off") + (instant ? ":instant" : ""));
    UIToggledObjects::Set(go, state, instant);
  }
};

TEST_F(ToggleTest, ToggledObjectsFollowTheToggleThroughTheirVirtualSet) {
  UIToggle* t = Make("t", 0, 0, false);
  rt::GameObject* on = Child(rootObject, "shown");
  rt::GameObject* off = Child(rootObject, "hidden");
  auto* objects = t->GetGameObject()->AddComponent<LoggingToggledObjects>();
  objects->activate = {on};
  objects->deactivate = {off};
  h.Step();
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_TRUE(off->ActiveSelf());
  objects->log.clear();
  Tap(0, 0);
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
  EXPECT_THAT(objects->log, ElementsAre("shown:on", "hidden:off"));
  objects->SetActive(false, true);
  EXPECT_THAT(objects->log, ElementsAre("shown:on", "hidden:off", "shown:off:instant", "hidden:on:instant"));
  // Switched off, the objects no longer follow.
  objects->SetEnabled(false);
  Tap(0, 0);
  EXPECT_FALSE(t->value());
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_EQ(objects->log.size(), 4u);
}

}  // namespace
}  // namespace ui_test
