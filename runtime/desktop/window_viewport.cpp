/*
 * Fits the design's aspect ratio into the drawable and converts points between the window's units
 * and the picture's pixels. SetWindow recomputes the stored area, and ToScreen, ToWindow and
 * Contains read it together with the stored sizes, so a resize or a change of pixel density has no
 * effect on them until SetWindow is called.
 */
#include "runtime/desktop/window_viewport.h"

#include <algorithm>
#include <cmath>

namespace rt::desktop {

PixelArea FitLetterbox(int drawableWidth, int drawableHeight, int designWidth, int designHeight) {
  const int dw = std::max(1, drawableWidth), dh = std::max(1, drawableHeight);
  const int gw = std::max(1, designWidth), gh = std::max(1, designHeight);
  // Integer cross-multiplication picks the limiting side exactly (no rounding at equal aspects).
  PixelArea a;
  if (static_cast<long long>(dw) * gh <= static_cast<long long>(dh) * gw) {
    a.width = dw;
    // Adding half the divisor rounds to the nearest pixel: a 1920x1080 design in a 1000x1000
    // drawable has an exact height of 562.5 and gets 563.
    a.height = static_cast<int>((static_cast<long long>(dw) * gh + gw / 2) / gw);
  } else {
    a.height = dh;
    a.width = static_cast<int>((static_cast<long long>(dh) * gw + gh / 2) / gh);
  }
  // A very long, thin design can round to 0 on one side (1000x1 in a drawable 100 wide), so both
  // sides are held to at least one pixel.
  a.width = std::clamp(a.width, 1, dw);
  a.height = std::clamp(a.height, 1, dh);
  // An odd remainder leaves the extra pixel to the right or bottom bar: 1000 - 563 = 437 gives y =
  // 218 and 219 below.
  a.x = (dw - a.width) / 2;
  a.y = (dh - a.height) / 2;
  return a;
}

// Until SetWindow is called, the window counts as design-sized with one pixel per point, so there
// are no bars.
WindowViewport::WindowViewport(int designWidth, int designHeight)
    : designWidth_(std::max(1, designWidth)), designHeight_(std::max(1, designHeight)),
      windowWidth_(designWidth_), windowHeight_(designHeight_),
      drawableWidth_(designWidth_), drawableHeight_(designHeight_),
      area_(FitLetterbox(designWidth_, designHeight_, designWidth_, designHeight_)) {}

void WindowViewport::SetWindow(int width, int height, int drawableWidth, int drawableHeight) {
  windowWidth_ = std::max(1, width);
  windowHeight_ = std::max(1, height);
  drawableWidth_ = std::max(1, drawableWidth);
  drawableHeight_ = std::max(1, drawableHeight);
  area_ = FitLetterbox(drawableWidth_, drawableHeight_, designWidth_, designHeight_);
}

rt::Vector2 WindowViewport::ToScreen(float windowX, float windowY) const {
  const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  // The upper bound is included, so a point at or beyond the right edge gives the full width, one
  // past the last pixel column.
  const float px = std::clamp(windowX * sx - static_cast<float>(area_.x), 0.0f, static_cast<float>(area_.width));
  const float py = std::clamp(windowY * sy - static_cast<float>(area_.y), 0.0f, static_cast<float>(area_.height));
  return {px, static_cast<float>(area_.height) - py};
}

rt::Vector2 WindowViewport::ToWindow(rt::Vector2 screen) const {
  const float sx = static_cast<float>(windowWidth_) / static_cast<float>(drawableWidth_);
  const float sy = static_cast<float>(windowHeight_) / static_cast<float>(drawableHeight_);
  const float px = screen.x + static_cast<float>(area_.x);
  // Undoes the vertical flip before adding the top bar. Nothing is clamped, so a screen position
  // outside the area maps to a point outside it too.
  const float py = static_cast<float>(area_.height) - screen.y + static_cast<float>(area_.y);
  return {px * sx, py * sy};
}

bool WindowViewport::Contains(float windowX, float windowY) const {
  const float px = windowX * static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  const float py = windowY * static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  // The ranges are half-open: a point exactly on the right or bottom edge is outside, although
  // ToScreen still gives it a position.
  return px >= static_cast<float>(area_.x) && px < static_cast<float>(area_.x + area_.width) &&
         py >= static_cast<float>(area_.y) && py < static_cast<float>(area_.y + area_.height);
}

}  // namespace rt::desktop
