// Pictures of the photo preview in own mode with a freshly cropped picture and of the image crop
// with a moved picture under its frame, made by the window manager from their templates and
// drawn by the software renderer; the preview's arrows by the photos on either side.

#include <memory>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "runtime/engine/game_object.h"
#include "context/social/cd_popup_profile.h"
#include "runtime/engine/render/texture.h"
#include "ui/windows/photo/qm_ui_window_popup_image_crop.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"

namespace framework_test {
namespace {

using windows_test::At;
using windows_test::Near;

// Each case runs on its own current ClientData, so slots and flags set in one case do not reach
// the next. The cases take a window from QmUIMode, step frames so it can settle, show it a texture
// built in memory, and then read either the captured screen or the active state of its objects.
class PhotoPreviewPictureTest : public FrameworkTest {
 protected:
  PhotoPreviewPictureTest() { ClientData::SetCurrent(std::make_shared<ClientData>()); }
  ~PhotoPreviewPictureTest() override {
    // The windows and the common UI are reset while the client data is still current, so whatever
    // they read from it on the way down is still there. It is cleared last.
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ClientData::SetCurrent(nullptr);
  }
};

TEST_F(PhotoPreviewPictureTest, OwnModeShowsTheCroppedPictureAndItsButtons) {
  QmUIWindowPopupPhotoPreview* w = QmUIMode::WindowPhotoPreview();
  ASSERT_NE(w, nullptr);
  h.Step(2);
  // Set before the preview is shown, because the main photo button is one of the three points
  // sampled below.
  CDPopupProfile::Get()->SetIsEnableMainProfileButton(true);
  auto tex = std::make_shared<rt::Texture2D>(64, 64, rt::TextureFormat::RGBA32, false);
  // One flat colour over the whole picture, so a single sampled point is enough to recognise it.
  tex->SetPixels32(std::vector<rt::Color32>(64 * 64, rt::Color32{230, 150, 40, 255}));
  tex->Apply(false);
  w->ShowPhotoPreview("/pictures/cut.png", tex, true);
  h.Step(5);
  windows_test::Paint(w->GetGameObject());
  // A flat backdrop of known colour keeps the capture independent of whatever the camera would
  // clear to.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  h.Step(20);
  ASSERT_TRUE(w->IsShowWindow());
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The sample is a float colour, so the bytes are divided by 255: 230, 150 and 40 become about
  // 0.90, 0.59 and 0.16.
  EXPECT_TRUE(Near(At(*pic, 0, 60), 230 / 255.f, 150 / 255.f, 40 / 255.f)) << "the cropped picture";
  EXPECT_TRUE(Near(At(*pic, -240, -260), 0.36f, 0.62f, 0.34f)) << "the main photo button";
  EXPECT_TRUE(Near(At(*pic, 240, -260), 0.8f, 0.3f, 0.3f)) << "the delete button";
  windows_test::KeepPicture("QM_PHOTO_PREVIEW_PNG");
}

// The arrows lead only towards another photo: with none to one side, that arrow is off.
TEST_F(PhotoPreviewPictureTest, AnArrowShowsOnlyWithAPhotoOnItsSide) {
  QmUIWindowPopupPhotoPreview* w = QmUIMode::WindowPhotoPreview();
  ASSERT_NE(w, nullptr);
  h.Step(2);
  auto tex = std::make_shared<rt::Texture2D>(8, 8, rt::TextureFormat::RGBA32, false);
  w->ShowPhotoPreview("/pictures/cut.png", tex, true);
  h.Step(2);
  ASSERT_TRUE(w->IsShowWindow());
  rt::GameObject* left = w->GetGameObject()->FindChild("Btn_MoveLeft");
  rt::GameObject* right = w->GetGameObject()->FindChild("Btn_MoveRight");
  ASSERT_TRUE(left && right);
  CDProfile& me = *ClientData::MyUser()->Profile;
  // Only slots 2 and 4 hold a photo. Slot 3 is empty yet has one on either side, so both arrows
  // show; slot 2 has nothing below it and slot 4 nothing above it. Slots 1 and 5 show that the
  // selected slot need not hold a photo and that the arrows do not wrap round.
  me.SetProfileUrlByIdx(2, std::string("p/b.jpg"));
  me.SetProfileUrlByIdx(4, std::string("p/d.jpg"));
  const struct {
    int32_t slot;
    bool left, right;
  } cases[] = {{2, false, true}, {3, true, true}, {4, true, false}, {1, false, true}, {5, true, false}};
  for (const auto& c : cases) {
    CDPopupProfile::Get()->SetCurrentSlotIdx(c.slot);
    // The arrows are read one frame after the slot changes.
    h.Step(1);
    EXPECT_EQ(left->ActiveSelf(), c.left) << "slot " << c.slot;
    EXPECT_EQ(right->ActiveSelf(), c.right) << "slot " << c.slot;
  }
}

TEST_F(PhotoPreviewPictureTest, TheCropShowsThePictureUnderItsFrame) {
  QmUIWindowPopupImageCrop* crop = QmUIMode::WindowImageCrop();
  ASSERT_NE(crop, nullptr);
  h.Step(2);
  auto tex = std::make_shared<rt::Texture2D>(600, 450, rt::TextureFormat::RGBA32, false);
  std::vector<rt::Color32> px(600 * 450);
  // The rows are split into a blue and a yellow band at half the height, 225 of 450.
  for (int y = 0; y < 450; ++y)
    for (int x = 0; x < 600; ++x)
      px[static_cast<size_t>(y) * 600 + x] = y < 225 ? rt::Color32{70, 130, 200, 255} : rt::Color32{240, 200, 90, 255};
  tex->SetPixels32(px);
  tex->Apply(false);
  crop->ShowImageCrop("/pictures/p.png", tex);
  h.Step(5);
  crop->Move({60, 30});
  windows_test::Paint(crop->GetGameObject());
  h.Step(20);
  ASSERT_TRUE(crop->IsShowWindow());
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(Near(At(*pic, 265, -300), 0.36f, 0.62f, 0.34f)) << "the use button, beside turn and cancel";
  // Only the dark colour is ruled out, so the check holds whichever of the two bands lies at this
  // point after the move.
  EXPECT_FALSE(Near(At(*pic, 0, 40), 0.1f, 0.1f, 0.12f)) << "the picture shows under the frame";
  windows_test::KeepPicture("QM_IMAGE_CROP_PNG");
}

}  // namespace
}  // namespace framework_test
