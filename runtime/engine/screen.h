#pragma once
// The screen the client pretends to draw on: its size in pixels, the safe area (the part not
// covered by notches and rounded corners) and the sleep time-out. Settable; the safe area
// follows the size until it is set on its own.

namespace rt {

struct ScreenRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// Screen sleep time-outs, as the engine names them.
namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Screen {
 public:
  static int Width();
  static int Height();
  // A size below 1 becomes 1: callers divide by it. Resets the safe area to the whole screen
  // unless a safe area was set on its own.
  static void SetResolution(int width, int height);
  static ScreenRect SafeArea();
  static void SetSafeArea(const ScreenRect& area);
  static int SleepTimeout();
  static void SetSleepTimeout(int timeout);
  static float Dpi();
  static void SetDpi(float dpi);

  // 1280 x 720, whole-screen safe area, system sleep setting.
  static void Reset();
};

}  // namespace rt
