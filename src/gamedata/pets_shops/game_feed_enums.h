#pragma once
// Enumerations of the game feed and greeting script tables.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The kinds of game feed; no member has the value 0.
#define QM_ENUM_Ref_GameFeed(X) \
  X(LEVELUP, 1) \
  X(ZONEOPEN, 2) \
  X(UPGRADE, 3) \
  X(CRAFT, 4) \
  X(DYE, 5) \
  X(REQUEST, 6) \
  X(MARKET, 7) \
  X(ACHIEVEMENT, 8) \
  X(AVATAR, 9) \
  X(FIELD, 10) \
  X(FOOD, 11) \
  X(SHARE, 12) \
  X(FORTUNE, 13) \
  X(LUCKYBOX, 14) \
  X(CHATCHANNEL, 15) \
  X(BOX, 16) \
  X(Max, 17) \

QM_DECLARE_ENUM(Ref_GameFeed, QM_ENUM_Ref_GameFeed)

// The moment a greeting line belongs to; no member has the value 0.
#define QM_ENUM_Type_FriendScriptType(X) \
  X(FSGETHEART, 1) \
  X(FSEATFOOD, 2) \
  X(FSSITCHAIR, 3) \
  X(Max, 4) \

QM_DECLARE_ENUM(Type_FriendScriptType, QM_ENUM_Type_FriendScriptType)

}  // namespace Quenmar::GameData
