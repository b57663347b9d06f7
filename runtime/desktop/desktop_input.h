#pragma once
// Turns a window's events into the engine's input and application state:
// - the left mouse button is touch 0 (and mouse button 0); moves while it is held drag it; the
//   right and middle buttons are mouse buttons 1 and 2; the wheel is the scroll axis;
// - touch-screen fingers are touches, each with the lowest id no other finger (or the held
//   mouse) uses, so two fingers pinch as on a phone;
// - keys go to the engine's key state (Escape is the phone's back key); while the on-screen
//   keyboard stand-in is open (a text input is selected), committed text is typed into it and
//   Escape cancels it instead of going back (the input's editing keys reach it as keys);
// - closing the window asks to quit; minimising or losing the focus pauses the application,
//   restoring it (with the focus) resumes it;
// - a resize sets the engine's screen to the letterboxed area (size, DPI; the safe area follows).
// Main thread only. Presses on the bars beside the picture are ignored.

#include <map>

#include "runtime/desktop/desktop_events.h"
#include "runtime/desktop/window_viewport.h"

namespace rt::desktop {

class DesktopInput {
 public:
  DesktopInput(int designWidth, int designHeight);

  void Feed(const DesktopEvent& event);

  bool QuitRequested() const { return quitRequested_; }
  // Whether the window system should deliver text (the keyboard stand-in is open).
  static bool WantsText();
  const WindowViewport& viewport() const { return viewport_; }

 private:
  int FreeTouchId() const;
  void TouchDownAt(int64_t key, rt::Vector2 at);
  void UpdatePause();
  bool HandleTyping(const DesktopEvent& event);

  static constexpr int64_t kMouseKey = -1;  // the held left button among the fingers
  WindowViewport viewport_;
  std::map<int64_t, int> touches_;  // finger (or kMouseKey) -> engine touch id
  bool quitRequested_ = false;
  bool minimized_ = false;
  bool focused_ = true;
};

}  // namespace rt::desktop
