/*
 * Resets the friend singleton and both profile popup singletons together.
 */
#include "context/social/cd_social.h"

#include "context/context_singleton.h"

void ResetSocialSingletons() {
  QmContextSingleton<CDFriend>::Reset();
  QmContextSingleton<CDPopupProfile>::Reset();
  QmContextSingleton<CDPopupFriendProfile>::Reset();
}
