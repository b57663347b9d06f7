/*
 * Carries a new profile picture from the gallery or the camera to the image crop. Both buttons
 * close the window before the picture arrives, so the picker callbacks hold it through an rt::Ref
 * and look it up again when they run. The gallery path may also unload the sprite materials first;
 * SignUpPhoto brings them back when no permission was given, and OnImageLoadByPicked when the
 * picker returns no texture.
 */
#include "ui/windows/photo/qm_ui_window_popup_photo_select.h"

#include <memory>

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/sdk/photo_picker.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "integration/qm_platform_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowPopupPhotoSelect, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowPhotoSelect, Profile_Select, QmUIWindowPopupPhotoSelect)

#define QM_UI_PHOTO_SELECT_METHODS(X) X(OnButton_SignUpPhoto) X(OnButton_Camera) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIPhotoSelectMessages, QM_UI_PHOTO_SELECT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PHOTO_SELECT_METHODS)

namespace {
constexpr int32_t kUploadFailedBox = 7168;
}

// Until a real source is installed the answer is 0, which is not kMemoryLow, so nothing is
// unloaded or reloaded.
rt::Seam<QmPhotoMemoryKind>& PhotoMemoryKindSeam() {
  static rt::Seam<QmPhotoMemoryKind> seam("PhotoMemoryKind", "",
                                          [] { return std::make_shared<QmPhotoMemoryKind>([] { return 0; }); });
  return seam;
}
RT_SEAM_AT_START(PhotoMemoryKindSeam);

rt::Seam<QmPhotoShowImageCrop>& PhotoImageCropSeam() {
  static rt::Seam<QmPhotoShowImageCrop> seam("PhotoShowImageCrop", "windows", [] {
    return std::make_shared<QmPhotoShowImageCrop>([](const std::string&, std::shared_ptr<rt::Texture2D>) {});
  });
  return seam;
}
RT_SEAM_AT_START(PhotoImageCropSeam);

QmUIWindowPopupPhotoSelect::QmUIWindowPopupPhotoSelect() {
  RT_MESSAGE_METHODS(QmUIPhotoSelectMessages, QM_UI_PHOTO_SELECT_METHODS);
}

bool QmUIWindowPopupPhotoSelect::IsLowMemory() { return PhotoMemoryKindSeam().Get()() == kMemoryLow; }

// Each hiding frees the latch, so the next showing accepts a gallery press again.
void QmUIWindowPopupPhotoSelect::OnHideBefore() { IsButtonSignupPhoto = false; }

void QmUIWindowPopupPhotoSelect::OnButton_Close() { CloseWindow(); }

void QmUIWindowPopupPhotoSelect::OnButton_SignUpPhoto() {
  // A press that reaches the popup after the first one closed it opens no second picker.
  if (IsButtonSignupPhoto || !IsShowWindow()) return;
  // Set before the routine starts: the unload may take several frames with the window still open,
  // and a second press in that time must return above.
  IsButtonSignupPhoto = true;
  // The steps outlive this window, which closes before the permission is answered.
  QmTask::Get()->StartCoroutine(SignUpPhoto(this));
}

rt::Routine QmUIWindowPopupPhotoSelect::SignUpPhoto(rt::Ref<QmUIWindowPopupPhotoSelect> self) {
  // Kept for the whole routine, so the reload at the end answers only an unload that this run
  // made.
  const bool unloaded = IsLowMemory() && QmTk2dMaterialMgr::AllowMaterialForceUnLoad;
  if (unloaded) {
    rt::Routine unload = QmTk2dMaterialMgr::_ForceUnLoadAll();
    co_await unload;
  }
  // On the heap because the permission callback and this routine both use it, and either may
  // finish first.
  auto granted = std::make_shared<bool>(false);
  QmPlatformMgr* platform = QmPlatformMgr::Get();
  if (platform) {
    platform->CheckPermission(
        kStoragePermission,
        [self, granted] {
          *granted = true;
          rt::sdk::PhotoPicker::PickFromGallery(
              [self](std::shared_ptr<rt::Texture2D> texture, const std::string& path) {
                if (QmUIWindowPopupPhotoSelect* w = self.Get()) w->OnImageLoadByPicked(std::move(texture), path);
              });
        },
        kPermissionRefusedBox);
  }
  // Looked up only after the unload wait, during which the window may have gone.
  if (QmUIWindowPopupPhotoSelect* w = self.Get()) {
    w->CloseWindow();
    w->IsButtonSignupPhoto = false;
  }
  // A refused permission opens no picker: the materials come back at once.
  rt::NextFrame frame;
  // The permission wait is given a frame to be raised; checked too early, an unanswered request
  // could pass for a refused one.
  co_await frame;
  rt::WaitWhile asking{[] { return QmUiServices::IsPacketWaitHeld(eQmLock::_CheckPermission); }};
  co_await asking;
  // After a grant the picker is open and the materials stay out; its result decides about them in
  // OnImageLoadByPicked.
  if (unloaded && !*granted) QmTk2dMaterialMgr::ForceReLoadingAll();
}

void QmUIWindowPopupPhotoSelect::OnButton_Camera() {
  rt::Ref<QmUIWindowPopupPhotoSelect> self(this);
  rt::sdk::PhotoPicker::TakeCameraShot([self](std::shared_ptr<rt::Texture2D> texture, const std::string& path) {
    if (QmUIWindowPopupPhotoSelect* w = self.Get()) w->OnImageLoadByCamera(std::move(texture), path);
  });
  CloseWindow();
}

void QmUIWindowPopupPhotoSelect::OnImageLoadByPicked(std::shared_ptr<rt::Texture2D> texture, const std::string& path) {
  imagePath = path;
  if (texture) {
    PhotoImageCropSeam().Get()(path, std::move(texture));
    return;
  }
  if (IsLowMemory()) QmTk2dMaterialMgr::ForceReLoadingAll();
}

// A cancelled or empty shot simply ends here: the camera button unloaded no materials, so there
// are none to bring back.
void QmUIWindowPopupPhotoSelect::OnImageLoadByCamera(std::shared_ptr<rt::Texture2D> texture, const std::string& path) {
  imagePath = path;
  if (path != rt::sdk::PhotoPicker::kCancelledPath && texture) PhotoImageCropSeam().Get()(path, std::move(texture));
}

void QmUIWindowPopupPhotoSelect::ProcessByAfterUpload(bool IsSuccess) {
  if (IsSuccess) return;
  // The upload's own wait goes with the routine that raised it.
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kUploadFailedBox);
}
