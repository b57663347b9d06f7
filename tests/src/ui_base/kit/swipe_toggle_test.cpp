/*
 * Checks a switch that can be swiped or tapped, by sending it press, drag and click messages and
 * reading the ordered log written by its two event lists. The helpers store the pointer position
 * in a static of UICamera before sending the message, and that order matters because the switch
 * measures from the stored position. One test installs a stub tutorial in the shared seam, which
 * the fixture's destructor resets for the tests that follow. The last test checks objects whose
 * activity follows the switch's value.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"

namespace kit_test {
namespace {

// A running tutorial whose target name matches the switch from the start. The click name does not
// match until a test sets it, so one object covers both the blocked and the awaited case.
class RunningTutorial : public QmUINoTutorial {
 public:
  bool IsStartTutorial() override { return true; }
  std::string TargetButtonName() override { return "Switch_Sound"; }
  std::string ClickTargetButtonName() override { return click; }
  std::string click;
};

// A switch 200 wide that is its own swipe area.
class SwipeToggleTest : public ::testing::Test {
 protected:
  SwipeToggleTest() {
    rt::ui::UICamera::ResetAll();
    go = rt::GameObject::Create("Switch_Sound");
    auto* w = go->AddComponent<rt::ui::UIWidget>();
    w->SetDimensions(200, 60);
    rt::ui::UIWidget::AddWidgetCollider(w);
    sw = go->AddComponent<QmUISwipeToggle>();
    sw->onChange.push_back(rt::ui::EventDelegate([this] { log.push_back(sw->value() ? "on" : "off"); }));
    sw->onSwipe.push_back(rt::ui::EventDelegate([this] { log.push_back("swipe"); }));
    h.Step();
    log.clear();  // the start value (off) applied as a change
  }
  ~SwipeToggleTest() override { UITutorialSeam().Reset(); }
  void At(float x) { rt::ui::UICamera::lastEventPosition = {x, 0}; }
  void Press(float x) {
    At(x);
    go->SendMessage("OnPress", true);
  }
  void DragTo(float x) {
    At(x);
    // The delta sent is zero, so a swipe's length can come only from the positions set by At.
    go->SendMessage("OnDrag", rt::Vector2{0, 0});
  }

  testing_support::EngineHarness h;
  rt::GameObject* go = nullptr;
  QmUISwipeToggle* sw = nullptr;
  std::vector<std::string> log;
};

TEST_F(SwipeToggleTest, ASwipeOfAThirdOfTheBackgroundDecidesAndTheMeasureRestarts) {
  Press(0);
  DragTo(64);  // 200 x 0.325 = 65
  EXPECT_FALSE(sw->value());
  DragTo(65);
  EXPECT_TRUE(sw->value());
  DragTo(-75);  // 140 back from where the last swipe decided
  EXPECT_FALSE(sw->value());
  EXPECT_EQ(log, (std::vector<std::string>{"on", "swipe", "off", "swipe"}));
  // A swipe confirming the value: nothing, unless forced.
  DragTo(-150);
  EXPECT_EQ(log.size(), 4u);
  sw->forceExecuteEvent = true;
  // This is 100 past the previous position, so it exceeds 65 wherever the measure started. The
  // value stays off, yet the forced run adds two log entries, and the tap below therefore turns
  // the switch on.
  DragTo(-250);
  EXPECT_EQ(log.size(), 6u);
  go->SendMessage("OnPress", false);
  // A tap flips it.
  go->SendMessage("OnClick");
  EXPECT_TRUE(sw->value());
}

TEST_F(SwipeToggleTest, DuringATutorialAnotherSwitchNeitherFlipsNorReports) {
  auto tut = std::make_shared<RunningTutorial>();
  UITutorialSeam().Install(tut);
  go->SendMessage("OnClick");
  EXPECT_FALSE(sw->value());  // the switch shows what its handlers know
  EXPECT_TRUE(log.empty());
  Press(0);
  // A drag of 100 is well over the 65 needed, so only the tutorial keeps the switch off here.
  DragTo(100);
  EXPECT_FALSE(sw->value());
  // The awaited switch (both names match) reacts.
  tut->click = "Switch_Sound";
  go->SendMessage("OnClick");
  EXPECT_TRUE(sw->value());
  // A single entry shows that a tap reports no swipe and that the blocked tap and drag were not
  // reported late.
  EXPECT_EQ(log, (std::vector<std::string>{"on"}));
}

TEST_F(SwipeToggleTest, ToggledObjectsFollowTheSwitch) {
  rt::GameObject* on = rt::GameObject::Create("shownWhenOn");
  rt::GameObject* off = rt::GameObject::Create("shownWhenOff");
  // The object is off while the component is added and its lists are filled, so the component
  // first becomes active with both lists complete.
  go->SetActive(false);
  auto* objects = go->AddComponent<QmUIToggledObjects>();
  objects->activate.push_back(on);
  objects->deactivate.push_back(off);
  go->SetActive(true);
  sw->SetValue(true);
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
  sw->SetValue(false);
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_TRUE(off->ActiveSelf());
}

}  // namespace
}  // namespace kit_test
