#pragma once
// A picked picture opens the image crop pop-up (qm_ui_window_popup_photo_select.h's
// QmPhotoShowImageCrop).

#include <functional>
#include <memory>
#include <string>

namespace rt {
class Texture2D;
}

std::function<void(const std::string& path, std::shared_ptr<rt::Texture2D> texture)> MakeQmPhotoShowImageCrop();
