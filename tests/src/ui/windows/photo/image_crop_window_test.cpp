// The image crop made by the window manager from its template: the size rules, a large picture
// scaled before it is shown, touches that wait three frames and never move the picture from a
// button, the pinch and move limits (after a quarter turn too), and the cuts of both types
// handed to the photo preview.

#include <memory>
#include <vector>

#include "../../../framework_fixture.h"
#include "context/client_data.h"
#include "network/qm_network.h"
#include "requests/qm_aws_mgr.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui/windows/photo/qm_ui_window_popup_image_crop.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"

namespace framework_test {
namespace {

std::shared_ptr<rt::Texture2D> Picture(int w, int h, rt::Color32 left, rt::Color32 right) {
  auto tex = std::make_shared<rt::Texture2D>(w, h, rt::TextureFormat::RGBA32, false);
  std::vector<rt::Color32> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = x < w / 2 ? left : right;
  tex->SetPixels32(px);
  tex->Apply(false);
  return tex;
}
constexpr rt::Color32 kRed{220, 30, 30, 255};
constexpr rt::Color32 kBlue{30, 30, 220, 255};

class ImageCropWindowTest : public FrameworkTest {
 protected:
  ImageCropWindowTest() { ClientData::SetCurrent(std::make_shared<ClientData>()); }
  ~ImageCropWindowTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ClientData::SetCurrent(nullptr);
  }
  QmUIWindowPopupImageCrop* Open(int w, int h, int cropType = 2) {
    QmUIWindowPopupImageCrop* crop = QmUIMode::WindowImageCrop();
    EXPECT_NE(crop, nullptr);
    if (!crop) return nullptr;
    h_ = h;
    crop->SetCropType(cropType);
    crop->ShowImageCrop("/pictures/p.png", Picture(w, h, kRed, kBlue));
    this->h.Step(5);
    return crop;
  }
  static rt::Vector3 At(rt::Component* c) { return c->GetTransform()->LocalPosition(); }
  int h_ = 0;
};

TEST_F(ImageCropWindowTest, SizeRules) {
  struct Scale {
    int w, h;
    bool scaled;
    int x, y;
  } scales[] = {{3000, 4000, false, 3000, 4000}, {5000, 3000, true, 2048, 1229}, {3000, 9000, true, 683, 2048}};
  for (const Scale& c : scales) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    int x = c.w, y = c.h;
    EXPECT_EQ(QmAWSMgr::GetResizeValue(c.w, c.h, 4096, 2048, x, y), c.scaled);
    if (c.scaled) {
      EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y));
    }
  }
  struct Shown {
    int w, h;
    float rate;
    float x, y;
  } shown[] = {{3000, 4000, 0.75f, 1536, 2048}, {200, 100, 2.f, 1000, 500}, {600, 600, 1.f, 600, 600}};
  for (const Shown& c : shown) {
    SCOPED_TRACE(testing::Message() << "shown " << c.w << "x" << c.h);
    const rt::Vector2 s = QmUIWindowPopupImageCrop::ShownSize(c.w, c.h, c.rate, {400, 400});
    EXPECT_EQ(std::make_pair(s.x, s.y), std::make_pair(c.x, c.y));
  }
  const rt::Vector2 tall = QmUIWindowPopupImageCrop::ZoomLimit(3000, 4000, 0.75f);
  EXPECT_EQ(std::make_pair(tall.x, tall.y), std::make_pair(3072.f, 4096.f));
  const rt::Vector2 wide = QmUIWindowPopupImageCrop::ZoomLimit(400, 200, 2.f);
  EXPECT_EQ(std::make_pair(wide.x, wide.y), std::make_pair(4096.f, 2048.f));
  const rt::Vector2 big = QmUIWindowPopupImageCrop::ZoomLimit(5000, 4500, 5000.f / 4500.f);
  EXPECT_EQ(std::make_pair(big.x, big.y), std::make_pair(5000.f, 4500.f));
}

TEST_F(ImageCropWindowTest, ALargePictureIsScaledBeforeItIsShown) {
  QmUIWindowPopupImageCrop* crop = Open(4200, 300);
  ASSERT_NE(crop, nullptr);
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  // The worker thread runs in real time: frames until it is done.
  for (int i = 0; i < 200000 && QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce); ++i) h.Step();
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  ASSERT_NE(crop->CurrentTex, nullptr);
  EXPECT_EQ(std::make_pair(crop->CurrentTex->Width(), crop->CurrentTex->Height()), std::make_pair(2048, 147));
  EXPECT_EQ(crop->image_RenderCropType->mainTexture(), crop->CurrentTex);
  EXPECT_EQ(crop->image_RenderCropType->width(), 2048);
  // Hiding lets the picture go.
  QmUIWindow::CloseWindow(crop);
  h.Step(3);
  EXPECT_EQ(crop->CurrentTex, nullptr);
  EXPECT_EQ(crop->image_RenderCropType->mainTexture(), nullptr);
}

TEST_F(ImageCropWindowTest, TouchesWaitThreeFramesAndNeverMoveFromAButton) {
  QmUIWindowPopupImageCrop* crop = Open(600, 600);
  ASSERT_NE(crop, nullptr);
  rt::Component* pic = crop->image_RenderCropType.Get();
  ASSERT_EQ(At(pic).x, 0);
  rt::InputDevice::TouchDown(0, {640, 360});
  float x = 640;
  for (int frame = 0; frame < 3; ++frame) {
    h.Step();
    x += 10;
    rt::InputDevice::TouchMove(0, {x, 360});
  }
  EXPECT_EQ(At(pic).x, 0) << "the first three frames of a touch do nothing";
  for (int frame = 0; frame < 30; ++frame) {
    h.Step();
    x += 10;
    rt::InputDevice::TouchMove(0, {x, 360});
  }
  h.Step();
  // 600 wide under a 400 frame: at most 100 either side.
  EXPECT_EQ(At(pic).x, 100);
  rt::InputDevice::TouchUp(0);
  h.Step(2);
  // A touch that starts on the turn button moves nothing.
  const rt::Vector3 before = At(pic);
  rt::InputDevice::TouchDown(1, {640 - 200, 360 - 300});
  for (int frame = 0; frame < 10; ++frame) {
    h.Step();
    rt::InputDevice::TouchMove(1, {640 - 200 - 4.f * frame, 360 - 300});
  }
  h.Step();
  EXPECT_EQ(At(pic).x, before.x);
  rt::InputDevice::TouchUp(1);
  h.Step();
}

TEST_F(ImageCropWindowTest, PinchAndMoveLimitsFollowTheTurnedPicture) {
  QmUIWindowPopupImageCrop* crop = Open(900, 600);
  ASSERT_NE(crop, nullptr);
  rt::ui::UITexture* pic = crop->image_RenderCropType.Get();
  ASSERT_EQ(std::make_pair(pic->width(), pic->height()), std::make_pair(900, 600));
  crop->Zoom(false, 250);  // 525 x 350: lower than the frame
  EXPECT_EQ(std::make_pair(pic->width(), pic->height()), std::make_pair(900, 600));
  crop->Zoom(true, 100);
  EXPECT_EQ(std::make_pair(pic->width(), pic->height()), std::make_pair(1050, 700));
  crop->Zoom(true, 5000);  // past the zoom limit
  EXPECT_EQ(std::make_pair(pic->width(), pic->height()), std::make_pair(1050, 700));
  crop->Zoom(false, 100);
  const float frameY = At(crop->SelectArea.Get()).y;
  crop->Move({1000, 1000});
  EXPECT_EQ(std::make_pair(At(pic).x, At(pic).y), std::make_pair(250.f, frameY + 100));
  crop->OnButton_Rotation();
  EXPECT_EQ(crop->QuarterTurns(), 1);
  // Turned, the 600 side lies across: 100 across, 250 up and down.
  EXPECT_EQ(std::make_pair(At(pic).x, At(pic).y), std::make_pair(100.f, frameY + 100));
  crop->Move({1000, 1000});
  EXPECT_EQ(std::make_pair(At(pic).x, At(pic).y), std::make_pair(100.f, frameY + 250));
}

TEST_F(ImageCropWindowTest, ATypeOneCutCopiesTheFramesPixelsToThePreview) {
  struct LiveNetwork {
    eQmNetworkKind previous = QmNetwork::Kind;
    LiveNetwork() { QmNetwork::Kind = eQmNetworkKind::Orvik; }
    ~LiveNetwork() { QmNetwork::Kind = previous; }
  } live;
  QmUIWindowPopupPhotoPreview* preview = QmUIMode::WindowPhotoPreview();
  ASSERT_NE(preview, nullptr);
  QmUIWindowPopupImageCrop* crop = Open(200, 200, 1);
  ASSERT_NE(crop, nullptr);
  ASSERT_EQ(crop->SelectArea->width(), 200);  // half of the template's 400
  EXPECT_EQ(std::make_pair(crop->maxSize.x, crop->maxSize.y), std::make_pair(512.f, 512.f));
  crop->Move({1000, 0});  // 512 wide, 200 frame, 100 least: 156 to the right at most
  EXPECT_EQ(At(crop->SelectArea.Get()).x, At(crop->image.Get()).x + 156);
  crop->OnButton_Confirm();
  std::shared_ptr<rt::Texture2D> handed;
  for (int i = 0; i < 200 && !handed; ++i) {
    h.Step();
    handed = preview->CurrentTex;
  }
  ASSERT_NE(handed, nullptr);
  // x 312 / 512 of 200 = 121, width 200 / 512 of 200 = 78: all from the blue half.
  EXPECT_EQ(std::make_pair(handed->Width(), handed->Height()), std::make_pair(78, 78));
  EXPECT_EQ(handed->GetPixel32(0, 0).b, kBlue.b);
  EXPECT_EQ(handed->GetPixel32(77, 77).r, kBlue.r);
  EXPECT_FALSE(crop->IsShowWindow());
}

// The UI root brings the render camera the cut is read from: the cut is what the screen shows
// inside the frame, and the window gives way to the preview. Without that camera nothing is cut.
TEST_F(ImageCropWindowTest, ATypeTwoCutIsWhatTheScreenShowsInsideTheFrame) {
  struct LiveNetwork {
    eQmNetworkKind previous = QmNetwork::Kind;
    LiveNetwork() { QmNetwork::Kind = eQmNetworkKind::Orvik; }
    ~LiveNetwork() { QmNetwork::Kind = previous; }
  } live;
  QmUIWindowPopupPhotoPreview* preview = QmUIMode::WindowPhotoPreview();
  ASSERT_NE(preview, nullptr);
  QmUIWindowPopupImageCrop* crop = Open(600, 600);
  ASSERT_NE(crop, nullptr);
  QmUIRenderCamMgr* mgr = QmUIRenderCamMgr::Get();
  ASSERT_NE(mgr, nullptr) << "the UI root has no render camera";
  ASSERT_NE(mgr->RenderCamera(), nullptr);
  EXPECT_FALSE(mgr->RenderCamera()->Enabled()) << "it draws only when a cut asks";
  // Moved just before the confirm: the cut is read once the moved picture is drawn.
  crop->Move({100, 0});  // the picture spans -200..400: red up to 100, blue after
  const rt::Rect rect = crop->GetCropRect();
  EXPECT_EQ(std::make_pair(rect.width, rect.height), std::make_pair(400.f, 400.f));
  crop->OnButton_Confirm();
  std::shared_ptr<rt::Texture2D> handed;
  for (int i = 0; i < 200 && !handed; ++i) {
    h.Step();
    handed = preview->CurrentTex;
  }
  ASSERT_NE(handed, nullptr) << "the cut never reached the preview";
  EXPECT_EQ(std::make_pair(handed->Width(), handed->Height()), std::make_pair(400, 400));
  // The moved picture's red half reaches 100 right of the frame's centre (300 of 400).
  const rt::Color32 left = handed->GetPixel32(250, 200), right = handed->GetPixel32(350, 200);
  EXPECT_GT(left.r, 150) << "red up to the moved boundary, the frame itself hidden";
  EXPECT_LT(left.b, 100);
  EXPECT_GT(right.b, 150);
  EXPECT_LT(right.r, 100);
  const rt::Color32 corner = handed->GetPixel32(0, 0), far = handed->GetPixel32(399, 399);
  EXPECT_GT(corner.r, 150) << "the picture fills the frame to its corners";
  EXPECT_GT(far.b, 150);
  h.Step(3);
  EXPECT_FALSE(crop->IsShowWindow());
  EXPECT_FALSE(mgr->RenderCamera()->Enabled());

  // Without a render camera nothing is captured and the window stays open.
  rt::GameObject::Destroy(mgr->GetGameObject());
  h.Step();
  ASSERT_EQ(QmUIRenderCamMgr::Get(), nullptr);
  crop = Open(600, 600);
  ASSERT_NE(crop, nullptr);
  crop->OnButton_Confirm();
  h.Step(40);
  EXPECT_TRUE(crop->IsShowWindow());
  EXPECT_TRUE(crop->BGPanel->ActiveSelf());
  EXPECT_TRUE(crop->SelectArea->GetGameObject()->ActiveSelf());
  EXPECT_EQ(preview->CurrentTex, handed) << "nothing new handed on";
}

}  // namespace
}  // namespace framework_test
