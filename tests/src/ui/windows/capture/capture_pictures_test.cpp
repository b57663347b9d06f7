// The screenshot window's picture operations: the messenger share's band, scaling by bilinear
// samples, the pixel watermark at its corner, a sprite's pixels and the camera-roll folders.

#include <gtest/gtest.h>

#include "runtime/engine/application.h"
#include "runtime/engine/render/sprite.h"
#include "runtime/engine/render/texture.h"
#include "ui/windows/capture/qm_capture_pictures.h"

namespace {

// The band keeps the picture's full width and takes its height from the feed's aspect, rounded
// down: 1080 * 380 / 690 is 594.78, so 594. The rows left over are split evenly, (1920 - 594) / 2
// = 663 for the top.
TEST(CapturePicturesTest, TheShareBandIsTheCentredStripOfTheFeedsAspect) {
  struct Case {
    int w, h, band, top;
  } cases[] = {
      {1080, 1920, 594, 663},  // a phone held upright
      {1280, 720, 704, 8},
      {690, 380, 380, 0},  // the feed's own size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    qm_capture::ShareBand band = qm_capture::CentredShareBand(c.w, c.h, 690, 380);
    EXPECT_EQ(band.width, c.w);
    EXPECT_EQ(band.height, c.band);
    EXPECT_EQ(band.top, c.top);
  }
  // A zero feed width gives no aspect to work from, so the answer is an empty band.
  EXPECT_EQ(qm_capture::CentredShareBand(100, 100, 0, 380).height, 0) << "no feed width";
}

// Sample points are x / width and y / height with no half-pixel offset: at width 4 the columns
// read u = 0, 0.25, 0.5 and 0.75. Sampling at pixel centres would start at 0.125 and shift the
// colours.
TEST(CapturePicturesTest, ScalingSamplesTheSourceAtEachPixelsCorner) {
  rt::Texture2D source(2, 2, rt::TextureFormat::RGBA32, false);
  source.SetPixel(0, 0, {1, 0, 0, 1});
  source.SetPixel(1, 0, {0, 1, 0, 1});
  source.SetPixel(0, 1, {0, 0, 1, 1});
  source.SetPixel(1, 1, {1, 1, 1, 1});
  source.Apply();
  std::shared_ptr<rt::Texture2D> scaled = qm_capture::ScaleTexture(&source, 4, 3);
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->Width(), 4);
  EXPECT_EQ(scaled->Height(), 3);
  EXPECT_EQ(scaled->Format(), rt::TextureFormat::RGBA32);
  EXPECT_GT(scaled->MipmapCount(), 1);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      const rt::Color32 want = source.GetPixelBilinear(x / 4.0f, y / 3.0f).ToColor32();
      const rt::Color32 got = scaled->GetPixel32(x, y);
      // One step of slack per channel allows for rounding when the colour is stored as bytes.
      EXPECT_NEAR(got.r, want.r, 1) << x << "," << y;
      EXPECT_NEAR(got.g, want.g, 1) << x << "," << y;
      EXPECT_NEAR(got.b, want.b, 1) << x << "," << y;
    }
  EXPECT_EQ(qm_capture::ScaleTexture(nullptr, 4, 4), nullptr);
  EXPECT_EQ(qm_capture::ScaleTexture(&source, 0, 4), nullptr);
}

TEST(CapturePicturesTest, TheWatermarkSitsPaddingFromTheRightAndBottomBlendedByItsAlpha) {
  auto background = std::make_shared<rt::Texture2D>(10, 8, rt::TextureFormat::RGBA32, false);
  background->SetPixels(std::vector<rt::Color>(80, rt::Color(0, 0, 0, 1)));
  rt::Texture2D mark(2, 2, rt::TextureFormat::RGBA32, false);
  // Pixels run row by row from y = 0, so the first two land at (7,1) and (8,1) of the background
  // and the last two at (7,2) and (8,2).
  mark.SetPixels({{1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 0.5f}, {1, 1, 1, 1}});
  std::shared_ptr<rt::Texture2D> out = qm_capture::AddWatermark(background, &mark, 1);
  // The mark is blended into the background itself and the same texture comes back, so a caller
  // who needs the unmarked picture must copy it first.
  ASSERT_EQ(out, background);
  // x from 10 - 1 - 2 = 7, y from 1.
  EXPECT_EQ(out->GetPixel32(7, 1).r, 255);
  EXPECT_EQ(out->GetPixel32(8, 1).r, 0) << "transparent watermark pixel";
  // Half-transparent white over black: 0.5 * 255 is 127.5, which may round either way.
  EXPECT_NEAR(out->GetPixel32(7, 2).r, 128, 1);
  EXPECT_EQ(out->GetPixel32(8, 2).r, 255);
  EXPECT_EQ(out->GetPixel32(9, 1).r, 0) << "the padding stays";
  EXPECT_EQ(out->GetPixel32(7, 0).r, 0);
  EXPECT_EQ(out->GetPixel32(6, 1).r, 0);
}

TEST(CapturePicturesTest, ASpriteNarrowerThanItsTextureIsCutOut) {
  auto texture = std::make_shared<rt::Texture2D>(4, 4, rt::TextureFormat::RGBA32, false);
  texture->SetPixel(2, 1, {1, 0, 0, 1});
  texture->Apply();
  auto whole = rt::Sprite::Create(texture, rt::Rect(0, 0, 4, 4));
  // A sprite that covers its whole texture gets that texture itself, not a copy, so writing to the
  // result would change the sprite's source.
  EXPECT_EQ(qm_capture::TextureFromSprite(whole.get()), texture);
  auto part = rt::Sprite::Create(texture, rt::Rect(2, 1, 2, 3));
  std::shared_ptr<rt::Texture2D> cut = qm_capture::TextureFromSprite(part.get());
  ASSERT_NE(cut, nullptr);
  EXPECT_NE(cut, texture);
  EXPECT_EQ(cut->Width(), 2);
  EXPECT_EQ(cut->Height(), 3);
  // The cut's origin is the rect's corner, so the red source pixel (2,1) becomes (0,0) and its
  // neighbour (3,1) becomes (1,0).
  EXPECT_EQ(cut->GetPixel32(0, 0).r, 255);
  EXPECT_EQ(cut->GetPixel32(1, 0).r, 0);
  EXPECT_EQ(qm_capture::TextureFromSprite(nullptr), nullptr);
}

TEST(CapturePicturesTest, TheCameraRollFolderFollowsThePlatform) {
  const rt::RuntimePlatform before = rt::Application::Platform();
  rt::Application::SetTemporaryCachePath("/cache/tmp");
  struct Case {
    rt::RuntimePlatform platform;
    std::string want;
  } cases[] = {
      {rt::RuntimePlatform::Android, "mnt/sdcard/DCIM/Camera/shot.png"},
      {rt::RuntimePlatform::IPhonePlayer, "/cache/tmp/shot.png"},
  };
  for (const Case& c : cases) {
    // Both cases pass the same Android folder; on iPhone it is ignored in favour of the temporary
    // cache path.
    rt::Application::SetPlatform(c.platform);
    EXPECT_EQ(qm_capture::PathCameraRoll("shot.png", "mnt/sdcard/DCIM/Camera/"), c.want);
  }
  rt::Application::SetPlatform(rt::RuntimePlatform::LinuxPlayer);
  std::string data = rt::Application::DataPath();
  while (!data.empty() && data.back() == '/') data.pop_back();
  // Trailing slashes had to go first, or this cut would remove only the slash: "/a/data/" must
  // give "/a", not "/a/data".
  const std::string parent = data.substr(0, data.rfind('/'));
  EXPECT_EQ(qm_capture::PathCameraRoll("shot.png", ""), parent + "/shot.png");
  // The platform is shared by the whole process, so later tests would see Linux without this. The
  // checks above are EXPECTs, which carry on after a failure and still reach it.
  rt::Application::SetPlatform(before);
}

}  // namespace
