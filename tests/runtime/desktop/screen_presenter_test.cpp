/*
 * Checks that a ScreenPresenter draws when the picture has changed, keeps the drawing near the
 * change, and still leaves the same pixels as a full capture. A change to the sample screen is
 * followed by an engine step and then RenderIfChanged, which tells whether it drew, while
 * lastDrawnPixels tells how much. The first call, and the first after Invalidate, draws the whole
 * screen, so tests make that call before they measure a partial draw. A partial draw leaves the
 * rest of the picture from earlier draws, which is why the pixels are compared over the whole
 * screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "runtime/desktop/screen_presenter.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/render_bands.h"
#include "runtime/engine/render/screen_redraw.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sample_screen.h"

namespace {

using ui_test::SampleScreen;

class ScreenPresenterTest : public ui_test::UITest {
 protected:
  ScreenPresenterTest() {
    screen.Build(rootObject);
    h.Step(1, 1.2);  // the shine icon's band has passed: it stands until the next sweep at 2 s
  }
  // The presented picture against the screenshot of the same frame (black, every camera).
  ::testing::AssertionResult IsTheFullPicture() {
    // Held as a copy taken before the capture, so nothing the capture renders can alter the pixels
    // being compared.
    const std::vector<rt::Color32> presented = rt::ScreenPixels();
    const auto shot = rt::ui::UIRenderer::CaptureScreen();
    const std::vector<rt::Color32>& full = shot->GetPixels32();
    for (size_t i = 0; i < presented.size(); ++i)
      if (!(presented[i] == full[i]))
        return ::testing::AssertionFailure() << "pixel " << i % 1280 << "," << i / 1280 << " differs";
    return ::testing::AssertionSuccess();
  }
  SampleScreen screen;
  rt::desktop::ScreenPresenter presenter;
};

TEST_F(ScreenPresenterTest, AnUnchangedFrameIsNotDrawnAgain) {
  EXPECT_TRUE(presenter.RenderIfChanged());
  EXPECT_EQ(presenter.lastDrawnPixels(), 1280 * 720);
  EXPECT_FALSE(presenter.RenderIfChanged());
  h.Step(10);  // frames go by, nothing moves
  EXPECT_FALSE(presenter.RenderIfChanged());
  // Of the three calls so far only the first drew; calls that return false are not counted.
  EXPECT_EQ(presenter.drawnFrames(), 1);
  // Nothing in the scene has changed here, so the whole-screen draw that follows comes from
  // Invalidate alone.
  presenter.Invalidate();
  EXPECT_TRUE(presenter.RenderIfChanged());
  EXPECT_EQ(presenter.lastDrawnPixels(), 1280 * 720);
}

// The changes add up, and their order matters: the grey icon can be raised over the other only
// after the two were put in the same place with the moved icon at depth 10. An entry added in the
// middle alters the starting picture of those after it.
TEST_F(ScreenPresenterTest, WhatMovesThePictureDrawsItThereAndGivesTheFullPicture) {
  ASSERT_TRUE(presenter.RenderIfChanged());
  struct Change {
    const char* what;
    std::function<void()> make;
    // An upper bound, not an exact count. The whole screen is 921600 pixels, so a bound of 100000
    // proves a partial draw, while 1280 * 720 allows a full one.
    long long most;  // pixels it may take
  } changes[] = {
      {"a sprite's colour", [&] { screen.rows[0]->SetColor({0.2f, 0.3f, 0.9f, 1}); }, 200000},
      {"a label's text", [&] { screen.title->SetText("Orchard"); }, 200000},
      {"a widget moved in its panel", [&] { screen.icon->GetTransform()->SetLocalPosition({-200, 40, 0}); }, 100000},
      {"a widget moved onto another and over it", [&] {
         screen.icon->GetTransform()->SetPosition(screen.grayIcon->GetTransform()->Position());
         screen.icon->SetDepth(10);
       }, 100000},
      {"the one under raised over it", [&] { screen.grayIcon->SetDepth(20); }, 100000},
      {"a panel moved", [&] { screen.window->GetTransform()->SetLocalPosition({30, 0, 0}); }, 1280 * 720},
      {"a clip region moved", [&] { screen.list->SetBaseClipRegion({0, 0, 400, 150}); }, 400000},
      {"a widget hidden", [&] { screen.icon->GetGameObject()->SetActive(false); }, 100000},
      {"the camera moved", [&] { screen.camera->GetTransform()->SetPosition({0.1f, 0, -1}); }, 1280 * 720},
      {"the camera's background", [&] { screen.camera->SetBackgroundColor({0.5f, 0, 0, 1}); }, 1280 * 720},
      {"the screen's size", [&] { rt::Screen::SetResolution(1024, 576); }, 1024 * 576},
  };
  for (const Change& c : changes) {
    c.make();
    h.Step();
    EXPECT_TRUE(presenter.RenderIfChanged()) << c.what;
    EXPECT_LE(presenter.lastDrawnPixels(), c.most) << c.what;
    EXPECT_TRUE(IsTheFullPicture()) << c.what;
    // A second call without a step must find nothing left over from the change.
    EXPECT_FALSE(presenter.RenderIfChanged()) << c.what;
  }
}

TEST_F(ScreenPresenterTest, AChangeOfOneWidgetDrawsItsPlaceAloneOnEveryThreadCount) {
  // The thread count is shared by the whole process, so the earlier value is kept for the end of
  // the test.
  const int saved = rt::RenderBands::Threads();
  for (int threads : {1, 3, 4}) {
    rt::RenderBands::SetThreads(threads);
    presenter.Invalidate();
    ASSERT_TRUE(presenter.RenderIfChanged());
    // The alpha depends on the thread count (0.7, 0.9 and 1.0), so each pass sets a colour the row
    // does not have yet. Setting the same colour again would leave nothing to draw.
    screen.rows[1]->SetColor({0.9f, 0.8f, 0.1f, 0.6f + 0.1f * threads});
    h.Step();
    ASSERT_TRUE(presenter.RenderIfChanged());
    // The row and the tiles round it, not its panel or the window.
    const rt::Vector2 size{static_cast<float>(screen.rows[1]->width()), static_cast<float>(screen.rows[1]->height())};
    const long long tile = rt::ScreenRedraw::kTile;
    // Allows one tile of rounding on each side of the row, then four times that area as slack.
    EXPECT_LE(presenter.lastDrawnPixels(),
              (static_cast<long long>(size.x) + 2 * tile) * (static_cast<long long>(size.y) + 2 * tile) * 4)
        << threads << " threads";
    EXPECT_TRUE(IsTheFullPicture()) << threads << " threads";
  }
  rt::RenderBands::SetThreads(saved);
}

TEST_F(ScreenPresenterTest, AShineSweepDrawsEveryFrameWhileItCrossesAndThenRests) {
  ASSERT_TRUE(presenter.RenderIfChanged());
  // The fixture has already run 1.2 s, and 1.2 + 0.85 = 2.05 puts the clock just after the sweep
  // that starts at 2 s.
  h.Step(1, 0.85);  // 2.05 s: the band is crossing again
  int drawn = 0;
  for (int i = 0; i < 30; ++i) {
    drawn += presenter.RenderIfChanged() ? 1 : 0;
    h.Step();
  }
  EXPECT_EQ(drawn, 30);
  // Each pass draws and then steps, so the last step's picture is still waiting to be drawn.
  EXPECT_TRUE(presenter.RenderIfChanged());
  EXPECT_TRUE(IsTheFullPicture());
  h.Step(1, 1.0);  // past the sweep
  // The result is not checked: this call may still have to clear the band's last position. The
  // call after the next step is the one that must find the screen at rest.
  presenter.RenderIfChanged();
  h.Step();
  EXPECT_FALSE(presenter.RenderIfChanged());
}

TEST_F(ScreenPresenterTest, ADrawHookThatSaysNothingOfWhatItDrawsIsDrawnWholeEveryFrame) {
  ASSERT_TRUE(presenter.RenderIfChanged());
  ASSERT_FALSE(presenter.RenderIfChanged());
  int drawn = 0;
  {
    // The hook gives no area for what it draws, so each call must draw the full screen, even with
    // no step in between. The connection ends with this block.
    rt::ScopedConnection hook = rt::Camera::AddDrawHook([&](rt::Camera&, rt::DrawTarget&) { ++drawn; });
    EXPECT_TRUE(presenter.RenderIfChanged());
    EXPECT_TRUE(presenter.RenderIfChanged());
    EXPECT_EQ(presenter.lastDrawnPixels(), 1280 * 720);
    EXPECT_EQ(drawn, 2);
  }
  // Removing the hook is itself a change: one more draw shows the picture without it, and after
  // that the screen rests.
  EXPECT_TRUE(presenter.RenderIfChanged());
  EXPECT_FALSE(presenter.RenderIfChanged());
}

TEST_F(ScreenPresenterTest, ThePresentedPictureIsTheScreenshotsPicture) {
  ASSERT_TRUE(presenter.RenderIfChanged());
  EXPECT_TRUE(IsTheFullPicture());
}

}  // namespace
