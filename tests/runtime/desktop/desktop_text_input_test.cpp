#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/desktop/desktop_input.h"
#include "runtime/sdk/touch_keyboard.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/widgets/ui_label.h"

namespace {

using rt::desktop::DesktopEvent;
using rt::desktop::DesktopInput;
using rt::sdk::TouchKeyboard;
using Type = DesktopEvent::Type;

// A text box in the middle of a 1280 x 720 window, clicked, typed into and edited through the
// window's events alone.
class DesktopTextInputTest : public ui_test::ControlTest {
 protected:
  DesktopTextInputTest() {
    TouchKeyboard::Reset();
    ui_test::QuadWidget* box = Hit("input", 0, 0, 300, 60);
    label = Child(box->GetGameObject(), "text")->AddComponent<rt::ui::UILabel>();
    label->SetMaxLineCount(1);
    input = box->GetGameObject()->AddComponent<rt::ui::UIInput>();
    input->label = label;
    input->onSubmit.emplace_back([this] { ++submits; });
    DesktopEvent size = DesktopEvent::Of(Type::Resized);
    size.width = size.drawableWidth = 1280;
    size.height = size.drawableHeight = 720;
    window.Feed(size);
    h.Step();
  }
  ~DesktopTextInputTest() override { TouchKeyboard::Reset(); }

  void Click(float x, float y) {
    window.Feed(DesktopEvent::Mouse(Type::MouseMove, x, y));
    window.Feed(DesktopEvent::Mouse(Type::MouseDown, x, y));
    h.Step();
    window.Feed(DesktopEvent::Mouse(Type::MouseUp, x, y));
    h.Step(2);
  }
  void Text(std::string utf8) {
    DesktopEvent e = DesktopEvent::Of(Type::Text);
    e.text = std::move(utf8);
    window.Feed(e);
    h.Step();
  }
  void Key(rt::KeyCode key) {
    window.Feed(DesktopEvent::Key(Type::KeyDown, key));
    h.Step();
    window.Feed(DesktopEvent::Key(Type::KeyUp, key));
    h.Step();
  }

  DesktopInput window{1280, 720};
  rt::ui::UILabel* label = nullptr;
  rt::ui::UIInput* input = nullptr;
  int submits = 0;
};

TEST_F(DesktopTextInputTest, AClickSelectsTheInputAndTypedTextAndKeysEditIt) {
  EXPECT_FALSE(DesktopInput::WantsText());
  Click(640, 360);  // the box's middle
  ASSERT_TRUE(input->isSelected());
  EXPECT_TRUE(DesktopInput::WantsText());  // the window turns its text entry on

  Text("h\xC3\xA9");                       // composed: one event, whole
  Text("\xE6\x97\xA5\xF0\x9F\x98\x80");    // a CJK character and one outside the BMP
  EXPECT_EQ(input->value(), "h\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80");

  Key(rt::KeyCode::Backspace);  // the pair goes as one character
  EXPECT_EQ(input->value(), "h\xC3\xA9\xE6\x97\xA5");
  Key(rt::KeyCode::Return);
  EXPECT_EQ(submits, 1);
  EXPECT_FALSE(input->isSelected());
  EXPECT_FALSE(DesktopInput::WantsText());  // the keyboard closed, the window's text entry with it

  Text("ignored");  // nothing selected: typing goes nowhere
  EXPECT_EQ(input->value(), "h\xC3\xA9\xE6\x97\xA5");
}

TEST_F(DesktopTextInputTest, EscapeClosesTheKeyboardAndKeepsTheText) {
  Click(640, 360);
  Text("abc");
  window.Feed(DesktopEvent::Key(Type::KeyDown, rt::KeyCode::Escape));
  h.Step(2);
  EXPECT_FALSE(input->isSelected());
  EXPECT_EQ(input->value(), "abc");
  EXPECT_EQ(submits, 0);
}

TEST_F(DesktopTextInputTest, AClickBesideTheBoxSelectsNothing) {
  Click(100, 100);
  EXPECT_FALSE(input->isSelected());
  EXPECT_FALSE(DesktopInput::WantsText());
}

}  // namespace
