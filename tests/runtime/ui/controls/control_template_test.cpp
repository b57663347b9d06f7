/*
 * Compiles JSON window templates, instantiates them under the fixture's panel and checks that enum
 * fields and event handler lists arrive in the components as written. Handlers are tested by
 * really tapping the built controls and letting a tween run out, with a counting component that
 * logs each message it receives. Templates that must be refused are compiled only, and the error
 * text is searched for the name or path at fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_button_message.h"
#include "runtime/ui/controls/ui_drag_drop_item.h"
#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_key_binding.h"
#include "runtime/ui/controls/ui_play_tween.h"
#include "runtime/ui/controls/ui_popup_list.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/controls/ui_table.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/tweens/tweens.h"

namespace ui_test {
namespace {

using rt::TemplateData;

// One list feeds both the name constants and the registration, so the two cannot differ.
// HandlesOwn compares against the constants by hand, so a new message has to be added there too.
#define COUNTING_WINDOW_MESSAGES(X) X(OnOk) X(OnToggled) X(OnShown)
RT_MESSAGE_NAMES(CountingWindowMessages, COUNTING_WINDOW_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(COUNTING_WINDOW_MESSAGES)

// Counts the messages of a window's handlers (its methods, reached by name).
class CountingWindow : public rt::Cloneable<CountingWindow> {
 public:
  RT_DESCRIBED(CountingWindow);
  // Own messages are logged as "object.message" and reported as handled, with the argument
  // ignored. Other names go on to the base class.
  bool OnMessage(std::string_view name, const std::any& arg) override {
    if (!HandlesOwn(name)) return rt::Component::OnMessage(name, arg);
    calls.push_back(GetGameObject()->Name() + "." + std::string(name));
    return true;
  }
  // Shares its test with OnMessage, so what the component claims to answer and what it does answer
  // stay the same.
  bool HandlesMessage(std::string_view name) const override {
    return HandlesOwn(name) || rt::Component::HandlesMessage(name);
  }
  static bool HandlesOwn(std::string_view name) {
    namespace M = CountingWindowMessages;
    return name == M::OnOk || name == M::OnToggled || name == M::OnShown;
  }
  // Shared by all windows in a test, so the entries keep their order across objects and need the
  // object's name to tell them apart. Being static, it also survives from test to test, which is
  // why the fixture clears it.
  static std::vector<std::string> calls;
};
std::vector<std::string> CountingWindow::calls;
RT_ROOT_RECORD(CountingWindow)
RT_COMPONENT(CountingWindow)

// A drawn quad that templates can add.
class QuadForTemplates : public rt::Cloneable<QuadForTemplates, QuadWidget> {
 public:
  RT_DESCRIBED(QuadForTemplates);
};
// The parent record is UIWidget's, although the C++ base is QuadWidget. The record adds no fields
// of its own; "width" and "height" in the templates below come from the parent.
RT_RECORD(QuadForTemplates, rt::ui::UIWidget)
RT_COMPONENT(QuadForTemplates)

class ControlTemplateTest : public ControlTest {
 protected:
  ControlTemplateTest() { CountingWindow::calls.clear(); }
  // Compiles the text and instantiates it under the panel. A failed compile is recorded with its
  // error and gives null, so callers assert on the result before using it.
  rt::GameObject* Make(const char* text) {
    std::string error;
    auto t = TemplateData::Compile("Window.json", text, nullptr, &error);
    EXPECT_TRUE(t) << error;
    return t ? t->Instantiate(panel->GetGameObject()) : nullptr;
  }
  // For templates that must not compile: a successful compile fails the test, and the returned
  // text is what the caller searches.
  std::string CompileError(const char* text) {
    std::string error;
    EXPECT_FALSE(TemplateData::Compile("Bad.json", text, nullptr, &error));
    return error;
  }
};

TEST_F(ControlTemplateTest, NestedEnumsAreSetByName) {
  // A single object carries all nine components, so one compile covers them and each can be
  // fetched by its type.
  rt::GameObject* w = Make(R"({"name": "W", "components": [
      {"type": "UIGrid", "fields": {"arrangement": "Vertical", "sorting": "Alphabetic"}},
      {"type": "UITable", "fields": {"direction": "Up"}},
      {"type": "UIInput", "fields": {"inputType": "Password", "validation": "Integer", "onReturnKey": "NewLine"}},
      {"type": "UIProgressBar", "fields": {"fillDirection": "TopToBottom"}},
      {"type": "UIPopupList", "fields": {"openOn": "Manual"}},
      {"type": "UIPlayTween", "fields": {"trigger": "OnPressTrue", "playDirection": "Reverse",
                                        "ifDisabledOnPlay": "EnableThenPlay",
                                        "disableWhenFinished": "DisableAfterReverse"}},
      {"type": "UIDragDropItem", "fields": {"restriction": "Vertical"}},
      {"type": "UIButtonMessage", "fields": {"trigger": "OnDoubleClick"}},
      {"type": "UIKeyBinding", "fields": {"action": "Select"}}]})");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetComponent<rt::ui::UIGrid>()->arrangement, rt::ui::UIGrid::Arrangement::Vertical);
  // `sorting` and its enum are declared in the base UILayoutGroup, so this also covers a field
  // that the grid inherits.
  EXPECT_EQ(w->GetComponent<rt::ui::UIGrid>()->sorting, rt::ui::UILayoutGroup::Sorting::Alphabetic);
  EXPECT_EQ(w->GetComponent<rt::ui::UITable>()->direction, rt::ui::UITable::Direction::Up);
  auto* in = w->GetComponent<rt::ui::UIInput>();
  EXPECT_EQ(in->inputType, rt::ui::UIInput::InputType::Password);
  EXPECT_EQ(in->validation, rt::ui::UIInput::Validation::Integer);
  EXPECT_EQ(in->onReturnKey, rt::ui::UIInput::OnReturnKey::NewLine);
  EXPECT_EQ(w->GetComponent<rt::ui::UIProgressBar>()->fillDirection,
            rt::ui::UIProgressBar::FillDirection::TopToBottom);
  EXPECT_EQ(w->GetComponent<rt::ui::UIPopupList>()->openOn, rt::ui::UIPopupList::OpenOn::Manual);
  auto* play = w->GetComponent<rt::ui::UIPlayTween>();
  EXPECT_EQ(play->trigger, rt::ui::UIPlayTween::Trigger::OnPressTrue);
  // The enum here belongs to UITweener, not to the component that holds the field.
  EXPECT_EQ(play->playDirection, rt::ui::UITweener::Direction::Reverse);
  EXPECT_EQ(play->ifDisabledOnPlay, rt::ui::UIPlayTween::EnableCondition::EnableThenPlay);
  EXPECT_EQ(play->disableWhenFinished, rt::ui::UIPlayTween::DisableCondition::DisableAfterReverse);
  EXPECT_EQ(w->GetComponent<rt::ui::UIDragDropItem>()->restriction, rt::ui::UIDragDropItem::Restriction::Vertical);
  EXPECT_EQ(w->GetComponent<rt::ui::UIButtonMessage>()->trigger, rt::ui::UIButtonMessage::Trigger::OnDoubleClick);
  EXPECT_EQ(w->GetComponent<rt::ui::UIKeyBinding>()->action, rt::ui::UIKeyBinding::Action::Select);

  // A name the enum does not have is refused, naming it.
  EXPECT_THAT(CompileError(R"({"name": "X", "components": [{"type": "UIGrid", "fields": {"arrangement": "Diagonal"}}]})"),
              testing::HasSubstr("Diagonal"));
}

TEST_F(ControlTemplateTest, EventListsNameTheirHandlersAndReplaceTheDefaults) {
  // An empty "ref" means the root of the template, here "Shop"; any other ref is a path below that
  // root, so "Sound" is the child of that name.
  rt::GameObject* w = Make(R"({"name": "Shop", "components": [{"type": "CountingWindow"}],
    "children": [
      {"name": "Ok", "position": [0, 0, 0], "components": [
        {"type": "QuadForTemplates", "fields": {"width": 100, "height": 100}},
        {"type": "UIButton", "fields": {"onClick": [{"target": {"ref": ""}, "method": "OnOk"}]}}]},
      {"name": "Sound", "position": [0, -200, 0], "components": [
        {"type": "QuadForTemplates", "fields": {"width": 100, "height": 100}},
        {"type": "CountingWindow"},
        {"type": "UIToggle", "fields": {"onChange": [{"target": {"ref": "Sound"}, "method": "OnToggled"}]}}]},
      {"name": "Fade", "components": [
        {"type": "TweenAlpha", "fields": {"from": 1, "to": 0, "duration": 0.5, "method": "EaseInOut",
                                          "style": "Once",
                                          "onFinished": [{"target": {"ref": ""}, "method": "OnShown"}]}}]}]})");
  ASSERT_NE(w, nullptr);
  // The button's handler is the root's window; the toggle's sits beside it on its own object.
  for (const char* name : {"Ok", "Sound"}) {
    auto* q = w->FindChild(name)->GetComponent<QuadForTemplates>();
    // The quad's source is a pointer into the fixture and cannot be written in JSON, and the
    // template gives no collider, so both are added before the first tap.
    q->source = &src;
    rt::ui::UIWidget::AddWidgetCollider(q);
  }
  auto* button = w->FindChild("Ok")->GetComponent<rt::ui::UIButton>();
  // Exactly one handler: the list in the template takes the place of the default list and is not
  // appended to it.
  ASSERT_EQ(button->onClick.size(), 1u);
  EXPECT_EQ(button->onClick[0].target(), w->GetComponent<CountingWindow>());
  EXPECT_EQ(button->onClick[0].methodName(), "OnOk");
  h.Step();
  CountingWindow::calls.clear();  // the toggle's start state may count as a change
  Tap(0, 0);
  // The entry carries "Shop" and not "Ok", because the window that answers sits on the root while
  // the tap lands on the child.
  EXPECT_EQ(CountingWindow::calls, (std::vector<std::string>{"Shop.OnOk"}));
  CountingWindow::calls.clear();
  Tap(0, -200);
  // Here the window beside the toggle answers; the one on the root, which knows the same message,
  // must stay silent.
  EXPECT_EQ(CountingWindow::calls, (std::vector<std::string>{"Sound.OnToggled"}));
  CountingWindow::calls.clear();

  // The tween set in the template runs: eased from 1 to 0 over half a second, then its handler.
  auto* fade = w->FindChild("Fade")->GetComponent<rt::ui::TweenAlpha>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->method, rt::ui::UITweener::Method::EaseInOut);
  EXPECT_FLOAT_EQ(fade->duration, 0.5f);
  // Sixty frames make one second, twice the tween's length. Only five frames ran before this (one
  // step and two taps of two frames), so the tween cannot have finished before the log was last
  // cleared.
  h.Step(60);
  EXPECT_FLOAT_EQ(fade->tweenFactor(), 1);
  // A single entry shows that the "Once" style finished one time and did not start over in the
  // remaining half second.
  EXPECT_EQ(CountingWindow::calls, (std::vector<std::string>{"Shop.OnShown"}));

  // A handler on an object where nothing answers it ("Ok" has no window) is refused, not left
  // as a button that does nothing.
  EXPECT_THAT(CompileError(R"({"name": "Shop", "components": [{"type": "CountingWindow"}], "children": [
      {"name": "Ok", "components": [{"type": "UIButton", "fields": {"onClick": [
        {"target": {"ref": "Ok"}, "method": "OnOk"}]}}]}]})"),
              testing::HasSubstr("object \"Ok\": UIButton.onClick[0]: no component of the target answers method \"OnOk\""));

  // A handler naming an object that is not in the template is refused with its path.
  EXPECT_THAT(CompileError(R"({"name": "X", "components": [{"type": "UIButton", "fields": {
                  "onClick": [{"target": {"ref": "Nowhere"}, "method": "OnOk"}]}}]})"),
              testing::HasSubstr("Nowhere"));
  // The target must be an object with a "ref"; a plain string is refused, and the error names the
  // field.
  EXPECT_THAT(CompileError(R"({"name": "X", "components": [{"type": "UIButton", "fields": {
                  "onClick": [{"target": "Ok", "method": "OnOk"}]}}]})"),
              testing::HasSubstr("onClick"));
}

}  // namespace
}  // namespace ui_test

