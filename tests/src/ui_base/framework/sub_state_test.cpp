/*
 * Checks how a sub-state component switches a window between named layouts, and how click handlers
 * drive it. The fixture shows a sample window and keeps its first sub-state with the title and
 * badge that the states change. Tests set a state with true to apply it at once or with false to
 * play its tweens, then step the clock by sixtieths of a second and read the resulting name,
 * colours, badge scale and delegate calls. The handler tests click or call the handlers directly,
 * some with stubs installed in place of the tutorial and the window manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/framework/qm_ui_sub_state_handler.h"
#include "../../window_fixture.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/shared/qm_ui_tutorial.h"

namespace window_test {
namespace {

using testing::ElementsAre;

class SubStateTest : public WindowTest {
 protected:
  SubStateTest() {
    window = MakeSampleWindow();
    QmUIWindow::ForceShowWindow(window);
    sub = window->SubStates()[0];
    title = Child(window, "Content/Title")->GetComponent<rt::ui::UILabel>();
    badge = Child(window, "Content/Badge");
    // Thirty steps are 0.5 s. Without this wait the opening tween would still be changing the
    // badge scale that the tests compare with exact values.
    h.Step(30);  // the show state's badge tween has ended
  }
  float BadgeScale() const { return badge->GetTransform()->LocalScale().x; }
  // Returns a reference into StateList, so delegates appended through it land in the live state. A
  // name that is not listed throws, which fails the test at once instead of leaving a delegate
  // attached to nothing.
  QmUISubStateData& State(const char* name) {
    for (QmUISubStateData& s : sub->StateList)
      if (s.StateName == name) return s;
    throw std::runtime_error(name);
  }

  RecordingWindow* window = nullptr;
  QmUISubState* sub = nullptr;
  rt::ui::UILabel* title = nullptr;
  rt::GameObject* badge = nullptr;
};

// Each state is applied on top of the one before it, so a value that a state failed to write would
// show up as a leftover from the previous case.
TEST_F(SubStateTest, StatesTintWidgetsAndLabelEffectsAndSwitchObjects) {
  struct Case {
    const char* state;
    rt::Color tint, effect;
    bool badgeActive;
  };
  // A byte channel of 128 becomes about 0.502. The tolerance of 0.001 used below is finer than one
  // byte step, 1/255 or about 0.0039, so a colour off by a single step fails.
  const float g = 128 / 255.0f;
  const Case cases[] = {
      {"Slot_Empty", {g, g, g, 1}, {1, 0, 0, 1}, false},
      {"Slot_Item", {1, 215 / 255.0f, 0, 1}, {0, 0, 1, 1}, true},
      {"Window_Show", {1, 1, 1, 1}, {0, 0, 0, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    ASSERT_TRUE(sub->SetState(c.state, true));
    EXPECT_EQ(sub->LastSubStateName(), c.state);
    EXPECT_NEAR(title->color().r, c.tint.r, 1e-3f);
    EXPECT_NEAR(title->color().g, c.tint.g, 1e-3f);
    EXPECT_NEAR(title->color().b, c.tint.b, 1e-3f);
    // Green is 0 in all three expected effect colours, so red and blue are enough to tell the
    // cases apart.
    EXPECT_NEAR(title->effectColor().r, c.effect.r, 1e-3f);
    EXPECT_NEAR(title->effectColor().b, c.effect.b, 1e-3f);
    EXPECT_EQ(badge->ActiveSelf(), c.badgeActive);
  }
  EXPECT_TRUE(sub->SetState(eQmUISubState::Slot_Empty, true)) << "by the member's name";
  EXPECT_EQ(sub->LastSubStateName(), "Slot_Empty");
}

TEST_F(SubStateTest, UnknownOrEmptyNamesChangeNothing) {
  sub->SetState("Slot_Empty", true);
  // The three names cover an empty string, a name absent from this sub-state's list, and a listed
  // name in the wrong case. A refusal returns false and keeps both the last name and the layout.
  for (const char* name : {"", "Slot_Price", "slot_empty"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(sub->SetState(name, false));
    EXPECT_EQ(sub->LastSubStateName(), "Slot_Empty");
    EXPECT_FALSE(badge->ActiveSelf());
  }
  // A valid enum member is refused in the same way when this sub-state has no entry for it.
  EXPECT_FALSE(sub->SetState(eQmUISubState::Quest_Retention_Comback, false));
  EXPECT_THAT(sub->SubStateNames(), ElementsAre("Window_Show", "Window_Hide", "Slot_Empty", "Slot_Item"));
}

// The order matters to delegates: the final layout is applied, the change delegates run, the
// tweens rewind to their start, and completion follows once they have ended.
TEST_F(SubStateTest, AnAnimatedStateAlignsFirstThenRewindsAndPlaysItsTweensAndCompletesAfterThem) {
  sub->SetState("Slot_Empty", true);
  std::vector<std::string> seen;
  State("Slot_Item").onStateChange.emplace_back([&] {
    seen.push_back("change: badge " + std::string(badge->ActiveSelf() ? "on" : "off") + " scale " +
                   std::to_string(BadgeScale()));
  });
  State("Slot_Item").onStateChangeComplete.emplace_back([&] { seen.push_back("complete"); });

  ASSERT_TRUE(sub->SetState("Slot_Item", false));
  EXPECT_THAT(seen, ElementsAre("change: badge on scale 1.000000")) << "the delegates see the final layout";
  EXPECT_FLOAT_EQ(BadgeScale(), 0) << "then the transition starts from the beginning";
  EXPECT_TRUE(sub->HasPendingCompletion());
  h.Step(9);  // 0.15 s of the 0.25 s tween
  EXPECT_GT(BadgeScale(), 0);
  EXPECT_LT(BadgeScale(), 1);
  EXPECT_EQ(seen.size(), 1u);
  // Eighteen steps make 0.3 s, past the end of the 0.25 s tween.
  h.Step(9);
  EXPECT_FLOAT_EQ(BadgeScale(), 1);
  EXPECT_THAT(seen, ElementsAre("change: badge on scale 1.000000", "complete"));

  // Entering it again replays the transition and the delegates.
  sub->SetState("Slot_Item", false);
  EXPECT_FLOAT_EQ(BadgeScale(), 0);
  // Two entries from the first run plus the new change entry; the second completion is still
  // pending.
  EXPECT_EQ(seen.size(), 3u);
}

// With nothing to wait for, completion is raised before SetState returns, so the count is 1
// without a single step.
TEST_F(SubStateTest, AStateWithoutTweensCompletesInsideTheCall) {
  int completed = 0;
  State("Slot_Empty").onStateChangeComplete.emplace_back([&] { ++completed; });
  sub->SetState("Slot_Empty", true);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(sub->HasPendingCompletion());
}

// Only one completion can be pending. Slot_Item is interrupted after 3 steps, 0.05 s into its
// tween, and 60 more steps would be long enough for its completion to appear had it survived.
TEST_F(SubStateTest, ALaterTimedStateCancelsTheEarlierCompletion) {
  std::vector<std::string> completed;
  State("Slot_Item").onStateChangeComplete.emplace_back([&] { completed.push_back("Slot_Item"); });
  State("Window_Hide").onStateChangeComplete.emplace_back([&] { completed.push_back("Window_Hide"); });
  sub->SetState("Slot_Empty", true);
  sub->SetState("Slot_Item", false);
  h.Step(3);
  sub->SetState("Window_Hide", false);
  h.Step(60);
  EXPECT_THAT(completed, ElementsAre("Window_Hide"));
  EXPECT_FALSE(badge->ActiveSelf()) << "hidden at the end of its disable tween";
}

// The pending completion does not depend on the object being active. After 6 steps (0.1 s) it has
// not fired; after 18 (0.3 s) it has, and it also puts the badge at its end scale.
TEST_F(SubStateTest, ASubStateDeactivatedWhileItsCompletionIsPendingEndsInItsFinalLayout) {
  int completed = 0;
  State("Slot_Item").onStateChangeComplete.emplace_back([&] { ++completed; });
  sub->SetState("Slot_Empty", true);
  sub->SetState("Slot_Item", false);
  ASSERT_FLOAT_EQ(BadgeScale(), 0);
  sub->GetGameObject()->SetActive(false);
  h.Step(6);
  EXPECT_EQ(completed, 0) << "the completion keeps its time";
  h.Step(12);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_FLOAT_EQ(BadgeScale(), 1) << "its tween could not run: shown without animation";
}

TEST_F(SubStateTest, TheWindowBaseLeavesASubStateThatIgnoresWindowShowAndHideAlone) {
  sub->SetState("Slot_Item", true);
  // With this flag set, the forced close and show below leave Slot_Item in place as the last
  // state.
  sub->IgnoreWindowShowHideAction = true;
  QmUIWindow::ForceCloseWindow(window);
  QmUIWindow::ForceShowWindow(window);
  EXPECT_EQ(sub->LastSubStateName(), "Slot_Item");
}

TEST_F(SubStateTest, AToggleHandlerCyclesThroughTheSubStatesNames) {
  auto* handler = Child(window, "Content/CloseButton")->GetComponent<QmUISubStateHandler>();
  ASSERT_EQ(handler->SubState.Get(), sub) << "the nearest sub-state up the tree";
  EXPECT_EQ(handler->SubStateToggleNames.size(), 4u);
  sub->SetState("Window_Show", true);
  // The last state is listed: the next name after it, wrapping round.
  const char* expected[] = {"Window_Hide", "Slot_Empty", "Slot_Item", "Window_Show"};
  for (const char* name : expected) {
    handler->OnClick();
    EXPECT_EQ(sub->LastSubStateName(), name);
  }
  // With one name the same state every time; a last state not in the list counts from the name.
  handler->SubStateToggleNames = {"Slot_Item"};
  handler->SubStateName = "Slot_Item";
  // The first click starts from Window_Show, which the one-name list lacks; the second starts from
  // Slot_Item and wraps round to itself.
  handler->OnClick();
  handler->OnClick();
  EXPECT_EQ(sub->LastSubStateName(), "Slot_Item");
}

TEST_F(SubStateTest, ASetHandlerWaitsItsDelayAndAWindowHandlerQueuesACustomSubState) {
  rt::GameObject* button = rt::GameObject::Create("SlotButton");
  button->SetParent(Child(window, "Content"), false);
  // HandlerType keeps its default here, which sets the named state on a click.
  auto* set = button->AddComponent<QmUISubStateHandler>();
  set->SubStateName = "Slot_Empty";
  set->WaitSeconds = 0.5f;
  set->OnClick();
  EXPECT_NE(sub->LastSubStateName(), "Slot_Empty");
  // 32 steps are about 0.53 s, just past the half-second delay.
  h.Step(32);
  EXPECT_EQ(sub->LastSubStateName(), "Slot_Empty");

  // A sub-state on the window's own object: the handler sets the window's next custom state.
  auto* own = window->GetGameObject()->AddComponent<QmUISubState>();
  own->StateList = {QmUISubStateData("Slot_Item")};
  rt::GameObject* other = rt::GameObject::Create("ModeButton");
  other->SetParent(window->GetGameObject(), false);
  // This button hangs directly under the window's object, so the nearest sub-state above it is the
  // one just added there, not the one in sub.
  auto* queue = other->AddComponent<QmUISubStateHandler>();
  queue->HandlerType = QmUISubStateHandler::eHandlerType::WindowShow_SubStateChange;
  queue->SubStateName = "Slot_Item";
  queue->OnClick();
  EXPECT_EQ(window->CustomSubState(), "Slot_Item");
  EXPECT_EQ(sub->LastSubStateName(), "Slot_Empty") << "nothing changes until the next show";
}

// Reports a running tutorial whose only permitted button is an object named Target.
class Tutorial : public QmUINoTutorial {
 public:
  bool IsStartTutorial() override { return true; }
  bool HasManager() override { return true; }
  std::string TargetButtonName() override { return "Target"; }
};

// Records each request as one line of text, so a test can compare content and order together.
// ShowWindow("Inventory", true, "Slot_Item") becomes "show Inventory Slot_Item".
class Manager : public QmUINoWindowManager {
 public:
  std::vector<std::string> calls;
  void ShowWindow(const std::string& name, bool show, const std::string& custom) override {
    calls.push_back((show ? "show " : "hide ") + name + " " + custom);
  }
  void ToggleWindow(eQmWindowType type, const std::string& custom) override {
    calls.push_back("toggle " + std::to_string(static_cast<int>(type)) + " " + custom);
  }
};

TEST_F(SubStateTest, TheTutorialLetsOnlyItsTargetButtonSetASubState) {
  UITutorialSeam().Install(std::make_shared<Tutorial>());
  auto* handler = Child(window, "Content/CloseButton")->GetComponent<QmUISubStateHandler>();
  // The sample's button is a toggle handler, so it is switched to setting one fixed state.
  handler->HandlerType = QmUISubStateHandler::eHandlerType::SetSubState;
  handler->SubStateName = "Slot_Empty";
  handler->OnClick();
  EXPECT_TRUE(handler->IgnoreOnClick);
  EXPECT_NE(sub->LastSubStateName(), "Slot_Empty");
  // The tutorial check runs on every click and compares the object's current name, so renaming the
  // button is enough to let the next click through and clear IgnoreOnClick.
  handler->GetGameObject()->SetName("Target");
  handler->OnClick();
  EXPECT_FALSE(handler->IgnoreOnClick);
  EXPECT_EQ(sub->LastSubStateName(), "Slot_Empty");
}

TEST_F(SubStateTest, AWindowHandlerShowsByNameAndTogglesItsParentWindowAfterItsDelay) {
  auto installed = std::make_shared<Manager>();
  Manager& manager = *installed;
  UIWindowManagerSeam().Install(installed);
  rt::GameObject* button = rt::GameObject::Create("OpenButton");
  button->SetParent(Child(window, "Content"), false);
  auto* handler = button->AddComponent<QmUIWindowHandler>();
  handler->windowName = "Inventory";
  handler->CustomSubState = "Slot_Item";
  handler->CurrentType_Show();
  handler->CurrentType_Hide();
  // The delay is set only after the two direct calls, which therefore reach the manager
  // immediately. The toggle waits: it is absent from the first check and arrives within 17 steps,
  // about 0.28 s.
  handler->WaitSeconds = 0.25f;
  // This call goes by the parent window's type and does not use windowName.
  handler->ParentWindow_Toggle();
  EXPECT_THAT(manager.calls, ElementsAre("show Inventory Slot_Item", "hide Inventory Slot_Item"));
  h.Step(17);
  EXPECT_THAT(manager.calls, ElementsAre("show Inventory Slot_Item", "hide Inventory Slot_Item", "toggle 7 Slot_Item"));
}

}  // namespace
}  // namespace window_test
