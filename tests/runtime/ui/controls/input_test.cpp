/*
 * Drives a UIInput through the simulated TouchKeyboard and key taps, and checks the value, caret,
 * label and callbacks that result. A tap on the box selects the input and opens the keyboard; text
 * typed there reaches the input on the next frame, passes the limit and validation, and is then
 * shown on the label and written back to the keyboard. The keyboard's state is static and outlives
 * a test, so the fixture resets it on both sides. Positions and limits count UTF-16 units, while
 * value() is UTF-8.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/base/utf16.h"
#include "runtime/sdk/touch_keyboard.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_key_binding.h"
#include "runtime/ui/widgets/ui_label.h"

namespace ui_test {
namespace {

using rt::sdk::TouchKeyboard;
using rt::ui::UIInput;

// Gives each test a fresh input with a label under it, and records the value at every change and
// the number of submits.
class InputTest : public ControlTest {
 protected:
  InputTest() {
    TouchKeyboard::Reset();
    QuadWidget* box = Hit("input", 0, 0, 300, 60);
    rt::GameObject* text = Child(box->GetGameObject(), "text");
    label = text->AddComponent<rt::ui::UILabel>();
    // Set before the first frame, because the input takes its default text from what the label
    // holds then.
    label->SetText("Your name");
    label->SetMaxLineCount(1);
    input = box->GetGameObject()->AddComponent<UIInput>();
    input->label = label;
    // Reads the value from inside the callback, so the list also proves that the new text is
    // already stored when the change is told.
    input->onChange.emplace_back([this] { changes.push_back(input->value()); });
    input->onSubmit.emplace_back([this] { ++submits; });
    h.Step();
  }
  // The keyboard is shared by the whole process, so an open one would carry over into the next
  // test.
  ~InputTest() override { TouchKeyboard::Reset(); }
  void Select() { Tap(0, 0); }
  void Key(rt::KeyCode k) {
    rt::InputDevice::KeyTap(k);
    h.Step(2);
  }

  rt::ui::UILabel* label;
  UIInput* input;
  std::vector<std::string> changes;
  int submits = 0;
};

TEST_F(InputTest, ATapOpensTheKeyboardAndTypedTextBecomesTheValue) {
  // These settings are put in before the tap because the keyboard request is filled from them when
  // the input is selected.
  input->inputType = UIInput::InputType::Password;
  input->keyboardType = UIInput::KeyboardType::EmailAddress;
  input->characterLimit = 12;
  EXPECT_EQ(label->text(), "Your name");  // the default text, taken from the label
  Select();
  ASSERT_TRUE(input->isSelected());
  ASSERT_EQ(TouchKeyboard::requests().size(), 1u);
  const rt::sdk::KeyboardRequest& r = TouchKeyboard::requests()[0];
  EXPECT_EQ(r.type, rt::sdk::TouchKeyboardType::EmailAddress);
  EXPECT_TRUE(r.secure);
  EXPECT_FALSE(r.multiline);
  EXPECT_EQ(r.characterLimit, 12);
  EXPECT_EQ(r.placeholder, u"Your name");
  TouchKeyboard::Type(u"h\u00e9");
  // A frame between the two pieces of typing gives each its own change callback.
  h.Step();
  TouchKeyboard::Type(u"\U0001F600");
  h.Step();
  EXPECT_EQ(input->value(), "h\u00e9\U0001F600");
  // The text is four UTF-16 units long, but the emoji's pair counts as one character, hence three
  // stars.
  EXPECT_EQ(label->text(), "***");  // one star a character
  EXPECT_THAT(changes, testing::ElementsAre("h\u00e9", "h\u00e9\U0001F600"));
}

TEST_F(InputTest, TheLimitCountsUtf16UnitsAndIllFormedTextNeverReachesTheValue) {
  struct Row {
    int limit;
    std::u16string typed;
    std::string value;
  };
  // A limit of 0 means no limit. Halves of a pair that stand alone are dropped, while a
  // well-formed pair right after a lone half is kept.
  const std::vector<Row> rows = {
      {5, u"abcdefg", "abcde"},
      {5, u"abcd\U0001F600", "abcd"},  // the pair would need units 5 and 6
      {6, u"abcd\U0001F600", "abcd\U0001F600"},
      {0, std::u16string(u"a") + char16_t(0xD800) + u"b", "ab"},  // lone high half
      {0, std::u16string(u"a") + char16_t(0xDC00), "a"},           // lone low half
      {0, std::u16string(1, char16_t(0xDBFF)) + u"\U0001F600", "\U0001F600"},
      {0, std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, ""},  // halves the wrong way round
  };
  for (const Row& r : rows) {
    input->characterLimit = r.limit;
    // Each row starts from an empty value, so what is left at the end comes from its own typing.
    input->SetValue("");
    Select();
    TouchKeyboard::ReplaceText(r.typed);
    h.Step();
    EXPECT_EQ(input->value(), r.value) << r.limit << " " << rt::ToUtf8(r.typed);
    EXPECT_TRUE(rt::IsValidUtf8(input->value()));
    // The keyboard shows what the input kept.
    EXPECT_EQ(TouchKeyboard::text(), input->value16());
    // Closes the keyboard and deselects, so the next row's tap opens it afresh.
    TouchKeyboard::PressDone();
    h.Step();
  }
  // Text the app sets obeys the same rules.
  input->characterLimit = 4;
  // The three bytes become three U+FFFD, which leaves room for one more unit under the limit of 4:
  // x stays, y and z are cut.
  input->SetValue("\xED\xA0\x80xyz");  // an encoded surrogate is ill-formed: a U+FFFD a byte
  EXPECT_EQ(input->value(), "\uFFFD\uFFFD\uFFFDx");
}

TEST_F(InputTest, TheValidatorDecidesEveryCharacterAndCannotLetASurrogateIn) {
  // As the client's: no digits, capitals made small, and the low half of any pair refused.
  input->onValidate = [](const std::u16string&, int, char16_t c) -> char16_t {
    // Returning 0 drops the character.
    if (c >= u'0' && c <= u'9') return 0;
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
    // Tries to put half of a pair into the text, which the input has to refuse.
    if (c == u'x') return 0xD800;
    if (rt::IsLowSurrogate(c)) return 0;
    return c;
  };
  Select();
  // Traced: A becomes a, b stays, 1 is dropped, x turns into a lone half and is dropped, the emoji
  // goes as a whole because its low half is refused, and c stays.
  TouchKeyboard::Type(u"Ab1x\U0001F600c");
  h.Step();
  EXPECT_EQ(input->value(), "abc");

  struct Row {
    UIInput::Validation v;
    std::u16string typed;
    std::string value;
  };
  // Integer takes a minus at the front only, and Float takes one point. Username makes letters
  // small. Name drops the second space in a row and makes the letter after a space or an
  // apostrophe a capital.
  const std::vector<Row> rows = {
      {UIInput::Validation::Integer, u"-12-3a4", "-1234"},
      {UIInput::Validation::Float, u"1.2.3", "1.23"},
      {UIInput::Validation::Alphanumeric, u"a b_c9", "abc9"},
      {UIInput::Validation::Username, u"Bob_42", "bob42"},
      {UIInput::Validation::Name, u"anna  o'neil", "Anna O'Neil"},
  };
  // Taken off so that the built-in rules decide. The input stays selected from the tap above, so
  // the rows just replace the keyboard's text.
  input->onValidate = nullptr;
  for (const Row& r : rows) {
    input->validation = r.v;
    TouchKeyboard::ReplaceText(r.typed);
    h.Step();
    EXPECT_EQ(input->value(), r.value) << rt::ToUtf8(r.typed);
  }
}

TEST_F(InputTest, DoneAndReturnEachSubmitOnceAndDeselect) {
  Select();
  TouchKeyboard::Type(u"abc");
  // Done comes in the same frame as the typing, and the text must still arrive before the input is
  // deselected.
  TouchKeyboard::PressDone();
  h.Step();
  EXPECT_EQ(submits, 1);
  EXPECT_FALSE(input->isSelected());
  EXPECT_EQ(TouchKeyboard::status(), TouchKeyboard::Status::Hidden);
  EXPECT_EQ(TouchKeyboard::hideCount(), 1);
  // Further frames must not submit again for the same Done.
  h.Step(5);
  EXPECT_EQ(submits, 1);

  Select();
  Key(rt::KeyCode::Return);
  EXPECT_EQ(submits, 2);
  EXPECT_FALSE(input->isSelected());
  Key(rt::KeyCode::Return);  // not selected any more
  EXPECT_EQ(submits, 2);
  EXPECT_EQ(input->value(), "abc");

  // Cancel deselects without a submit, keeping the text.
  Select();
  TouchKeyboard::Cancel();
  h.Step();
  EXPECT_FALSE(input->isSelected());
  EXPECT_EQ(submits, 2);
}

TEST_F(InputTest, KeysEditAtTheCaretAndTreatAPairAsOneCharacter) {
  input->SetValue("ab\U0001F600c");
  // SetValue reports a change too; clearing leaves the list to the key presses.
  changes.clear();
  Select();
  EXPECT_EQ(input->selectionStart(), 0);  // the whole text is selected on focus
  EXPECT_EQ(input->selectionEnd(), 5);
  struct Row {
    rt::KeyCode key;
    std::string value;
    int caret;
  };
  // Each row goes on from the one before. Right collapses the selection to its end, 5, and Left
  // steps over c to 4. Backspace removes both units of the pair and lands on 2, Left goes to 1,
  // and Delete takes the b after the caret.
  const std::vector<Row> rows = {
      {rt::KeyCode::RightArrow, "ab\U0001F600c", 5},
      {rt::KeyCode::LeftArrow, "ab\U0001F600c", 4},
      {rt::KeyCode::Backspace, "abc", 2},
      {rt::KeyCode::LeftArrow, "abc", 1},
      {rt::KeyCode::Delete, "ac", 1},
  };
  for (const Row& r : rows) {
    Key(r.key);
    EXPECT_EQ(input->value(), r.value);
    EXPECT_EQ(input->cursorPosition(), r.caret);
  }
  // Moving the caret reports no change, so five keys give two entries.
  EXPECT_THAT(changes, testing::ElementsAre("abc", "ac"));
  input->SetSelection(0, 3);  // the caret never rests inside a pair
  EXPECT_EQ(input->selectionEnd(), 2);
}

// The keyboard types where the input's caret is: a focus that selects the whole text lets the
// first letters replace it, even a text already at the limit, and arrows move where typing goes.
TEST_F(InputTest, TypingReplacesTheSelectionAndGoesInAtTheCaretWithinTheLimit) {
  struct Row {
    const char* name;
    std::string value;
    int limit;
    bool selectAll;
    std::vector<rt::KeyCode> keys;
    std::u16string typed;
    bool backspace;  // the keyboard's own delete after the typing
    std::string result;
    int caret;
  };
  using K = rt::KeyCode;
  // In the third row the whole text is selected: Left collapses to 0, Right moves to 1, and X goes
  // in there, leaving the caret at 2. The first text is exactly 20 units long, so typing fits only
  // because it replaces the selection.
  const std::vector<Row> rows = {
      {"a full text selected on focus", "Enter an item's name", 20, true, {}, u"ab", false, "ab", 2},
      {"typed after a focus that keeps the text", "abc", 0, false, {}, u"d", false, "abcd", 4},
      {"at a caret moved by the arrows", "abcd", 0, true, {K::LeftArrow, K::RightArrow}, u"X", false, "aXbcd", 2},
      {"only what fits the limit", "abcd", 5, false, {}, u"xyz", false, "abcdx", 5},
      {"a pair that does not fit stays out", "abcd", 5, false, {}, u"\U0001F600", false, "abcd", 4},
      {"the keyboard's delete takes the selection", "abc", 0, true, {}, u"", true, "", 0},
      {"and then the character before the caret", "ab\U0001F600", 0, false, {}, u"", true, "ab", 2},
  };
  for (const Row& r : rows) {
    // Selecting all happens on gaining focus, so the input has to lose it before the tap for the
    // row's setting to count.
    input->RemoveFocus();
    input->characterLimit = r.limit;
    input->selectAllTextOnFocus = r.selectAll;
    input->SetValue(r.value);
    Select();
    ASSERT_TRUE(input->isSelected()) << r.name;
    for (rt::KeyCode k : r.keys) Key(k);
    if (!r.typed.empty()) TouchKeyboard::Type(r.typed);
    if (r.backspace) TouchKeyboard::Backspace();
    h.Step();
    EXPECT_EQ(input->value(), r.result) << r.name;
    EXPECT_EQ(input->cursorPosition(), r.caret) << r.name;
    // The keyboard must end up with the text the input kept, or the next typing would start from a
    // different one.
    EXPECT_EQ(TouchKeyboard::text(), input->value16()) << r.name;
  }
}

TEST_F(InputTest, TheLabelShowsTheDefaultTextWhenEmptyAndTypedMarkupAsText) {
  // With markup on, the label would read [ff0000] as a colour. The input writes the opening
  // bracket as [[] so that it shows as typed.
  label->SetSupportEncoding(true);
  input->SetValue("[ff0000]red");
  EXPECT_EQ(label->text(), "[[]ff0000]red");
  input->SetValue("");
  EXPECT_EQ(label->text(), "Your name");
  Select();
  EXPECT_EQ(label->text(), "");  // selected: no placeholder on the label
}

// A window that opens with its input selected writes a hint on the label: the input's first
// frame keeps it, and typing replaces it.
TEST_F(InputTest, AnInputSelectedBeforeItsFirstFrameKeepsTheHintItsOwnerWrote) {
  QuadWidget* box = Hit("second", 0, 200, 300, 60);
  auto* text = Child(box->GetGameObject(), "text")->AddComponent<rt::ui::UILabel>();
  text->SetText("Say something");
  auto* second = box->GetGameObject()->AddComponent<UIInput>();
  second->label = text;
  // Selected from code before any frame has run for this input, so its first frame comes after the
  // hint is written.
  second->SetSelected(true);
  ASSERT_TRUE(second->isSelected());
  text->SetText("What's new?");
  h.Step();
  EXPECT_EQ(text->text(), "What's new?");
  TouchKeyboard::Type(u"a");
  h.Step();
  EXPECT_EQ(text->text(), "a");
}

TEST_F(InputTest, TheBackKeyBindingWaitsWhileAnInputIsSelected) {
  QuadWidget* w = Hit("close", 0, 200);
  auto* button = w->GetGameObject()->AddComponent<rt::ui::UIButton>();
  int clicks = 0;
  button->onClick.emplace_back([&] { ++clicks; });
  // No key is set here: the binding's default answers the back key.
  w->GetGameObject()->AddComponent<rt::ui::UIKeyBinding>();
  h.Step();
  Select();
  rt::InputDevice::Back();
  h.Step(2);
  EXPECT_EQ(clicks, 0);
  // Once nothing is selected, the same key press clicks the button.
  input->RemoveFocus();
  rt::InputDevice::Back();
  h.Step(2);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
