#include <gtest/gtest.h>

#include "runtime/desktop/window_viewport.h"

namespace {

using rt::desktop::FitLetterbox;
using rt::desktop::PixelArea;
using rt::desktop::WindowViewport;

TEST(WindowViewportTest, TheDesignIsFittedWithBarsOnTheLongSides) {
  struct Case {
    int w, h;
    PixelArea want;
  } cases[] = {
      {1280, 720, {0, 0, 1280, 720}},      // the design itself
      {1920, 1080, {0, 0, 1920, 1080}},    // the same aspect, larger
      {1600, 720, {160, 0, 1280, 720}},    // wider: bars left and right
      {1280, 1000, {0, 140, 1280, 720}},   // taller: bars above and below
      {1001, 563, {0, 0, 1001, 563}},      // 563.06: rounded, no bar
      {1000, 900, {0, 168, 1000, 563}},    // 562.5 rounds up
      {641, 360, {0, 0, 640, 360}},        // one spare column: its bar rounds to nothing
      {0, 0, {0, 0, 1, 1}},                // never empty
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitLetterbox(c.w, c.h, 1280, 720), c.want) << c.w << "x" << c.h;
  }
}

TEST(WindowViewportTest, WindowPointsMapToScreenPixelsFromTheBottomLeft) {
  WindowViewport v(1280, 720);
  v.SetWindow(1600, 720, 1600, 720);  // bars of 160 on each side
  EXPECT_EQ(v.ToScreen(160, 0), rt::Vector2(0, 720));
  EXPECT_EQ(v.ToScreen(160 + 640, 360), rt::Vector2(640, 360));
  EXPECT_EQ(v.ToScreen(1440, 720), rt::Vector2(1280, 0));
  // Over a bar: clamped to the picture's edge.
  EXPECT_EQ(v.ToScreen(10, 100), rt::Vector2(0, 620));
  EXPECT_EQ(v.ToScreen(1599, 100), rt::Vector2(1280, 620));
  EXPECT_FALSE(v.Contains(159, 100));
  EXPECT_TRUE(v.Contains(160, 100));
  EXPECT_TRUE(v.Contains(1439, 100));
  EXPECT_FALSE(v.Contains(1440, 100));
}

TEST(WindowViewportTest, AHighDensityDrawableScalesWindowPoints) {
  WindowViewport v(1280, 720);
  v.SetWindow(640, 400, 1280, 800);  // two pixels a point; bars of 40 pixels above and below
  EXPECT_EQ(v.area(), (PixelArea{0, 40, 1280, 720}));
  EXPECT_EQ(v.ToScreen(320, 200), rt::Vector2(640, 360));
  EXPECT_EQ(v.ToScreen(0, 20), rt::Vector2(0, 720));
  EXPECT_FALSE(v.Contains(100, 19));
  EXPECT_TRUE(v.Contains(100, 20));
}

TEST(WindowViewportTest, ScreenPixelsMapBackToWindowPointsFromTheTopLeft) {
  struct Case {
    int w, h, dw, dh;
    rt::Vector2 window;
  } cases[] = {
      {1280, 720, 1280, 720, {100, 50}},    // no bars
      {1600, 720, 1600, 720, {200, 700}},   // bars left and right
      {1280, 1000, 1280, 1000, {640, 141}}, // bars above and below
      {640, 400, 1280, 800, {320, 200}},    // two pixels a point
  };
  for (const Case& c : cases) {
    WindowViewport v(1280, 720);
    v.SetWindow(c.w, c.h, c.dw, c.dh);
    const rt::Vector2 screen = v.ToScreen(c.window.x, c.window.y);
    EXPECT_EQ(v.ToWindow(screen), c.window) << c.w << "x" << c.h;
  }
  WindowViewport v(1280, 720);
  v.SetWindow(1600, 720, 1600, 720);
  EXPECT_EQ(v.ToWindow({0, 720}), rt::Vector2(160, 0)) << "the picture's top left, right of the bar";
  EXPECT_EQ(v.ToWindow({640, 0}), rt::Vector2(800, 720)) << "the bottom edge";
}

}  // namespace
