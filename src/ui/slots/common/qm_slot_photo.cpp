#include "src/ui/slots/common/qm_slot_photo.h"

#include "src/context/client_data.h"
#include "src/context/profile/cd_profile.h"
#include "src/context/user/cd_user.h"
#include "src/ui/shared/qm_ui_url_image_loader.h"
#include "src/ui/shared/qm_util_profile_image.h"

namespace QmSlotPhoto {

std::string OwnUserId() {
  CDUser* user = ClientData::MyUser();
  return user && user->Profile ? user->Profile->UserID().value_or("") : std::string();
}

bool IsOwnPlayer(const std::string& playerId) {
  if (playerId.empty()) return false;
  return playerId == OwnUserId();
}

std::string PlayerPhotoUrl(const std::string& playerId, const std::string& recordUrl) {
  if (!IsOwnPlayer(playerId)) return recordUrl;
  CDUser* user = ClientData::MyUser();
  return user && user->Profile ? user->Profile->GetMainProfileUrl() : recordUrl;
}

void ShowThumb(QmUIUrlImageLoader* loader, const std::string& url, rt::GameObject* placeholder) {
  QmUtil::SetProfileImage(url, loader, placeholder, true, true, nullptr, false);
}

void Release(QmUIUrlImageLoader* loader) {
  if (!loader) return;
  loader->ReleaseLoadedTexture();
}

}  // namespace QmSlotPhoto
