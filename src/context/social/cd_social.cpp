#include "context/social/cd_social.h"

#include "context/context_singleton.h"

void ResetSocialSingletons() {
  QmContextSingleton<CDFriend>::Reset();
  CDFriend::RequestFriendListAgain = nullptr;
  QmContextSingleton<CDPopupProfile>::Reset();
  QmContextSingleton<CDPopupFriendProfile>::Reset();
  CDPopupProfile::ShowPhotoPreview = nullptr;
  QmContextSingleton<CDVisitInfo>::Reset();
}
