#pragma once
// A desktop window's events in this system's own terms: what the window backend reads from
// the window system and hands to DesktopInput. Positions of the mouse are window points (top
// left origin); fingers are 0..1 of the window, as touch screens report them.

#include <cstdint>
#include <string>

#include "runtime/engine/input/input.h"

namespace rt::desktop {

struct DesktopEvent {
  enum class Type {
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    FingerDown,
    FingerMove,
    FingerUp,
    KeyDown,
    KeyUp,
    Text,        // committed text (UTF-8), composed input whole
    Quit,        // the window was closed
    FocusLost,
    FocusGained,
    Minimized,
    Restored,
    Resized,     // width/height in points, drawable size in pixels, the display's DPI
  };
  Type type = Type::MouseMove;
  float x = 0, y = 0;          // mouse: window points; finger: 0..1 of the window
  int button = 0;              // 0 left, 1 right, 2 middle
  int64_t finger = 0;          // the touch screen's own finger id
  float wheelX = 0, wheelY = 0;  // wheel steps, positive up / right
  rt::KeyCode key = rt::KeyCode::None;
  bool repeat = false;         // a key held down repeating
  std::string text;
  int width = 0, height = 0, drawableWidth = 0, drawableHeight = 0;
  float dpi = 0;               // 0: unknown

  static DesktopEvent Mouse(Type type, float x, float y, int button = 0) {
    DesktopEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
  }
  static DesktopEvent Finger(Type type, int64_t finger, float x, float y) {
    DesktopEvent e = Mouse(type, x, y);
    e.finger = finger;
    return e;
  }
  static DesktopEvent Key(Type type, rt::KeyCode key, bool repeat = false) {
    DesktopEvent e;
    e.type = type;
    e.key = key;
    e.repeat = repeat;
    return e;
  }
  static DesktopEvent Of(Type type) {
    DesktopEvent e;
    e.type = type;
    return e;
  }
};

}  // namespace rt::desktop
