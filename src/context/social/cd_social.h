#pragma once
// The look and social contexts the player model makes and calls (the visit's are
// context/visit/cd_friend_home.h).

#include <cstdint>
#include <memory>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "runtime/binding/context.h"
#include "context/character/cd_avatar.h"
#include "context/postbox/cd_post_box.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_popup_profile.h"
#include "context/social/cd_profile_greeting.h"

struct UserInfo;
struct UserAvatar;
struct UserFoodTable;
class CDProfile;
class CDLevelInfo;
class CDHome;

// Every singleton of the social contexts back to a new one.
void ResetSocialSingletons();

