#pragma once
// Input as the frame loop exposes it (Input), fed by a headless device (InputDevice) that tests
// and the app drive between or during frames.
//
// Timing: what is fed to the device becomes visible in the next frame (an event fed during
// frame N, or between frames N and N+1, is seen from frame N+1 on). Each frame takes the events
// in the order they were fed, and takes at most one change per key, mouse button or touch: a
// press and a release of the same button fed together show as down in one frame and up in the
// next, so a tap is never lost. Moves of one touch within a frame add up into one delta.
// A touch that ended (or was cancelled) is listed once with that phase and is gone the frame
// after. Without a running engine nothing advances.
//
// Mouse emulation: while SimulateMouseWithTouches() is on (the default, as on phones), the
// first touch also drives mouse button 0 and the mouse position, unless the mouse itself was
// fed in that frame.
//
// Axes: "Mouse X" and "Mouse Y" are the mouse movement of this frame in pixels, "Mouse
// ScrollWheel" the vertical scroll of this frame, each times its sensitivity (0.1 by default,
// settable). Unknown axis names read 0 and log an error once per name.

#include <string_view>
#include <vector>

#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace rt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 rawPosition;    // where the touch began
  Vector2 deltaPosition;  // movement since the last frame
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

// The keys the client reads (values as the engine numbers them). The phone's back button
// arrives as Escape.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha9 = 57,
  A = 97,
  Z = 122,
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Menu = 319,
};

class Input {
 public:
  static int TouchCount();
  // The touch at index 0..TouchCount()-1 (in order of first contact); a default touch outside.
  static Touch GetTouch(int index);
  static std::vector<Touch> Touches();
  static bool TouchSupported() { return true; }
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);  // off: only the first touch is reported
  static bool SimulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool simulate);

  // Buttons 0 (primary), 1 (secondary), 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 MousePosition();  // pixels from the bottom left; z is 0
  static Vector2 MouseScrollDelta();
  static bool MousePresent() { return true; }

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();      // a key or mouse button is held
  static bool AnyKeyDown();  // one went down this frame

  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
  static void SetAxisSensitivity(std::string_view name, float sensitivity);

  // Forgets this frame's presses and releases and the movement (held keys stay held).
  static void ResetInputAxes();
};

// The headless device. Positions are screen pixels from the bottom left.
class InputDevice {
 public:
  static void TouchDown(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId);
  static void TouchCancel(int fingerId);

  static void MouseMove(Vector2 position);
  static void MouseDown(int button);
  static void MouseUp(int button);
  static void Scroll(Vector2 delta);

  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  // Down in one frame, up in the next.
  static void KeyTap(KeyCode key);
  static void Back() { KeyTap(KeyCode::Escape); }

  // Events fed but not yet taken by a frame.
  static int PendingEventCount();
  // Everything back to rest: no touches, nothing held, no pending events, default settings.
  static void Reset();
};

}  // namespace rt
