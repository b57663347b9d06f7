/*
 * Pairs names with codes in the same list-and-declare form as world_enums.h. Tables use them as
 * ENUM details: Ref_PriceType types the pass price of a quest step and the buy price of a room,
 * and Ref_RewardType the three reward slots of a request. GOLD is 0 in the first but 2 in the
 * second, so a code has meaning only within its own enumeration.
 */
#pragma once
// Enumerations of neighbouring subsystems that the world tables store: price and reward kinds,
// atlases, open conditions, window links, emotions and production kinds. Other table groups
// hold the same columns; keep one definition of each when the groups meet.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// Codes start at 1, so 0 names no condition. Max is one above the highest code, which equals a
// count plus one only without gaps: here it is 14 after 13 names, but Ref_PriceType has Max 100
// for eight names.
#define QM_ENUM_Ref_OpenType(X) \
  X(USERLEVEL, 1) \
  X(HAVEROOM, 2) \
  X(WORLDLEVELALL, 3) \
  X(CRAFTINGLEVELALL, 4) \
  X(WORLDLEVEL, 5) \
  X(CRAFTINGLEVEL, 6) \
  X(HAVEITEM, 7) \
  X(HAVEITEMGRADE, 8) \
  X(ZONEOPEN, 9) \
  X(QUESTCLEAR, 10) \
  X(TOTALDECO, 11) \
  X(NPCGFLEVEL, 12) \
  X(ASSOCIATIONLEVEL, 13) \
  X(Max, 14) \

// The blank line before this declaration ends the list macro, whose last entry still carries a
// backslash.
QM_DECLARE_ENUM(Ref_OpenType, QM_ENUM_Ref_OpenType)

#define QM_ENUM_Ref_PriceType(X) \
  X(GOLD, 0) \
  X(CASH, 1) \
  X(HEART, 2) \
  X(ACTIONPOINT, 3) \
  X(MPOINT, 5) \
  X(DBADGE, 9) \
  X(REALCASH, 98) \
  X(DEFAULT, 99) \
  X(Max, 100) \

QM_DECLARE_ENUM(Ref_PriceType, QM_ENUM_Ref_PriceType)

#define QM_ENUM_Ref_RewardType(X) \
  X(NONE, 0) \
  X(EXP, 1) \
  X(GOLD, 2) \
  X(HEART, 3) \
  X(CASH, 4) \
  X(ITEM, 5) \
  X(GOODFEELING, 6) \
  X(ZONE, 7) \
  X(MPOINT, 8) \
  X(DBADGE, 9) \
  X(Max, 10) \

QM_DECLARE_ENUM(Ref_RewardType, QM_ENUM_Ref_RewardType)

#define QM_ENUM_Ref_UiLinkType(X) \
  X(NONE, 0) \
  X(MAILBOX, 1) \
  X(REQUESTBOARD, 2) \
  X(WARDROBE, 3) \
  X(MARKET, 4) \
  X(NPCSHOP, 5) \
  X(INVENTORY, 6) \
  X(FRIEND, 7) \
  X(PROFILE, 8) \
  X(TIMELINE, 9) \
  X(ROOMEDIT, 10) \
  X(ZONEOPEN, 11) \
  X(SCREENSHOT, 12) \
  X(CASHSHOP, 13) \
  X(SHOP, 14) \
  X(FRIENDSADD, 15) \
  X(LUCKYBOX, 16) \
  X(BOOK, 17) \
  X(GUILD, 18) \
  X(AIRBALLOON, 19) \
  X(VOYAGE, 20) \
  X(Max, 21) \

QM_DECLARE_ENUM(Ref_UiLinkType, QM_ENUM_Ref_UiLinkType)

#define QM_ENUM_Ref_UserEmotion(X) \
  X(HAPPY, 1) \
  X(ANGRY, 2) \
  X(SAD, 3) \
  X(SHY, 4) \
  X(SHOCK, 5) \
  X(THINK, 6) \
  X(HI, 7) \
  X(EXCITING, 8) \
  X(NOTHING, 100) \
  X(Max, 101) \

QM_DECLARE_ENUM(Ref_UserEmotion, QM_ENUM_Ref_UserEmotion)

#define QM_ENUM_Type_AtlasType(X) \
  X(UIATLAS, 0) \
  X(ICONATLAS, 1) \
  X(INGAMEATLAS, 2) \
  X(LUCKYBOXGOODSATLAS, 3) \
  X(ROOM, 4) \
  X(SEASONSHOP, 5) \
  X(LUCKYBOXATLAS, 6) \
  X(Max, 7) \

QM_DECLARE_ENUM(Type_AtlasType, QM_ENUM_Type_AtlasType)

#define QM_ENUM_Type_MakeType(X) \
  X(CROP, 1) \
  X(TREE, 2) \
  X(TIMBER, 3) \
  X(LIVESTOCK, 4) \
  X(INSECT, 5) \
  X(FISHING, 6) \
  X(MINING, 7) \
  X(GATHERING, 8) \
  X(CAVE, 11) \
  X(Max, 12) \

QM_DECLARE_ENUM(Type_MakeType, QM_ENUM_Type_MakeType)

}  // namespace Quenmar::GameData
