/*
 * Feeds window events into the engine's input device, application state and screen. Each event is
 * offered first to HandleTyping, which takes text and Escape while the keyboard is visible; the
 * rest goes through the switch in Feed. The left button and the fingers share one table of held
 * touches, so a press adds an entry, moves look it up and the release erases it. Window points
 * become screen positions through the viewport, so a Resized event has to arrive before positions
 * can match a new window size.
 */
#include "runtime/desktop/desktop_input.h"

#include "runtime/base/utf16.h"
#include "runtime/engine/application.h"
#include "runtime/engine/screen.h"
#include "runtime/sdk/touch_keyboard.h"

namespace rt::desktop {

using Type = DesktopEvent::Type;
using rt::sdk::TouchKeyboard;

DesktopInput::DesktopInput(int designWidth, int designHeight) : viewport_(designWidth, designHeight) {}

bool DesktopInput::WantsText() { return TouchKeyboard::visible(); }

int DesktopInput::FreeTouchId() const {
  // Ends at the latest one past the number of held touches: with ids 0 and 2 in use it gives 1.
  for (int id = 0;; ++id) {
    bool used = false;
    for (const auto& [key, touch] : touches_) used = used || touch == id;
    if (!used) return id;
  }
}

void DesktopInput::TouchDownAt(int64_t key, rt::Vector2 at) {
  // A second press without a release between would take another id and leave the first touch held
  // in the engine for good.
  if (touches_.count(key)) return;
  const int id = FreeTouchId();
  touches_[key] = id;
  rt::InputDevice::TouchDown(id, at);
}

void DesktopInput::UpdatePause() {
  // The two flags are kept apart because their events come in any order: after Minimized and
  // FocusLost, Restored alone still leaves the application paused until FocusGained.
  const bool paused = minimized_ || !focused_;
  rt::Application::SetFocused(focused_ && !minimized_);
  rt::Application::SetPaused(paused);
}

bool DesktopInput::HandleTyping(const DesktopEvent& e) {
  if (!TouchKeyboard::visible()) return false;
  if (e.type == Type::Text) {
    TouchKeyboard::Type(rt::ToUtf16(e.text));
    return true;
  }
  // Escape closes the keyboard, not the window under it; the selected input's editing keys
  // (Backspace, Delete, Return, arrows) reach it through the key state.
  if (e.type == Type::KeyDown && e.key == rt::KeyCode::Escape) {
    // Repeats of a held Escape are swallowed too, but cancel only once.
    if (!e.repeat) TouchKeyboard::Cancel();
    return true;
  }
  return false;
}

void DesktopInput::Feed(const DesktopEvent& e) {
  if (HandleTyping(e)) return;
  switch (e.type) {
    case Type::MouseMove: {
      const rt::Vector2 at = viewport_.ToScreen(e.x, e.y);
      rt::InputDevice::MouseMove(at);
      // Not limited to the picture, so a drag begun on it goes on over the bars.
      if (touches_.count(kMouseKey)) rt::InputDevice::TouchMove(touches_[kMouseKey], at);
      break;
    }
    case Type::MouseDown: {
      if (!viewport_.Contains(e.x, e.y)) break;
      const rt::Vector2 at = viewport_.ToScreen(e.x, e.y);
      // The pointer is moved before the press, so the engine sees the button go down at this
      // position even if no move came first.
      rt::InputDevice::MouseMove(at);
      rt::InputDevice::MouseDown(e.button);
      if (e.button == 0) TouchDownAt(kMouseKey, at);
      break;
    }
    case Type::MouseUp: {
      // A release counts wherever it happens, bars included, so no press is left held.
      if (e.button == 0) {
        auto it = touches_.find(kMouseKey);
        // Leaves before MouseUp as well, as the engine was never told of the press.
        if (it == touches_.end()) break;  // the press was on a bar
        rt::InputDevice::TouchUp(it->second);  // where the last move left it
        touches_.erase(it);
      }
      rt::InputDevice::MouseUp(e.button);
      break;
    }
    case Type::Wheel:
      rt::InputDevice::Scroll({e.wheelX, e.wheelY});
      break;
    case Type::FingerDown:
    case Type::FingerMove:
    case Type::FingerUp: {
      // Fingers are scaled to window points so that they share the mouse's conversion: 0.5 across
      // a window 1280 wide is 640.
      const float wx = e.x * static_cast<float>(viewport_.windowWidth()),
                  wy = e.y * static_cast<float>(viewport_.windowHeight());
      const rt::Vector2 at = viewport_.ToScreen(wx, wy);
      auto it = touches_.find(e.finger);
      if (e.type == Type::FingerDown) {
        if (viewport_.Contains(wx, wy)) TouchDownAt(e.finger, at);
      } else if (it != touches_.end() && e.type == Type::FingerMove) {
        rt::InputDevice::TouchMove(it->second, at);
      } else if (it != touches_.end()) {
        rt::InputDevice::TouchUp(it->second);  // where the last move left it
        touches_.erase(it);
      }
      break;
    }
    case Type::KeyDown:
      // Repeats are dropped, so a held key goes down once.
      if (!e.repeat && e.key != rt::KeyCode::None) rt::InputDevice::KeyDown(e.key);
      break;
    case Type::KeyUp:
      if (e.key != rt::KeyCode::None) rt::InputDevice::KeyUp(e.key);
      break;
    case Type::Text:
      break;  // text only reaches an open keyboard
    case Type::Quit:
      quitRequested_ = true;
      break;
    case Type::FocusLost:
      focused_ = false;
      UpdatePause();
      break;
    case Type::FocusGained:
      focused_ = true;
      UpdatePause();
      break;
    case Type::Minimized:
      minimized_ = true;
      UpdatePause();
      break;
    case Type::Restored:
      minimized_ = false;
      UpdatePause();
      break;
    case Type::Resized: {
      // The viewport comes first, because the area read on the next line is worked out from the
      // window size.
      viewport_.SetWindow(e.width, e.height, e.drawableWidth, e.drawableHeight);
      rt::Screen::SetResolution(viewport_.area().width, viewport_.area().height);
      // An unknown DPI leaves the engine's earlier value in place.
      if (e.dpi > 0) rt::Screen::SetDpi(e.dpi);
      break;
    }
  }
}

}  // namespace rt::desktop
