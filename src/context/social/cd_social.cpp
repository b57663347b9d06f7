#include "context/social/cd_social.h"

#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/context_singleton.h"
#include "context/crafting/item_context_singletons.h"
#include "context/standin_calls.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "runtime/base/members.h"








void ResetSocialSingletons() {
  ResetItemContextSingletons();
  QmContextSingleton<CDFriend>::Reset();
  QmContextSingleton<CDPopupProfile>::Reset();
  QmContextSingleton<CDPopupFriendProfile>::Reset();
  CDPopupProfile::ShowPhotoPreview = nullptr;
  QmContextSingleton<CDVisitInfo>::Reset();
}
