#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "runtime/base/file_io.h"
#include "runtime/base/format.h"
#include "runtime/engine/time.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/screenshot/screenshot_manager.h"
#include "runtime/engine/render/texture.h"
#include "../sample_screen.h"
#include "temp_dir.h"
#include "../ui_fixture.h"

namespace ui_test {
namespace {

class PictureTest : public UITest {
 protected:
  PictureTest() {
    screen.Build(rootObject);
    h.Step(1, 0.5);  // half a second in: the band of the shine icon crosses its middle
  }
  static void ExpectNear(rt::Color32 got, rt::Color want, int tolerance = 1) {
    const rt::Color32 w = want.ToColor32();
    EXPECT_NEAR(got.r, w.r, tolerance);
    EXPECT_NEAR(got.g, w.g, tolerance);
    EXPECT_NEAR(got.b, w.b, tolerance);
    EXPECT_NEAR(got.a, w.a, tolerance);
  }
  // The pixel at virtual-screen point (x, y) from the centre.
  rt::Color32 At(const rt::Texture2D& t, int x, int y) { return t.GetPixel32(640 + x, 360 + y); }
  SampleScreen screen;
};

TEST_F(PictureTest, TheScreenShowsWhatThePanelsDraw) {
  testing_support::TempDir dir;
  const std::string file = dir.File("screen.png");
  std::string error;
  ASSERT_TRUE(rt::ui::UIRenderer::WriteScreenPng(file, &error)) << error;
  auto bytes = rt::ReadAllBytes(file);
  ASSERT_TRUE(bytes);
  auto picture = rt::Texture2D::FromImage(*bytes);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 1280);
  const rt::Texture2D& p = *picture;
  if (const char* keep = std::getenv("QM_UI_SAMPLE_PNG")) rt::WriteAllBytes(keep, bytes->data(), bytes->size());

  // Outside the window: the camera's clear colour.
  ExpectNear(At(p, -600, 300), {0.12f, 0.14f, 0.18f, 1});
  // The frame's border and its light middle (sliced: the border stays 8 pixels).
  EXPECT_EQ(At(p, -318, 0), rt::Color32(40, 60, 90, 255));
  EXPECT_EQ(At(p, -300, -120), rt::Color32(235, 240, 248, 255));
  // The red icon, and its grey twin drawn from the same texels.
  const rt::Color32 red = At(p, -250, 180);
  EXPECT_EQ(red, rt::Color32(220, 40, 40, 255));
  const rt::Color32 grey = At(p, 250, 180);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  EXPECT_NEAR(grey.r, 220 * 0.299 + 40 * 0.587 + 40 * 0.114, 2);
  // The first row in the clipped list, tinted by its colour.
  ExpectNear(At(p, 200, 90), {0.95f, 0.75f, 0.3f, 1});
  // The third row runs past the clip region's bottom (20 - 100 = -80): clipped there.
  EXPECT_EQ(At(p, 200, -100), rt::Color32(235, 240, 248, 255));
  // Inside the soft edge it fades: neither the row's blue nor the frame's white.
  const rt::Color32 soft = At(p, 200, -76);
  const rt::Color32 blue = rt::Color(0.35f, 0.55f, 0.9f, 1).ToColor32();
  EXPECT_GT(soft.r, blue.r + 20);
  EXPECT_LT(soft.r, 235 - 20);
  // The progress bar is filled to 60 %: green at 20 % of its length, dark at 80 %.
  ExpectNear(At(p, -150, -170), {0.3f, 0.8f, 0.4f, 1});
  ExpectNear(At(p, 150, -170), {0.2f, 0.22f, 0.28f, 1});
  // The title has glyph pixels in the markup's colour.
  bool titleBlue = false;
  for (int x = -280; x < 0 && !titleBlue; ++x)
    for (int y = 165; y < 200; ++y) {
      const rt::Color32 c = At(p, x, y);
      if (c.b > 120 && c.r < 70 && c.b > c.r + 60) {
        titleBlue = true;
        break;
      }
    }
  EXPECT_TRUE(titleBlue);
}

// The screenshot package draws the same cameras at its own sizes: the sample screen at 1280x720
// and at 690x380 shows the same things at the same places of the picture, the screen untouched.
TEST_F(PictureTest, ScreenshotsAtTwoSizesDrawTheSameScreen) {
  testing_support::TempDir dir;
  std::fill(rt::ScreenPixels().begin(), rt::ScreenPixels().end(), rt::Color32(1, 2, 3, 255));
  auto* shots = rootObject->AddComponent<rt::screenshot::ScreenshotManager>();
  for (auto [w, hgt, name] : {std::tuple{1280, 720, "full.png"}, std::tuple{690, 380, "feed.png"}}) {
    rt::screenshot::Resolution r;
    r.width = w;
    r.height = hgt;
    r.fileName = name;
    r.folder = dir.Path().string();
    shots->AddResolution(r);
  }
  int ended = 0;
  rt::ScopedConnection c = shots->CaptureEnded().Connect([&] { ++ended; });
  ASSERT_TRUE(shots->CaptureAll());
  h.Step();
  ASSERT_EQ(ended, 1);
  ASSERT_TRUE(shots->ExportAllToFiles());
  if (const char* keep = std::getenv("QM_UI_SCREENSHOT_PNG")) {
    auto bytes = rt::ReadAllBytes(dir.File("feed.png"));
    if (bytes) rt::WriteAllBytes(keep, bytes->data(), bytes->size());
  }
  for (const rt::Color32& px : rt::ScreenPixels()) ASSERT_EQ(px, rt::Color32(1, 2, 3, 255));
  for (const char* name : {"full.png", "feed.png"}) {
    auto bytes = rt::ReadAllBytes(dir.File(name));
    ASSERT_TRUE(bytes) << name;
    auto pic = rt::Texture2D::FromImage(*bytes);
    ASSERT_TRUE(pic) << name;
    // A point of the virtual 1280x720 screen, from its centre, at this picture's scale.
    auto at = [&](int x, int y) {
      const float sx = pic->Width() / 1280.0f, sy = pic->Height() / 720.0f;
      return pic->GetPixel32(static_cast<int>(pic->Width() / 2 + x * sx), static_cast<int>(pic->Height() / 2 + y * sy));
    };
    EXPECT_EQ(at(-250, 180), rt::Color32(220, 40, 40, 255)) << name << ": the red icon";
    EXPECT_EQ(at(-300, -120), rt::Color32(235, 240, 248, 255)) << name << ": the frame's middle";
    ExpectNear(at(-600, 300), {0.12f, 0.14f, 0.18f, 1}) ;
    ExpectNear(at(-150, -170), {0.3f, 0.8f, 0.4f, 1});
  }
}

TEST_F(PictureTest, PanelDepthDecidesWhatIsOnTop) {
  // A panel above the window covers the icon; lowering it below puts the icon on top again.
  auto* over = Panel(rootObject, "Over", 5);
  auto* cover = SampleScreen::Child(over->GetGameObject(), "Cover", {-250, 180, 0})->AddComponent<rt::ui::UISprite>();
  cover->SetAtlas(screen.atlas.get());
  cover->SetSpriteName("white");
  cover->SetDimensions(20, 20);
  cover->SetColor({0, 0, 1, 1});
  h.Step();
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  EXPECT_EQ(At(*pic, -250, 180), rt::Color32(0, 0, 255, 255));
  over->SetDepth(0);
  h.Step();
  pic = rt::ui::UIRenderer::CaptureScreen();
  EXPECT_EQ(At(*pic, -250, 180), rt::Color32(220, 40, 40, 255));
  // Alpha down the tree: the window at half alpha lets the blue cover below show through its
  // frame, and the icon blends with both.
  screen.window->SetAlpha(0.5f);
  h.Step();
  pic = rt::ui::UIRenderer::CaptureScreen();
  const rt::Color32 c = At(*pic, -250, 180);
  EXPECT_NEAR(c.r, (220 + 235 / 2.0) / 2, 2);
  EXPECT_NEAR(c.b, (40 + (248 + 255) / 2.0) / 2, 2);
}

// The shine twin draws the same texels brightened, most in a band of light that sweeps across
// the sprite from the lower left to the upper right once every two seconds.
class ShineTest : public UITest {
 protected:
  ShineTest() {
    camera = MakeUICamera();
    camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    atlas = rt::ui::UIAtlas::Create("sample");
    atlas->SetTexture(PaintAtlasTexture());
    atlas->SetSpriteList({SpriteRecord("icon", 40, 0, 32, 32, 0)});
    shine = rt::ui::UIAtlas::Create("sample-shine");
    shine->SetAtlasType(rt::ui::UIAtlas::AtlasType::ShineAtlas);
    shine->SetReplacement(atlas.get());
    shine->SetUseCustomMaterial(true);
    atlas->SetShineAtlas(shine.get());
    auto* panel = Panel(rootObject, "Panel", 0);
    auto icon = [&](const char* name, rt::ui::UIAtlas* a, float x) {
      auto* s = SampleScreen::Child(panel->GetGameObject(), name, {x, 0, 0})->AddComponent<rt::ui::UISprite>();
      s->SetAtlas(a);
      s->SetSpriteName("icon");
      s->SetDimensions(64, 64);
      return s;
    };
    icon("Normal", atlas.get(), -100);
    icon("Shine", shine.get(), 100);
  }
  // The pixel at (x, y) from the centre of the normal icon and of the shine icon.
  rt::Color32 Normal(const rt::Texture2D& t, int x, int y) { return t.GetPixel32(640 - 100 + x, 360 + y); }
  rt::Color32 Shone(const rt::Texture2D& t, int x, int y) { return t.GetPixel32(640 + 100 + x, 360 + y); }
  // At `time` seconds of unscaled time.
  std::shared_ptr<rt::Texture2D> PictureAt(float time) {
    h.Step(1, time - rt::Time::UnscaledTime());
    EXPECT_NEAR(rt::Time::UnscaledTime(), time, 1e-4f);
    auto pic = rt::ui::UIRenderer::CaptureScreen();
    if (const char* keep = std::getenv("QM_UI_SHINE_PNG")) {
      std::string error;
      rt::ui::UIRenderer::WriteScreenPng(rt::Format("{0}-{1}.png", {rt::FormatArg(keep), rt::FormatArg(time)}), &error);
    }
    return pic;
  }
  rt::Camera* camera = nullptr;
  std::shared_ptr<rt::ui::UIAtlas> atlas, shine;
};

TEST_F(ShineTest, TheShineTwinIsBrighterAndItsBandSweepsAcross) {
  const rt::Color32 red(220, 40, 40, 255), black(0, 0, 0, 255);
  // Lifted towards white by a fifth off the band: 40 + 215 / 5.
  auto offBand = [](rt::Color32 c) { return c.g >= 75 && c.g <= 90 && c.r > 220 && c.r < 235; };
  auto onBand = [](rt::Color32 c) { return c.g >= 190 && c.r >= 240; };
  struct Case {
    float time;
    bool centreLit, lowerLeftLit, upperRightLit;
  } cases[] = {
      {0.5f, true, false, false},       // half way: the band crosses the middle
      {0.25f + 2, false, true, false},  // a quarter: still at the lower left, one period later
      {0.75f + 2, false, false, true},  // three quarters: at the upper right
      {1.5f + 2, false, false, false},  // between sweeps: no band
  };
  for (const Case& c : cases) {
    auto pic = PictureAt(c.time);
    const rt::Texture2D& p = *pic;
    // The normal icon keeps its texels; the shine twin is never darker than it, alpha kept.
    EXPECT_EQ(Normal(p, 0, 0), red) << c.time;
    const std::pair<int, int> points[] = {{0, 0}, {-18, -18}, {18, 18}, {20, -10}};
    for (auto [x, y] : points) {
      const rt::Color32 n = Normal(p, x, y), s = Shone(p, x, y);
      EXPECT_GE(s.r, n.r);
      EXPECT_GT(s.g, n.g) << c.time << " at " << x << "," << y;
      EXPECT_EQ(s.a, n.a);
    }
    // Outside the disc the texels are clear: nothing drawn there, shine or not.
    EXPECT_EQ(Shone(p, -30, 30), black);
    EXPECT_EQ(Shone(p, 30, -30), black);
    const rt::Color32 centre = Shone(p, 0, 0), lowerLeft = Shone(p, -18, -18), upperRight = Shone(p, 18, 18);
    EXPECT_TRUE(c.centreLit ? onBand(centre) : offBand(centre))
        << c.time << ": " << int(centre.r) << " " << int(centre.g) << " " << int(centre.b);
    EXPECT_TRUE(c.lowerLeftLit ? lowerLeft.g > 150 : offBand(lowerLeft)) << c.time << ": " << int(lowerLeft.g);
    EXPECT_TRUE(c.upperRightLit ? upperRight.g > 150 : offBand(upperRight)) << c.time << ": " << int(upperRight.g);
  }
}

}  // namespace
}  // namespace ui_test
