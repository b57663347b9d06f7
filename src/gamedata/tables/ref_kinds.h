/*
 * Holds small kind enums, each written as a member list that is declared here and passed again to
 * QM_DEFINE_ENUM in ref_kinds.cpp. A new enum therefore needs a line in both places, while a new
 * member only needs its entry in the list. Each list ends with Max, one above its last kind, so a
 * kind added at the end takes the old number of Max and Max moves up by one.
 */
#pragma once
// The kind enums of the framework tables: open-condition tooltips, push, icon tag, value format
// and loading tip kinds.

#include "gamedata/framework/dbc_enum.h"
// The price, reward, atlas, open-condition and UI-link kinds, shared with the world tables.
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// The kinds start at 1, so a zero value matches no member, unlike in Ref_IconTagType, where 0 is
// NONE. With kinds 1 to 3, Max is 4 and so not the number of kinds.
#define QM_ENUM_Ref_OpenTooltipType(X) \
  X(OPENCONDITION, 1) X(UPGRADECONDITION, 2) X(BUYCONDITION, 3) X(Max, 4)
QM_DECLARE_ENUM(Ref_OpenTooltipType, QM_ENUM_Ref_OpenTooltipType)

#define QM_ENUM_Ref_PushData(X)                                                               \
  X(FARMING_PUSH, 1) X(UPGRADE_PUSH, 2) X(NPCSHOP_PUSH, 3) X(COMEBACK_PUSH, 4)                 \
  X(FOOD_PUSH_NOTICE, 5) X(MARKET_PUSH_NOTICE, 6) X(POSTBOX_PUSH_NOTICE, 7)                    \
  X(GUESTBOOK_NEW_PUSH_NOTICE, 8) X(GUESTBOOK_NEW_NOTICE, 9) X(GUESTBOOK_REPLY_NOTICE, 10)     \
  X(GUESTBOOK_REPLY_DELETE_NOTICE, 11) X(GUESTBOOK_FOLLOWER_NOTICE, 12)                        \
  X(TIMELINE_NEW_NOTICE, 13) X(TIMELINE_REPLY_NOTICE, 14) X(TIMELINE_LIKE_NOTICE, 15)          \
  X(TIMELINE_REPLYLIKE_NOTICE, 16) X(REQUEST_FINISH_NOTICE, 17) X(FOOD_NOTICE, 18)             \
  X(BLOCKED_NOTICE, 19) X(UNBLOCKED_NOTICE, 20) X(FOLLOW_NOTICE, 21) X(UNFOLLOW_NOTICE, 22)    \
  X(GACHA_PUSH, 23) X(REFUSE_GUILD_NOTICE, 24) X(ACCEPT_GUILD_NOTICE, 25)                      \
  X(EXCEPT_GUILD_NOTICE, 26) X(GUILD_LEVELUP_NOTICE, 27) X(ARRIVAL_HAB_NOTICE, 28)             \
  X(TRANSFER_GUILDMASTER_NOTICE, 29) X(NEW_MEMBERREQUEST_NOTICE, 30)                           \
  X(NEW_GUILDBOARD_NOTICE, 31) X(Max, 32)
QM_DECLARE_ENUM(Ref_PushData, QM_ENUM_Ref_PushData)

#define QM_ENUM_Ref_IconTagType(X) \
  X(NONE, 0) X(NEW, 1) X(SALE, 2) X(HOT, 3) X(EVENT, 4) X(PREMIUM, 5) X(Max, 6)
QM_DECLARE_ENUM(Ref_IconTagType, QM_ENUM_Ref_IconTagType)

#define QM_ENUM_Ref_ValueFormatType(X) \
  X(NONE, 0) X(TIME, 1) X(PERCENT, 2) X(COUNT, 3) X(ITEMNAME, 4) X(TIME100, 5) X(Max, 6)
QM_DECLARE_ENUM(Ref_ValueFormatType, QM_ENUM_Ref_ValueFormatType)

#define QM_ENUM_Type_LoadingType(X) X(STARTAPP, 0) X(VISITFILED, 1) X(OPENING1, 2) X(Max, 3)
QM_DECLARE_ENUM(Type_LoadingType, QM_ENUM_Type_LoadingType)

}  // namespace Quenmar::GameData
