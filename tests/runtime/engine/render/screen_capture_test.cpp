/*
 * Checks still pictures taken from cameras: one camera's view read straight into a texture, and
 * the whole screen written to a PNG file and read back. Each test starts from a small 8 x 6 screen
 * with fresh render targets and puts solid-colour cameras on it. Single pixels are then compared,
 * so a wrong size, order or row shows as a wrong colour.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/screen_capture.h"
#include "runtime/engine/screen.h"
#include "temp_dir.h"

namespace engine_test {
namespace {

using rt::Camera;
using rt::Color32;

class ScreenCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Screen::SetResolution(8, 6);
    rt::ResetRenderTargets();
  }
  void TearDown() override { rt::Screen::Reset(); }
  Camera* Make(const char* name, rt::Color background, float depth) {
    Camera* c = rt::GameObject::Create(name)->AddComponent<Camera>();
    c->SetClearFlags(rt::CameraClearFlags::SolidColor);
    c->SetBackgroundColor(background);
    c->SetDepth(depth);
    return c;
  }
  testing_support::EngineHarness h;
  testing_support::TempDir dir;
};

TEST_F(ScreenCaptureTest, ACameraWithNothingToDrawCapturesItsClearColour) {
  Camera* cam = Make("cam", rt::Color(0, 1, 0, 1), 0);
  cam->SetRect(rt::Rect(0, 0, 0.5f, 1));
  auto shot = rt::ScreenCapture::CaptureCamera(*cam);
  ASSERT_TRUE(shot);
  // The rect takes the left half of the 8 columns and all 6 rows, so the picture is 4 x 6, not the
  // size of the screen.
  EXPECT_EQ(shot->Width(), 4);
  EXPECT_EQ(shot->Height(), 6);
  for (Color32 c : shot->GetPixels32()) EXPECT_EQ(c, Color32(0, 255, 0, 255));
  EXPECT_EQ(rt::ScreenPixels()[0], Color32(0, 0, 0, 255)) << "the screen is left alone";
  EXPECT_EQ(cam->TargetTexture(), nullptr);
}

TEST_F(ScreenCaptureTest, TheScreenIsEveryCameraByDepthWithItsDrawHooks) {
  Camera* back = Make("back", rt::Color(1, 0, 0, 1), 0);
  Camera* front = Make("front", rt::Color(0, 0, 1, 1), 1);
  front->SetRect(rt::Rect(0.5f, 0, 0.5f, 1));
  (void)back;
  // The hook filters on the camera, so only the front one's drawing gets the mark. It lands at
  // index 5 * 8 + 7 = 47, the last pixel of the 8 x 6 screen.
  rt::ScopedConnection hook = Camera::AddDrawHook([&](Camera& c, rt::DrawTarget& t) {
    if (&c == front) (*t.pixels)[static_cast<size_t>(5) * t.width + 7] = Color32(9, 9, 9, 255);
  });
  std::string path = dir.File("shot.png");
  std::string error;
  ASSERT_TRUE(rt::ScreenCapture::CaptureScreenshot(path, &error)) << error;
  auto bytes = rt::ReadAllBytes(path);
  ASSERT_TRUE(bytes);
  auto shot = rt::Texture2D::FromImage(*bytes);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->GetPixel32(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(shot->GetPixel32(4, 0), Color32(0, 0, 255, 255)) << "the deeper camera drew last";
  EXPECT_EQ(shot->GetPixel32(7, 5), Color32(9, 9, 9, 255));
  // shot.png is a plain file by now, so nothing can be created below it; the call must return
  // false and give a reason.
  EXPECT_FALSE(rt::ScreenCapture::CaptureScreenshot(dir.File("shot.png/inside-a-file.png"), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine_test
