// Event lists in templates: a handler name must be answered on the object its target names.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/events/ui_event_names.h"
#include "../ui_fixture.h"

namespace ui_test {

// The list is written once and expanded twice, into the constants of OkHandlerMessages and into
// the registration, so a name added here reaches both. "OnAside" must stay out of it: both
// AnsweredButNotDeclared cases rest on that.
#define OK_HANDLER_MESSAGES(X) X(OnOk)
RT_MESSAGE_NAMES(OkHandlerMessages, OK_HANDLER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(OK_HANDLER_MESSAGES)

// A window-like handler: answers the declared "OnOk" through its message table, and "OnAside",
// which no code declares (a handler registered by a literal).
struct OkHandler : rt::Cloneable<OkHandler> {
  RT_DESCRIBED(OkHandler);
  OkHandler() {
    // The callback counts through this, so the message table and oks have to belong to the same
    // object. The tests read oks from the handler of the instantiated window.
    RegisterMessage(std::string(OkHandlerMessages::OnOk), [this](const std::any&) { ++oks; });
    RegisterMessage("OnAside", [](const std::any&) {});
  }
  int oks = 0;
};
RT_ROOT_RECORD(OkHandler)
RT_COMPONENT(OkHandler)

namespace {

// One compile per row. target is pasted into the JSON as it stands, so it brings its own braces or
// is the bare word null, while method is pasted between quotes.
struct Case {
  const char* name;
  const char* target;  // the target field's JSON
  const char* method;
  // Must point at a string even when nothing is expected, since the test reads its first character
  // to choose a branch.
  const char* error;   // empty: compiles
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TemplateEventCheckTest : public UITest, public ::testing::WithParamInterface<Case> {};

// The root holds the handler; "Panel/Button" holds a button whose click list names the method.
std::string WindowText(const Case& c) {
  // The raw strings open and close the braces around the two inserted values. For
  // NameWithoutTarget the list becomes [{"target": null, "method": "OnOk"}].
  return std::string(R"({"name": "Window", "components": [{"type": "OkHandler"}],
    "children": [{"name": "Panel", "children": [{"name": "Button", "components": [
      {"type": "UIButton", "fields": {"onClick": [{"target": )") +
         c.target + R"(, "method": ")" + c.method + R"("}]}}]}]}]})";
}

TEST_P(TemplateEventCheckTest, HandlerNamesResolveOnTheirTarget) {
  const Case& c = GetParam();
  std::string error;
  // The path only labels the errors here, as the text is passed in directly. The null argument is
  // the resolver for nested templates, and this text nests none.
  auto t = rt::TemplateData::Compile("UI/Window.template", WindowText(c), nullptr, &error);
  if (*c.error == '\0') {
    // An assertion rather than an expectation, because the lines below dereference t.
    ASSERT_TRUE(t) << error;
    // What compiled runs: the click reaches the handler.
    rt::GameObject* w = t->Instantiate(rootObject);
    auto* button = w->FindChild("Panel")->FindChild("Button")->GetComponent<rt::ui::UIButton>();
    rt::ui::EventDelegate::Execute(button->onClick);
    EXPECT_EQ(w->GetComponent<OkHandler>()->oks, 1);
  } else {
    // The parts of the message are matched one by one: file, object path, field with list index,
    // and reason. The wording between them may change without breaking the test.
    EXPECT_FALSE(t);
    EXPECT_THAT(error, testing::HasSubstr("UI/Window.template"));
    EXPECT_THAT(error, testing::HasSubstr("\"Panel/Button\""));
    EXPECT_THAT(error, testing::HasSubstr("UIButton.onClick[0]"));
    EXPECT_THAT(error, testing::HasSubstr(c.error));
  }
}

// An empty ref reaches the root, where OkHandler sits; "Panel" exists but has no component to
// answer. OnAside is answered by the root and still refused, so being answered and being declared
// are separate conditions.
INSTANTIATE_TEST_SUITE_P(
    Methods, TemplateEventCheckTest,
    ::testing::Values(Case{"AnsweredByTheTarget", R"({"ref": ""})", "OnOk", ""},
                      Case{"UnknownName", R"({"ref": ""})", "OnOkk", "no component of the target answers method \"OnOkk\""},
                      Case{"AnsweredOnlyElsewhere", R"({"ref": "Panel"})", "OnOk",
                           "no component of the target answers method \"OnOk\""},
                      Case{"NameWithoutTarget", "null", "OnOk", "method \"OnOk\" has no target"},
                      Case{"AnsweredButNotDeclared", R"({"ref": ""})", "OnAside",
                           "method \"OnAside\" is not a declared message name"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A nested template's objects are checked where the outer template points into them.
TEST_F(UITest, ANestedRootsHandlerAnswersAnOuterButton) {
  std::string error;
  auto inner = rt::TemplateData::Compile("Inner", R"({"name": "Inner", "components": [{"type": "OkHandler"}]})",
                                         nullptr, &error);
  ASSERT_TRUE(inner) << error;
  // Returns the same inner template for whatever name is asked. It holds inner by reference, so
  // inner has to outlive the compile below.
  rt::TemplateResolver nested = [&](std::string_view, std::string*) { return inner; };
  const char* outer = R"({"name": "Outer", "children": [{"template": "Inner", "name": "Handler"},
      {"name": "Button", "components": [{"type": "UIButton", "fields": {"onClick": [
        {"target": {"ref": "Handler"}, "method": "OnOk"}, {"target": {"ref": "Handler"}, "method": "OnNo"}]}}]}]})";
  // Entry 0 is answered by the nested root, known in the outer template as "Handler", so the error
  // is expected at index 1.
  EXPECT_FALSE(rt::TemplateData::Compile("Outer", outer, nested, &error));
  EXPECT_THAT(error, testing::HasSubstr("UIButton.onClick[1]: no component of the target answers method \"OnNo\""));
}

// A button's message names the message it sends by name: only declared names compile.
struct MessageCase {
  const char* name;
  const char* functionName;
  const char* error;  // empty: compiles
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class TemplateMessageNameTest : public UITest, public ::testing::WithParamInterface<MessageCase> {};

// Unlike a click list, functionName is not checked against its target: OnPress compiles although
// OkHandler does not answer it.
TEST_P(TemplateMessageNameTest, ButtonMessagesNameDeclaredMessages) {
  const MessageCase& c = GetParam();
  const std::string text = std::string(R"({"name": "Window", "components": [{"type": "OkHandler"}],
    "children": [{"name": "Panel", "children": [{"name": "Button", "components": [
      {"type": "UIButtonMessage", "fields": {"target": {"ref": ""}, "functionName": ")") +
                           c.functionName + R"("}}]}]}]})";
  std::string error;
  auto t = rt::TemplateData::Compile("UI/Window.template", text, nullptr, &error);
  if (*c.error == '\0') {
    ASSERT_TRUE(t) << error;
    // What compiled sends: a click on the button reaches the handler by the declared name.
    rt::GameObject* w = t->Instantiate(rootObject);
    rt::GameObject* button = w->FindChild("Panel")->FindChild("Button");
    button->SendMessage(rt::ui::UIEvent::OnClick);
    // Two rows get here. OnOk counts one click, while OnPress is sent to a handler that has no
    // entry for it and leaves the count at 0.
    EXPECT_EQ(w->GetComponent<OkHandler>()->oks, std::string(c.functionName) == "OnOk" ? 1 : 0);
  } else {
    EXPECT_FALSE(t);
    EXPECT_THAT(error, testing::HasSubstr("UI/Window.template"));
    EXPECT_THAT(error, testing::HasSubstr("\"Panel/Button\""));
    EXPECT_THAT(error, testing::HasSubstr(std::string("UIButtonMessage.functionName: ") + c.error));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, TemplateMessageNameTest,
    ::testing::Values(MessageCase{"Declared", "OnOk", ""},
                      MessageCase{"AToolkitEvent", "OnPress", ""},
                      MessageCase{"Misspelt", "OnOkk", "message \"OnOkk\" is not a declared message name"},
                      MessageCase{"AnsweredButNotDeclared", "OnAside",
                                  "message \"OnAside\" is not a declared message name"}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
