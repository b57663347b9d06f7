#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "runtime/desktop/screen_presenter.h"
#include "runtime/engine/render/camera.h"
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
  SampleScreen screen;
  rt::desktop::ScreenPresenter presenter;
};

TEST_F(ScreenPresenterTest, AnUnchangedFrameIsNotDrawnAgain) {
  EXPECT_TRUE(presenter.RenderIfChanged());
  EXPECT_FALSE(presenter.RenderIfChanged());
  h.Step(10);  // frames go by, nothing moves
  EXPECT_FALSE(presenter.RenderIfChanged());
  EXPECT_EQ(presenter.drawnFrames(), 1);
  presenter.Invalidate();
  EXPECT_TRUE(presenter.RenderIfChanged());
}

TEST_F(ScreenPresenterTest, WhatMovesThePictureDrawsIt) {
  ASSERT_TRUE(presenter.RenderIfChanged());
  struct Change {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"a sprite's colour", [&] { screen.rows[0]->SetColor({0.2f, 0.3f, 0.9f, 1}); }},
      {"a label's text", [&] { screen.title->SetText("Orchard"); }},
      {"a panel moved", [&] { screen.window->GetTransform()->SetLocalPosition({30, 0, 0}); }},
      {"a clip region moved", [&] { screen.list->SetBaseClipRegion({0, 0, 400, 150}); }},
      {"a widget hidden", [&] { screen.icon->GetGameObject()->SetActive(false); }},
      {"the camera moved", [&] { screen.camera->GetTransform()->SetPosition({0.1f, 0, -1}); }},
      {"the camera's background", [&] { screen.camera->SetBackgroundColor({0.5f, 0, 0, 1}); }},
      {"the screen's size", [&] { rt::Screen::SetResolution(1024, 576); }},
  };
  for (const Change& c : changes) {
    c.make();
    h.Step();
    EXPECT_TRUE(presenter.RenderIfChanged()) << c.what;
    EXPECT_FALSE(presenter.RenderIfChanged()) << c.what;
  }
}

TEST_F(ScreenPresenterTest, AShineSweepDrawsEveryFrameWhileItCrossesAndThenRests) {
  ASSERT_TRUE(presenter.RenderIfChanged());
  h.Step(1, 0.85);  // 2.05 s: the band is crossing again
  int drawn = 0;
  for (int i = 0; i < 30; ++i) {
    drawn += presenter.RenderIfChanged() ? 1 : 0;
    h.Step();
  }
  EXPECT_EQ(drawn, 30);
  h.Step(1, 1.0);  // past the sweep
  presenter.RenderIfChanged();
  h.Step();
  EXPECT_FALSE(presenter.RenderIfChanged());
}

TEST_F(ScreenPresenterTest, ADrawHookWithoutAProbeIsDrawnEveryFrame) {
  ASSERT_TRUE(presenter.RenderIfChanged());
  ASSERT_FALSE(presenter.RenderIfChanged());
  int drawn = 0;
  rt::ScopedConnection hook = rt::Camera::AddDrawHook([&](rt::Camera&, rt::DrawTarget&) { ++drawn; });
  EXPECT_TRUE(presenter.RenderIfChanged());
  EXPECT_TRUE(presenter.RenderIfChanged());
  EXPECT_EQ(drawn, 2);
  // With a probe of its own it is drawn when its probe says so.
  int version = 0;
  rt::ScopedConnection probe = rt::FrameSignature::AddProbe(
      [&](rt::FrameSignature& out) { out.Add(static_cast<uint64_t>(version)); });
  presenter.RenderIfChanged();
  EXPECT_FALSE(presenter.RenderIfChanged());
  version = 1;
  EXPECT_TRUE(presenter.RenderIfChanged());
  EXPECT_FALSE(presenter.RenderIfChanged());
}

TEST_F(ScreenPresenterTest, ThePresentedPictureIsTheScreenshotsPicture) {
  ASSERT_TRUE(presenter.RenderIfChanged());
  const std::vector<rt::Color32> presented = rt::ScreenPixels();
  const auto shot = rt::ui::UIRenderer::CaptureScreen();
  EXPECT_TRUE(shot->GetPixels32() == presented);
}

}  // namespace
