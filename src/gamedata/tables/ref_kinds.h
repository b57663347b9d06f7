#pragma once
// The kind enums that many tables share: price, reward, atlas, content opening, push, icon tag,
// UI link, value format and loading tip kinds.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

#define QM_ENUM_Ref_PriceType(X) \
  X(GOLD, 0) X(CASH, 1) X(HEART, 2) X(ACTIONPOINT, 3) X(MPOINT, 5) X(DBADGE, 9) \
  X(REALCASH, 98) X(DEFAULT, 99) X(Max, 100)
QM_DECLARE_ENUM(Ref_PriceType, QM_ENUM_Ref_PriceType)

#define QM_ENUM_Ref_RewardType(X) \
  X(NONE, 0) X(EXP, 1) X(GOLD, 2) X(HEART, 3) X(CASH, 4) X(ITEM, 5) X(GOODFEELING, 6) \
  X(ZONE, 7) X(MPOINT, 8) X(DBADGE, 9) X(Max, 10)
QM_DECLARE_ENUM(Ref_RewardType, QM_ENUM_Ref_RewardType)

#define QM_ENUM_Type_AtlasType(X) \
  X(UIATLAS, 0) X(ICONATLAS, 1) X(INGAMEATLAS, 2) X(LUCKYBOXGOODSATLAS, 3) X(ROOM, 4) \
  X(SEASONSHOP, 5) X(LUCKYBOXATLAS, 6) X(Max, 7)
QM_DECLARE_ENUM(Type_AtlasType, QM_ENUM_Type_AtlasType)

#define QM_ENUM_Ref_OpenType(X) \
  X(USERLEVEL, 1) X(HAVEROOM, 2) X(WORLDLEVELALL, 3) X(CRAFTINGLEVELALL, 4) X(WORLDLEVEL, 5) \
  X(CRAFTINGLEVEL, 6) X(HAVEITEM, 7) X(HAVEITEMGRADE, 8) X(ZONEOPEN, 9) X(QUESTCLEAR, 10)   \
  X(TOTALDECO, 11) X(NPCGFLEVEL, 12) X(ASSOCIATIONLEVEL, 13) X(Max, 14)
QM_DECLARE_ENUM(Ref_OpenType, QM_ENUM_Ref_OpenType)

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

#define QM_ENUM_Ref_UiLinkType(X)                                                           \
  X(NONE, 0) X(MAILBOX, 1) X(REQUESTBOARD, 2) X(WARDROBE, 3) X(MARKET, 4) X(NPCSHOP, 5)     \
  X(INVENTORY, 6) X(FRIEND, 7) X(PROFILE, 8) X(TIMELINE, 9) X(ROOMEDIT, 10) X(ZONEOPEN, 11) \
  X(SCREENSHOT, 12) X(CASHSHOP, 13) X(SHOP, 14) X(FRIENDSADD, 15) X(LUCKYBOX, 16)           \
  X(BOOK, 17) X(GUILD, 18) X(AIRBALLOON, 19) X(VOYAGE, 20) X(Max, 21)
QM_DECLARE_ENUM(Ref_UiLinkType, QM_ENUM_Ref_UiLinkType)

#define QM_ENUM_Ref_ValueFormatType(X) \
  X(NONE, 0) X(TIME, 1) X(PERCENT, 2) X(COUNT, 3) X(ITEMNAME, 4) X(TIME100, 5) X(Max, 6)
QM_DECLARE_ENUM(Ref_ValueFormatType, QM_ENUM_Ref_ValueFormatType)

#define QM_ENUM_Type_LoadingType(X) X(STARTAPP, 0) X(VISITFILED, 1) X(OPENING1, 2) X(Max, 3)
QM_DECLARE_ENUM(Type_LoadingType, QM_ENUM_Type_LoadingType)

}  // namespace Quenmar::GameData
