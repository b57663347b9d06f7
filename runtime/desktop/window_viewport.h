#pragma once
// Where the game's picture sits in a desktop window: the design resolution scaled as large as
// the window's drawable area allows, aspect kept, centred, with bars on the two other sides
// (letterboxing). The engine's screen is that area in drawable pixels, so a bigger window draws
// a sharper picture; window points (top-left origin, the window system's units) map to screen
// pixels (bottom-left origin), as the engine's input reads them.

#include "runtime/engine/math/vector2.h"

namespace rt::desktop {

// Drawable pixels, from the top left.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
  bool operator==(const PixelArea&) const = default;
};

// The largest area of the design's aspect inside a drawable of that size, centred; at least 1x1.
PixelArea FitLetterbox(int drawableWidth, int drawableHeight, int designWidth, int designHeight);

class WindowViewport {
 public:
  WindowViewport(int designWidth, int designHeight);

  // The window's size in points and its drawable size in pixels (larger on a high-density
  // display); sizes below 1 count as 1.
  void SetWindow(int width, int height, int drawableWidth, int drawableHeight);

  const PixelArea& area() const { return area_; }
  int designWidth() const { return designWidth_; }
  int designHeight() const { return designHeight_; }
  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }

  // A window point in screen pixels from the bottom left of the game's area; a point over a
  // bar is clamped to the area's edge.
  rt::Vector2 ToScreen(float windowX, float windowY) const;
  // Whether a window point falls on the game's area (not on a bar).
  bool Contains(float windowX, float windowY) const;
  // The window point (top-left origin, the window system's units) of a screen pixel: the
  // inverse of ToScreen on the game's area.
  rt::Vector2 ToWindow(rt::Vector2 screen) const;

 private:
  int designWidth_, designHeight_;
  int windowWidth_, windowHeight_;
  int drawableWidth_, drawableHeight_;
  PixelArea area_;
};

}  // namespace rt::desktop
