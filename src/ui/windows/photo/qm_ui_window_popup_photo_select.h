#pragma once
// Where a new profile picture comes from (window type Profile_Select): the phone's gallery,
// after the storage permission, or its camera. The picture and its file go on to the image crop.
// On a low-memory device the field's sprite materials are unloaded before the gallery opens
// and loaded again on every way out that does not go on to the crop.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/base/seam.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt {
class Texture2D;
}

// The device's memory class (eQmMemory: None 0, Low 1, Mid 2, High 3), as the game status knows it.
using QmPhotoMemoryKind = std::function<int32_t()>;
rt::Seam<QmPhotoMemoryKind>& PhotoMemoryKindSeam();

// The image crop window, opened on a picked picture (it owns the texture from then on).
using QmPhotoShowImageCrop = std::function<void(const std::string& path, std::shared_ptr<rt::Texture2D> texture)>;
rt::Seam<QmPhotoShowImageCrop>& PhotoImageCropSeam();

class QmUIWindowPopupPhotoSelect : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupPhotoSelect);
  QmUIWindowPopupPhotoSelect();

  static constexpr int32_t kMemoryLow = 1;
  static constexpr const char* kStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr int32_t kPermissionRefusedBox = 7190;

  std::string imagePath;
  bool IsButtonSignupPhoto = false;

  void ShowPhotoSelect() { ShowWindow(); }
  void OnButton_SignUpPhoto();
  void OnButton_Camera();
  void OnButton_Close();
  void OnImageLoadByPicked(std::shared_ptr<rt::Texture2D> texture, const std::string& path);
  void OnImageLoadByCamera(std::shared_ptr<rt::Texture2D> texture, const std::string& path);
  // The preview's upload ended: a failure is reported.
  static void ProcessByAfterUpload(bool IsSuccess);

 protected:
  void OnHideBefore() override;

 private:
  static rt::Routine SignUpPhoto(rt::Ref<QmUIWindowPopupPhotoSelect> self);
  static bool IsLowMemory();
};
