/*
 * Returns a callback that looks the manager up at each call and drops the picture when there is
 * none.
 */
#include "ui_base/shared/qm_uploaded_image_cache.h"

#include <memory>
#include <string>
#include <utility>

#include "ui_base/shared/qm_url_image_load_manager.h"

QmUploadedImageCache MakeQmUploadedImageCache() {
  return [](const std::string& url, std::shared_ptr<rt::Texture2D> tex) {
    if (QmUrlImageLoadManager* cache = QmUrlImageLoadManager::Get()) cache->ApplyURlImageLoadInfo(url, std::move(tex));
  };
}
