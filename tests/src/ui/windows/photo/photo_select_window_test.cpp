// The photo source popup over the phone stand-ins: one gallery picker for two quick presses, a
// refused storage permission opening none, the camera's cancel, and picked pictures going on
// to the crop with their file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "../../../integration_fixture.h"
#include "../windows_stage.h"
#include "runtime/engine/render/texture.h"
#include "runtime/sdk/permission_helper.h"
#include "runtime/sdk/photo_picker.h"
#include "foundation/util/qm_util_resources.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_select.h"

namespace {

using rt::sdk::PhotoPicker;

// The cases press the popup's buttons and then play the phone's part, answering or cancelling
// through PhotoPicker. The crop window is replaced at its seam by a list of paths, each with a
// flag for whether a texture came along, so an empty list means nothing reached the crop. The
// gallery goes through a permission check first, so the cases pump frames until the picker is
// pending, while the camera's picker is pending right after the press. The permission responder,
// the API level and the picked file outlive a window, so TearDown puts them back or deletes them.
class PhotoSelectWindowTest : public IntegrationTest {
 protected:
  void SetUp() override {
    IntegrationTest::SetUp();
    // The callback captures the shared list rather than the fixture, so it stays valid even if it
    // is still installed when the fixture is gone.
    auto crops = crops_;
    PhotoImageCropSeam().Install(
        QmPhotoShowImageCrop([crops](const std::string& path, std::shared_ptr<rt::Texture2D> texture) {
          crops->push_back({path, texture != nullptr});
        }));
    stage_ = std::make_unique<windows_test::WindowStage>();
    w_ = stage_->Make<QmUIWindowPopupPhotoSelect>("UI/Profile_Select");
    ASSERT_NE(w_, nullptr);
    QmUIWindow::ShowWindow(w_);
    Frames(3);
    // The desktop keeps documents beside the program, shared by the cases running in parallel.
    picture_ = QmUtil::pathForDocumentsFile("picked_" + std::to_string(::getpid()) + ".png");
    rt::Texture2D t(8, 8, rt::TextureFormat::RGB24, false);
    // A real PNG is written because the pick is loaded from disk: the crop must receive a texture
    // as well as the path.
    const std::vector<uint8_t> png = t.EncodeToPNG();
    // The write returns a value that is true on failure, hence the inverted check.
    ASSERT_FALSE(rt::WriteAllBytes(picture_, png.data(), png.size()));
  }
  void TearDown() override {
    rt::DeleteFile(picture_);
    stage_.reset();
    rt::sdk::PermissionHelper::Reset();
    QmPlatformMgr::ApiLevelOverride = 0;
    IntegrationTest::TearDown();
  }
  bool PermissionSettled() {
    return Pump([] { return !QmUiServices::IsPacketWaitHeld(eQmLock::_CheckPermission); });
  }

  std::shared_ptr<std::vector<std::pair<std::string, bool>>> crops_ =
      std::make_shared<std::vector<std::pair<std::string, bool>>>();
  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowPopupPhotoSelect* w_ = nullptr;
  std::string picture_;
};

TEST_F(PhotoSelectWindowTest, TwoPressesOpenOneGalleryAndThePickGoesToTheCrop) {
  w_->OnButton_SignUpPhoto();
  w_->OnButton_SignUpPhoto();
  ASSERT_TRUE(Pump([] { return PhotoPicker::Pending() == PhotoPicker::Source::Gallery; }));
  Frames(5);
  EXPECT_EQ(PhotoPicker::Opened(), 1);
  EXPECT_FALSE(w_->IsShowWindow()) << "the popup closes before the pick arrives";
  // The flag that swallowed the second press has to be down again, or the popup could not open the
  // gallery when shown next.
  EXPECT_FALSE(w_->IsButtonSignupPhoto);
  ASSERT_TRUE(PhotoPicker::Answer(picture_));
  // No frame is stepped after the answer, so the pick is loaded and handed on within that call.
  ASSERT_EQ(crops_->size(), 1u);
  EXPECT_EQ(crops_->front(), std::make_pair(picture_, true));
  EXPECT_EQ(w_->imagePath, picture_);
  // A cancelled pick opens nothing.
  QmUIWindow::ShowWindow(w_);
  Frames(3);
  w_->OnButton_SignUpPhoto();
  ASSERT_TRUE(Pump([] { return PhotoPicker::Pending() == PhotoPicker::Source::Gallery; }));
  ASSERT_TRUE(PhotoPicker::Cancel());
  // The count is still the one from the first pick.
  EXPECT_EQ(crops_->size(), 1u);
}

TEST_F(PhotoSelectWindowTest, ARefusedPermissionOpensNoPickerAndSaysSo) {
  // From API level 23 Android asks for such permissions at run time, so this level makes the popup
  // go through the request that the responder below refuses.
  QmPlatformMgr::ApiLevelOverride = 23;
  rt::sdk::PermissionHelper::SetResponder([](const rt::sdk::PermissionCall&) -> std::optional<bool> { return false; });
  w_->OnButton_SignUpPhoto();
  ASSERT_TRUE(Pump([&] { return !Ui().Shown().empty(); }));
  ASSERT_TRUE(PermissionSettled());
  Frames(5);
  EXPECT_EQ(Ui().Shown().back()->Spec().textId, QmUIWindowPopupPhotoSelect::kPermissionRefusedBox);
  EXPECT_EQ(PhotoPicker::Pending(), PhotoPicker::Source::None);
  // The count proves that no picker was opened and closed again in between, which the pending
  // source alone would not show.
  EXPECT_EQ(PhotoPicker::Opened(), 0);
  EXPECT_FALSE(w_->IsButtonSignupPhoto);
}

TEST_F(PhotoSelectWindowTest, TheCamerasCancelNeverReachesTheCrop) {
  w_->OnButton_Camera();
  ASSERT_EQ(PhotoPicker::Pending(), PhotoPicker::Source::Camera);
  ASSERT_TRUE(PhotoPicker::Cancel());
  // A cancelled camera reports this marker in place of a file path. It is kept in imagePath but
  // must not be handed to the crop.
  EXPECT_EQ(w_->imagePath, PhotoPicker::kCancelledPath);
  // Even with a picture, the path "Cancelled" goes nowhere.
  w_->OnImageLoadByCamera(std::make_shared<rt::Texture2D>(4, 4), PhotoPicker::kCancelledPath);
  EXPECT_TRUE(crops_->empty());
  // After a cancel the camera can be opened again, and the single entry that follows comes from
  // this second try.
  w_->OnButton_Camera();
  ASSERT_TRUE(PhotoPicker::Answer(picture_));
  ASSERT_EQ(crops_->size(), 1u);
  EXPECT_EQ(crops_->front().first, picture_);
}

}  // namespace
