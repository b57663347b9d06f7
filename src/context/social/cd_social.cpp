#include "context/social/cd_social.h"

#include "context/context_singleton.h"
#include "context/crafting/item_context_singletons.h"

void ResetSocialSingletons() {
  ResetItemContextSingletons();
  QmContextSingleton<CDFriend>::Reset();
  CDFriend::RequestFriendListAgain = nullptr;
  QmContextSingleton<CDPopupProfile>::Reset();
  QmContextSingleton<CDPopupFriendProfile>::Reset();
  CDPopupProfile::ShowPhotoPreview = nullptr;
  QmContextSingleton<CDVisitInfo>::Reset();
}
