/*
 * Hands a picked picture to the image crop window; the returned callback looks the window up at
 * each call and drops the picture without one.
 */
#include "ui/windows/photo/qm_photo_image_crop_open.h"

#include <utility>

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/photo/qm_ui_window_popup_image_crop.h"

std::function<void(const std::string& path, std::shared_ptr<rt::Texture2D> texture)> MakeQmPhotoShowImageCrop() {
  return [](const std::string& path, std::shared_ptr<rt::Texture2D> texture) {
    if (QmUIWindowPopupImageCrop* crop = QmUIMode::WindowImageCrop()) crop->ShowImageCrop(path, std::move(texture));
  };
}
