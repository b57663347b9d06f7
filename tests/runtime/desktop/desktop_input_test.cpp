/*
 * Feeds hand-built window events to a DesktopInput and checks what the engine's input,
 * application, screen and touch keyboard then report. Pointer, wheel and key events become
 * readable through rt::Input after an engine step, so those checks follow a Feed and a Step. The
 * engine state involved is static, so the fixture resets it before and after each test. Unless a
 * test resizes, the window is 1600 x 720 around a 1280 x 720 picture: window x 160 is the
 * picture's left edge, and window y, counted from the top, becomes 720 - y.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine_harness.h"
#include "runtime/desktop/desktop_input.h"
#include "runtime/engine/application.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/screen.h"
#include "runtime/sdk/touch_keyboard.h"

namespace {

using rt::desktop::DesktopEvent;
using rt::desktop::DesktopInput;
using Type = DesktopEvent::Type;

// Finger positions pass through 0..1 of the window: equal to within float rounding.
::testing::AssertionResult Near(rt::Vector2 got, rt::Vector2 want) {
  // Each axis must be off by less than 0.001. A NaN makes the comparison false and so counts as a
  // failure.
  if (std::fabs(got.x - want.x) < 1e-3f && std::fabs(got.y - want.y) < 1e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") is not (" << want.x << ", " << want.y << ")";
}

// Keeps each pause callback in order, so a test sees repeated calls as well as the final state.
class PauseProbe : public rt::Component {
 public:
  std::vector<bool> calls;

 protected:
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class DesktopInputTest : public ::testing::Test {
 protected:
  // The members h and input are built before this body runs, so the resets act while the harness
  // already exists.
  DesktopInputTest() {
    // Not Application::Reset: it would cut the engine's pause wiring made with the harness.
    rt::InputDevice::Reset();
    rt::sdk::TouchKeyboard::Reset();
    Resize(1600, 720);  // bars of 160 points left and right
  }
  // This body runs before h is destroyed, so the engine is still there when pause and focus go
  // back to their normal values.
  ~DesktopInputTest() override {
    rt::InputDevice::Reset();
    rt::Application::SetPaused(false);
    rt::Application::SetFocused(true);
    rt::sdk::TouchKeyboard::Reset();
    rt::Screen::Reset();
  }
  // A drawable size of 0 means one pixel to a point: Resize(1600, 720) reports a 1600 x 720
  // drawable, while Resize(1000, 900, 2000, 1800) reports two pixels to a point.
  void Resize(int w, int h, int dw = 0, int dh = 0, float dpi = 0) {
    DesktopEvent e = DesktopEvent::Of(Type::Resized);
    e.width = w;
    e.height = h;
    e.drawableWidth = dw ? dw : w;
    e.drawableHeight = dh ? dh : h;
    e.dpi = dpi;
    input.Feed(e);
  }
  void Feed(const DesktopEvent& e) { input.Feed(e); }
  void Step() { h.Step(); }

  testing_support::EngineHarness h;
  // 1280 x 720 is the shape that is fitted into the size Resize reports; what is left over becomes
  // bars.
  DesktopInput input{1280, 720};
};

TEST_F(DesktopInputTest, TheLeftButtonIsTouchZeroAndMouseButtonZeroAndDragsWhileHeld) {
  // Window (260, 520) is picture (100, 200): 260 - 160 across, and 720 - 520 up from the bottom.
  Feed(DesktopEvent::Mouse(Type::MouseDown, 160 + 100, 720 - 200));
  Step();
  ASSERT_EQ(rt::Input::TouchCount(), 1);
  rt::Touch t = rt::Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.phase, rt::TouchPhase::Began);
  EXPECT_EQ(t.position, rt::Vector2(100, 200));
  EXPECT_TRUE(rt::Input::GetMouseButtonDown(0));

  // Two moves arrive within one frame. The touch ends at the last one, and its delta runs from the
  // previous frame's position: (150 - 100, 170 - 200) = (50, -30).
  Feed(DesktopEvent::Mouse(Type::MouseMove, 160 + 130, 720 - 180));
  Feed(DesktopEvent::Mouse(Type::MouseMove, 160 + 150, 720 - 170));
  Step();
  t = rt::Input::GetTouch(0);
  EXPECT_EQ(t.phase, rt::TouchPhase::Moved);
  EXPECT_EQ(t.position, rt::Vector2(150, 170));
  EXPECT_EQ(t.deltaPosition, rt::Vector2(50, -30));
  EXPECT_TRUE(rt::Input::GetMouseButton(0));

  Feed(DesktopEvent::Mouse(Type::MouseUp, 160 + 150, 720 - 170));
  Step();
  EXPECT_EQ(rt::Input::GetTouch(0).phase, rt::TouchPhase::Ended);
  EXPECT_TRUE(rt::Input::GetMouseButtonUp(0));
  // The ended touch is reported for one frame; the next step removes it.
  Step();
  EXPECT_EQ(rt::Input::TouchCount(), 0);

  // A move with no button held only moves the mouse.
  Feed(DesktopEvent::Mouse(Type::MouseMove, 160 + 10, 720 - 10));
  Step();
  EXPECT_EQ(rt::Input::TouchCount(), 0);
  EXPECT_EQ(rt::Input::MousePosition(), rt::Vector3(10, 10, 0));
}

TEST_F(DesktopInputTest, OtherButtonsAreMouseButtonsAndPressesOnTheBarsAreIgnored) {
  // x 400 lies between the bars, which end at 160 and begin at 1440, so it is the button number
  // alone that keeps this press from becoming a touch.
  Feed(DesktopEvent::Mouse(Type::MouseDown, 400, 300, 1));
  Step();
  EXPECT_TRUE(rt::Input::GetMouseButtonDown(1));
  EXPECT_EQ(rt::Input::TouchCount(), 0);
  Feed(DesktopEvent::Mouse(Type::MouseUp, 400, 300, 1));
  Step();

  Feed(DesktopEvent::Mouse(Type::MouseDown, 50, 300));  // on the left bar
  Step();
  EXPECT_EQ(rt::Input::TouchCount(), 0);
  EXPECT_FALSE(rt::Input::GetMouseButton(0));
  // The release of an ignored press must leave nothing behind either: no touch, and no event still
  // waiting in the device.
  Feed(DesktopEvent::Mouse(Type::MouseUp, 50, 300));
  Step();
  EXPECT_EQ(rt::Input::TouchCount(), 0);
  EXPECT_EQ(rt::InputDevice::PendingEventCount(), 0);
}

TEST_F(DesktopInputTest, TheWheelIsTheScrollAxis) {
  DesktopEvent w = DesktopEvent::Of(Type::Wheel);
  w.wheelY = 2;
  Feed(w);
  Step();
  EXPECT_EQ(rt::Input::MouseScrollDelta(), rt::Vector2(0, 2));
  // The axis is a tenth of the wheel's movement: 2 becomes 0.2.
  EXPECT_FLOAT_EQ(rt::Input::GetAxis("Mouse ScrollWheel"), 0.2f);
}

TEST_F(DesktopInputTest, FingersAreTouchesWithTheirOwnIdsForAPinch) {
  // Fingers are 0..1 of the 1600 x 720 window.
  auto at = [](float x, float y) { return std::pair<float, float>{(160 + x) / 1600, (720 - y) / 720}; };
  auto [ax, ay] = at(400, 300);
  auto [bx, by] = at(800, 400);
  // The window's finger numbers are arbitrary. Touch ids are the lowest free ones in order of
  // pressing, so 9001 becomes 0 and 42 becomes 1.
  Feed(DesktopEvent::Finger(Type::FingerDown, 9001, ax, ay));
  Feed(DesktopEvent::Finger(Type::FingerDown, 42, bx, by));
  Step();
  ASSERT_EQ(rt::Input::TouchCount(), 2);
  EXPECT_EQ(rt::Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(Near(rt::Input::GetTouch(0).position, {400, 300}));
  EXPECT_EQ(rt::Input::GetTouch(1).fingerId, 1);
  EXPECT_TRUE(Near(rt::Input::GetTouch(1).position, {800, 400}));

  // Spreading apart: each finger moves its own touch.
  auto [cx, cy] = at(300, 300);
  auto [dx, dy] = at(900, 400);
  Feed(DesktopEvent::Finger(Type::FingerMove, 9001, cx, cy));
  Feed(DesktopEvent::Finger(Type::FingerMove, 42, dx, dy));
  Step();
  EXPECT_TRUE(Near(rt::Input::GetTouch(0).deltaPosition, {-100, 0}));
  EXPECT_TRUE(Near(rt::Input::GetTouch(1).deltaPosition, {100, 0}));

  // The first finger lifts; a new finger takes the free id 0 while finger 42 keeps 1.
  Feed(DesktopEvent::Finger(Type::FingerUp, 9001, cx, cy));
  // The first step reports the lifted finger as ended, the second drops it and frees id 0.
  Step();
  Step();
  ASSERT_EQ(rt::Input::TouchCount(), 1);
  EXPECT_EQ(rt::Input::GetTouch(0).fingerId, 1);
  Feed(DesktopEvent::Finger(Type::FingerDown, 7, ax, ay));
  Step();
  std::vector<int> ids;
  for (const rt::Touch& t : rt::Input::Touches()) ids.push_back(t.fingerId);
  // Compared without order, because the list's order need not follow the ids once an id has been
  // reused.
  EXPECT_THAT(ids, ::testing::UnorderedElementsAre(0, 1));

  // The held mouse takes the next free id beside the fingers.
  Feed(DesktopEvent::Mouse(Type::MouseDown, 160 + 20, 720 - 20));
  Step();
  ids.clear();
  for (const rt::Touch& t : rt::Input::Touches()) ids.push_back(t.fingerId);
  EXPECT_THAT(ids, ::testing::UnorderedElementsAre(0, 1, 2));
}

TEST_F(DesktopInputTest, KeysReachTheKeyStateAndEscapeIsTheBackKey) {
  Feed(DesktopEvent::Key(Type::KeyDown, rt::KeyCode::Escape));
  Step();
  EXPECT_TRUE(rt::Input::GetKeyDown(rt::KeyCode::Escape));
  Feed(DesktopEvent::Key(Type::KeyDown, rt::KeyCode::Escape, true));  // repeats hold, no new press
  Step();
  EXPECT_FALSE(rt::Input::GetKeyDown(rt::KeyCode::Escape));
  EXPECT_TRUE(rt::Input::GetKey(rt::KeyCode::Escape));
  Feed(DesktopEvent::Key(Type::KeyUp, rt::KeyCode::Escape));
  Step();
  EXPECT_TRUE(rt::Input::GetKeyUp(rt::KeyCode::Escape));

  // Holds as long as the letter key codes run on from lowercase 'a': two after A is 'c'.
  Feed(DesktopEvent::Key(Type::KeyDown, static_cast<rt::KeyCode>(static_cast<int>(rt::KeyCode::A) + 2)));
  Step();
  EXPECT_TRUE(rt::Input::GetKeyDown(static_cast<rt::KeyCode>('c')));
}

TEST_F(DesktopInputTest, TextReachesOnlyAnOpenKeyboardAndEscapeThenCancelsIt) {
  DesktopEvent text = DesktopEvent::Of(Type::Text);
  text.text = "ignored";
  Feed(text);  // no input selected
  // There is no Step before this check, since text goes to the keyboard within Feed itself and
  // does not wait for a frame.
  EXPECT_EQ(rt::sdk::TouchKeyboard::text(), u"");
  EXPECT_FALSE(DesktopInput::WantsText());

  rt::sdk::TouchKeyboard::Open({});
  EXPECT_TRUE(DesktopInput::WantsText());
  text.text = "h\xC3\xA9";  // composed input arrives whole
  Feed(text);
  text.text = "\xE6\x97\xA5\xF0\x9F\x98\x80";
  Feed(text);
  // Events carry UTF-8 and the keyboard holds UTF-16. The last character takes four bytes in the
  // event and a surrogate pair here, so the text is five code units long.
  EXPECT_EQ(rt::sdk::TouchKeyboard::text(), u"h\u00e9\u65e5\U0001F600");

  // While the keyboard is open, Escape is used up by cancelling it and does not reach the key
  // state.
  Feed(DesktopEvent::Key(Type::KeyDown, rt::KeyCode::Escape));
  Step();
  EXPECT_EQ(rt::sdk::TouchKeyboard::status(), rt::sdk::TouchKeyboard::Status::Canceled);
  EXPECT_FALSE(rt::Input::GetKeyDown(rt::KeyCode::Escape));  // not the back key this time
}

TEST_F(DesktopInputTest, FocusLossAndMinimisingPauseAndRestoringResumes) {
  auto* probe = rt::GameObject::Create("probe")->AddComponent<PauseProbe>();
  Step();
  Feed(DesktopEvent::Of(Type::FocusLost));
  Step();
  EXPECT_TRUE(rt::Application::IsPaused());
  EXPECT_FALSE(rt::Application::IsFocused());
  Feed(DesktopEvent::Of(Type::Minimized));
  Step();
  EXPECT_TRUE(rt::Application::IsPaused());
  // Restored but not yet focused: still paused; the focus resumes.
  Feed(DesktopEvent::Of(Type::Restored));
  Step();
  EXPECT_TRUE(rt::Application::IsPaused());
  Feed(DesktopEvent::Of(Type::FocusGained));
  Step();
  EXPECT_FALSE(rt::Application::IsPaused());
  EXPECT_TRUE(rt::Application::IsFocused());
  // Four window events give two callbacks: minimising while already paused, and restoring without
  // focus, do not change the paused state and so raise nothing.
  EXPECT_THAT(probe->calls, ::testing::ElementsAre(true, false));
}

TEST_F(DesktopInputTest, ClosingTheWindowAsksToQuit) {
  EXPECT_FALSE(input.QuitRequested());
  Feed(DesktopEvent::Of(Type::Quit));
  // The request is there as soon as Feed returns, without a step.
  EXPECT_TRUE(input.QuitRequested());
}

TEST_F(DesktopInputTest, TheScreenFollowsTheWindow) {
  // The screen is the picture without its bars, so the fixture's 1600 x 720 window gives 1280 x
  // 720.
  EXPECT_EQ(rt::Screen::Width(), 1280);
  EXPECT_EQ(rt::Screen::Height(), 720);
  // The drawable is 2000 x 1800 pixels. The full width is used, and 2000 * 720 / 1280 gives a
  // height of 1125.
  Resize(1000, 900, 2000, 1800, 192);
  EXPECT_EQ(rt::Screen::Width(), 2000);
  EXPECT_EQ(rt::Screen::Height(), 1125);
  EXPECT_FLOAT_EQ(rt::Screen::Dpi(), 192);
  EXPECT_EQ(rt::Screen::SafeArea(), (rt::ScreenRect{0, 0, 2000, 1125}));
  // Points map through the drawable's density and the bars.
  Feed(DesktopEvent::Mouse(Type::MouseDown, 500, 450));
  Step();
  ASSERT_EQ(rt::Input::TouchCount(), 1);
  // Point (500, 450) is drawable pixel (1000, 900). The top bar is (1800 - 1125) / 2 = 337 whole
  // pixels, which puts the point 563 below the picture's top and 1125 - 563 = 562 above its
  // bottom.
  EXPECT_EQ(rt::Input::GetTouch(0).position, rt::Vector2(1000, 562));
}

}  // namespace
