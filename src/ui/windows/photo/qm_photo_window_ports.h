#pragma once
// The photo preview as the profile-image replies reach it (PhotoPreviewSeam).

#include <cstdint>
#include <string>

#include "requests/qm_request_profile_images.h"

class QmPhotoPreviewPort final : public IQmPhotoPreview {
 public:
  void UpdateByChangeUrl(int32_t slot, const std::string& url, bool isMain) override;
  void UpdateBySetMainProfileUrlByOrvik(const std::string& mainUrl) override;
  void UpdateByDeleteUrlByOrvik(int32_t mainProfileIndex) override;
};
