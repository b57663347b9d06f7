/*
 * Presses, drags and taps a UIButton and checks its colour state, its click list and the helper
 * components on the same object. Down, Move, Up and Tap from the base fixture drive the pointer,
 * and Settle gives the colour tweens time to finish. A click needs a press and release over the
 * button without a drag, and its list runs while UIButton::current points at the button.
 * LoggingButton and Receiver write down calls and messages so that their order can be compared.
 * The last tests create the same components by type name and from a JSON template.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/ui/controls/control_fixture.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_button_message.h"
#include "runtime/ui/controls/ui_button_offset.h"
#include "runtime/ui/controls/ui_button_scale.h"
#include "runtime/ui/controls/ui_key_binding.h"

namespace ui_test {
namespace {

using rt::ui::EventDelegate;
using rt::ui::UIButton;
using State = rt::ui::UIButtonColor::State;
using testing::ElementsAre;

const rt::Color kWhite = rt::Color::White();
// The fixture never sets a pressed colour, so this has to equal the button's default one.
const rt::Color kPressed{183 / 255.f, 163 / 255.f, 123 / 255.f, 1};

// Alpha is left out of the comparison. The tolerance is smaller than one step of an 8-bit channel,
// about 0.0039.
bool Near(rt::Color a, rt::Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class ButtonTest : public ControlTest {
 protected:
  ButtonTest() {
    widget = Hit("button", 0, 0, 200);
    button = widget->GetGameObject()->AddComponent<UIButton>();
    button->onClick.emplace_back([this] {
      ++clicks;
      // Must be noted inside the callback, since current is null again once the list has run.
      sawCurrent = UIButton::current == button;
    });
    h.Step();
  }
  QuadWidget* widget;
  UIButton* button;
  int clicks = 0;
  bool sawCurrent = false;
};

TEST_F(ButtonTest, TheColourFollowsPressDragOutAndBackAndRelease) {
  struct Step {
    const char* what;
    std::function<void()> act;
    State state;
    rt::Color color;
  };
  // The rows are one continuous gesture: each starts from the state the row before it left, so
  // they can't be reordered or run alone.
  const std::vector<Step> steps = {
      {"press", [this] { Down(0, 0); }, State::Pressed, kPressed},
      {"drag starts over it", [this] { Move(60, 0); }, State::Pressed, kPressed},
      {"drag out", [this] { Move(300, 0); }, State::Normal, kWhite},
      {"drag back over", [this] { Move(10, 0); }, State::Pressed, kPressed},
      {"release", [this] { Up(); }, State::Normal, kWhite},
  };
  for (const Step& s : steps) {
    s.act();
    Settle();
    EXPECT_EQ(button->state(), s.state) << s.what;
    EXPECT_TRUE(Near(widget->color(), s.color)) << s.what;
  }
  // A press dragged away and released elsewhere is no click.
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AClickRunsTheListOnceWithTheCurrentButtonSet) {
  Tap(0, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(sawCurrent);
  EXPECT_EQ(UIButton::current, nullptr);
  Tap(400, 0);  // a miss
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ADisabledButtonShowsItsColourAndTakesNoClicks) {
  button->SetIsEnabled(false);
  Settle();
  EXPECT_EQ(button->state(), State::Disabled);
  EXPECT_TRUE(Near(widget->color(), button->disabledColor));
  Tap(0, 0);
  EXPECT_EQ(clicks, 0);
  // The tap must not have changed the state on its way through the press and release.
  EXPECT_EQ(button->state(), State::Disabled);

  button->SetIsEnabled(true);
  Settle();
  EXPECT_TRUE(Near(widget->color(), kWhite));
  Tap(0, 0);
  EXPECT_EQ(clicks, 1);
}

// A window that switches its button off while it is hidden (a send button with no text yet)
// shows it switched off when it comes back.
TEST_F(ButtonTest, AButtonSwitchedOffWhileHiddenComesBackLookingSwitchedOff) {
  widget->GetGameObject()->SetActive(false);
  button->SetIsEnabled(false);
  widget->GetGameObject()->SetActive(true);
  Settle();
  EXPECT_EQ(button->state(), State::Disabled);
  EXPECT_TRUE(Near(widget->color(), button->disabledColor));
  // Hidden and shown again while on: its normal colour.
  button->SetIsEnabled(true);
  widget->GetGameObject()->SetActive(false);
  widget->GetGameObject()->SetActive(true);
  Settle();
  EXPECT_EQ(button->state(), State::Normal);
  EXPECT_TRUE(Near(widget->color(), kWhite));
}

// A button tapped to open a window that hid it (the menu under a window closed with the back
// key) comes back in its normal colour: the finger that tapped it hovers nothing.
TEST_F(ButtonTest, AButtonTappedThenHiddenComesBackInItsNormalColour) {
  Tap(0, 0);
  ASSERT_EQ(clicks, 1);
  widget->GetGameObject()->SetActive(false);
  widget->GetGameObject()->SetActive(true);
  Settle();
  EXPECT_EQ(button->state(), State::Normal);
  EXPECT_TRUE(Near(widget->color(), kWhite));
}

TEST_F(ButtonTest, SwitchedOffMidTweenTheButtonReturnsToItsDefaultColourAtOnce) {
  Down(0, 0);
  h.Step(2);  // the tween to the pressed colour is under way
  // Makes sure the colour has already moved, or the check for an immediate return to white would
  // prove nothing.
  ASSERT_FALSE(Near(widget->color(), kWhite));
  // This switches the component itself off, which leaves the state Normal. SetIsEnabled(false)
  // instead puts the button in the Disabled state with its own colour.
  button->SetEnabled(false);
  EXPECT_TRUE(Near(widget->color(), kWhite));
  EXPECT_EQ(button->state(), State::Normal);
  // More frames show that the colour tween was stopped, not just overwritten once.
  h.Step(30);
  EXPECT_TRUE(Near(widget->color(), kWhite));
  Up();
}

TEST_F(ButtonTest, AClickListThatClicksAnotherButtonDoesNotRunItsList) {
  QuadWidget* other = Hit("other", 300, 0);
  auto* second = other->GetGameObject()->AddComponent<UIButton>();
  int secondClicks = 0;
  second->onClick.emplace_back([&] { ++secondClicks; });
  // The message reaches the second button while the first one's list is still running and current
  // is still set.
  button->onClick.emplace_back([&] { rt::ui::UICamera::Notify(other->GetGameObject(), "OnClick"); });
  h.Step();
  Tap(0, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(secondClicks, 0);
  // Tapped directly, the second button does run its list, so the silence above came from the
  // nesting.
  Tap(300, 0);
  EXPECT_EQ(secondClicks, 1);
}

// A subclass sees every step through its overrides, in order.
class LoggingButton : public rt::Cloneable<LoggingButton, UIButton> {
 public:
  std::vector<std::string> log;
  // Each override logs before it calls the base, so a step stands ahead of the steps it causes, as
  // SetState does before UpdateColor.
  void SetState(State s, bool immediate) override {
    log.push_back("SetState:" + std::to_string(static_cast<int>(s)));
    UIButton::SetState(s, immediate);
  }

 protected:
  void OnInit() override {
    log.push_back("OnInit");
    UIButton::OnInit();
  }
  void UpdateColor(bool instant) override {
    log.push_back(instant ? "UpdateColor:instant" : "UpdateColor");
    UIButton::UpdateColor(instant);
  }
  void OnClick() override {
    log.push_back("OnClick");
    UIButton::OnClick();
  }
  void OnDragOver() override {
    log.push_back("OnDragOver");
    UIButton::OnDragOver();
  }
  void OnDragOut() override {
    log.push_back("OnDragOut");
    UIButton::OnDragOut();
  }
};

TEST_F(ButtonTest, AFlickThatLeavesTheButtonBeforeTheDragStartsReleasesItsColour) {
  Down(0, 0);
  // In the colour test the first move stays over the button; here no drag ever starts on it, so
  // the pressed colour has to be released another way.
  Move(300, 0);  // off the button in the first move: the drag starts elsewhere
  Settle();
  EXPECT_EQ(button->state(), State::Normal);
  EXPECT_TRUE(Near(widget->color(), kWhite));
  Up();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, SubclassesReplaceTheVirtualSteps) {
  QuadWidget* w = Hit("logging", 300, 0);
  auto* b = w->GetGameObject()->AddComponent<LoggingButton>();
  h.Step();
  EXPECT_THAT(b->log, ElementsAre("OnInit"));
  b->log.clear();
  Tap(300, 0);
  // State 2 is Pressed and 0 is Normal. The button goes back to Normal before OnClick, so a click
  // list sees it already released.
  EXPECT_THAT(b->log, ElementsAre("SetState:2", "UpdateColor", "SetState:0", "UpdateColor", "OnClick"));
  b->log.clear();
  Down(300, 0);
  Move(345, 0);  // the drag starts over the button: already pressed, no colour change
  Move(500, 0);
  Move(300, 0);
  Up();  // a drag is no click
  // UpdateColor follows only when the state really changes: dragging over an already pressed
  // button logs SetState:2 alone. The release first leaves the button through OnDragOut and then
  // sets Normal again, which is why the last SetState:0 has no colour update. OnClick is absent
  // because the gesture was a drag.
  EXPECT_THAT(b->log, ElementsAre("SetState:2", "UpdateColor", "OnDragOver", "SetState:2", "OnDragOut",
                                  "SetState:0", "UpdateColor", "OnDragOver", "SetState:2", "UpdateColor",
                                  "OnDragOut", "SetState:0", "UpdateColor", "SetState:0"));
}

TEST_F(ButtonTest, ScaleAndOffsetFollowThePressAndResetAtOnceWhenSwitchedOff) {
  auto* scale = widget->GetGameObject()->AddComponent<rt::ui::UIButtonScale>();
  rt::GameObject* icon = Child(widget->GetGameObject(), "icon", {5, 5, 0});
  auto* offset = widget->GetGameObject()->AddComponent<rt::ui::UIButtonOffset>();
  // The offset moves the icon while the scale acts on the button's own object, so the two effects
  // can be checked apart.
  offset->tweenTarget = icon->GetTransform();
  h.Step();
  Down(0, 0);
  Settle();
  EXPECT_NEAR(widget->GetTransform()->LocalScale().x, 1.05f, 1e-4f);
  // The press shifts the icon from (5, 5) by 2 and -2, to (7, 3).
  EXPECT_NEAR(icon->GetTransform()->LocalPosition().x, 7, 1e-4f);
  EXPECT_NEAR(icon->GetTransform()->LocalPosition().y, 3, 1e-4f);
  Up();
  h.Step(3);  // on the way back
  scale->SetEnabled(false);
  offset->SetEnabled(false);
  // Exact equality straight after switching off, with no frame in between: the reset is not
  // tweened.
  EXPECT_EQ(widget->GetTransform()->LocalScale().x, 1);
  EXPECT_EQ(icon->GetTransform()->LocalPosition().x, 5);
  // No leftover tween may pull the scale away from 1 again.
  h.Step(30);
  EXPECT_EQ(widget->GetTransform()->LocalScale().x, 1);
}

// Notes the messages sent to its object, together with the name of the object they came from.
class Receiver : public rt::Cloneable<Receiver> {
 public:
  std::vector<std::string> got;
  bool OnMessage(std::string_view name, const std::any& arg) override {
    // The object can get other messages too; only names starting with Do, as the rows of the test
    // use, are kept.
    if (name.starts_with("Do")) {
      // The pointer form of any_cast gives null on another type and does not throw, so an
      // unexpected argument is logged as a question mark.
      rt::GameObject* const* from = std::any_cast<rt::GameObject*>(&arg);
      got.push_back(std::string(name) + ":" + (from && *from ? (*from)->Name() : "?"));
    }
    return true;
  }
};

TEST_F(ButtonTest, AButtonMessageSendsItsFunctionOnItsTrigger) {
  rt::GameObject* target = Child(rootObject, "target");
  auto* receiver = target->AddComponent<Receiver>();
  struct Row {
    rt::ui::UIButtonMessage::Trigger trigger;
    const char* function;
  };
  for (Row r : {Row{rt::ui::UIButtonMessage::Trigger::OnClick, "DoClick"},
                Row{rt::ui::UIButtonMessage::Trigger::OnPress, "DoPress"},
                Row{rt::ui::UIButtonMessage::Trigger::OnRelease, "DoRelease"}}) {
    // Three message components share one object, and each may answer only to its own trigger.
    auto* m = widget->GetGameObject()->AddComponent<rt::ui::UIButtonMessage>();
    m->target = target;
    m->trigger = r.trigger;
    m->functionName = r.function;
  }
  h.Step();
  Down(0, 0);
  EXPECT_THAT(receiver->got, ElementsAre("DoPress:button"));
  Up();
  // The release is sent before the click.
  EXPECT_THAT(receiver->got, ElementsAre("DoPress:button", "DoRelease:button", "DoClick:button"));
}

TEST_F(ButtonTest, TheBackKeyClicksTheBoundButtonOnce) {
  widget->GetGameObject()->AddComponent<rt::ui::UIKeyBinding>();  // Escape, press and click
  h.Step();
  rt::InputDevice::Back();
  h.Step();
  // The key takes two frames: the first shows the button pressed, the second clicks and releases
  // it.
  EXPECT_EQ(button->state(), State::Pressed);
  EXPECT_EQ(clicks, 0);
  h.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->state(), State::Normal);
  // Further frames must not repeat the click.
  h.Step(5);
  EXPECT_EQ(clicks, 1);
  // Another key does nothing; a switched-off button ignores its key.
  rt::InputDevice::KeyTap(rt::KeyCode::Return);
  h.Step(2);
  button->SetIsEnabled(false);
  rt::InputDevice::Back();
  h.Step(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TemplatesMakeTheButtonsByName) {
  for (const char* name : {"UIButton", "UIButtonColor", "UIButtonScale", "UIButtonOffset", "UIButtonMessage",
                           "UIKeyBinding"}) {
    const rt::ComponentType* type = rt::FindComponentType(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_NE(type->create(), nullptr) << name;
  }
  // Looks the member up by name through the type information; it must give the same value as the
  // field.
  auto hover = rt::GetMemberAs<rt::Color>(rt::ConstRef(button, &UIButton::StaticTypeInfo()), "hover");
  EXPECT_TRUE(hover && Near(*hover, button->hover));
}

TEST_F(ButtonTest, ATemplateMakesAButtonThatColoursItsTargetWhenPressed) {
  // The durations of 0 apply colour and scale without a tween, so one frame after each input is
  // enough. The tweenTarget names the child Bg, which appears only later in the text.
  const char* text = R"({"name": "Ok", "position": [300, 0, 0], "components": [
      {"type": "UIWidget", "fields": {"width": 120, "height": 60}},
      {"type": "UIButton", "fields": {"tweenTarget": {"ref": "Bg"}, "pressed": "#FF0000FF", "duration": 0}},
      {"type": "UIButtonScale", "fields": {"pressed": [2, 2, 2], "duration": 0}}],
    "children": [{"name": "Bg", "components": [{"type": "UISprite", "fields": {"depth": 1}}]}]})";
  std::string error;
  auto t = rt::TemplateData::Compile("Ok.json", text, nullptr, &error);
  ASSERT_TRUE(t) << error;
  rt::GameObject* ok = t->Instantiate(panel->GetGameObject());
  ASSERT_NE(ok, nullptr);
  // The template lists no collider, so one is added for the press to hit.
  rt::ui::UIWidget::AddWidgetCollider(ok->GetComponent<rt::ui::UIWidget>());
  auto* bg = ok->FindChild("Bg")->GetComponent<rt::ui::UIWidget>();
  h.Step();
  Down(300, 0);
  h.Step();
  // The colour goes to the child named in the template, and #FF0000FF reads as full red.
  EXPECT_TRUE(Near(bg->color(), {1, 0, 0, 1}));
  EXPECT_EQ(ok->GetTransform()->LocalScale().x, 2);
  Up();
  h.Step();
  EXPECT_TRUE(Near(bg->color(), kWhite));
  EXPECT_EQ(ok->GetTransform()->LocalScale().x, 1);
}

}  // namespace
}  // namespace ui_test
