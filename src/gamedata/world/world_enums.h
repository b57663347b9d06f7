/*
 * Pairs names with the integer codes that the tables store, using one list macro for each
 * enumeration. A list applies the macro it is given to every name and number, and QM_DECLARE_ENUM
 * receives the enumeration's name together with that list. Table headers use the results as the
 * detail of an ENUM column, as SummonNpcScript does with Type_SummonNpcActionType, or as a key
 * type through REF, as StepType does with Ref_StepType. The numbers are written out, so moving a
 * line changes no value. Names recur with other numbers: FARMING is 5 in Type_SummonNpcActionType
 * but 6 in Type_WorldType.
 */
#pragma once
// The coded columns and key names of the world, NPC, quest and tutorial tables.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The codes run from 0 to 19 and then from 1000 to 1006, so 500 lies below Max and still has no
// name. Max is one above the highest code, not a count: it is 1007 here for 27 names. The other
// lists in this header follow the same rule. Ref_ZoneIconType skips from 24 to 35 and has Max 39
// for 28 names, and Type_WorldType has Max 101 for eight. A new highest code therefore needs Max
// raised with it, and a comparison with Max alone does not show that a number has a name.
#define QM_ENUM_Ref_BalloonIconType(X) \
  X(FRIENDHEART, 0) \
  X(UPGRADEREADY, 1) \
  X(UPGRADEFINISH, 2) \
  X(MAILBOXNEW, 3) \
  X(FRIENDFOOD, 4) \
  X(MARKETSOLD, 5) \
  X(MARKETSALE, 6) \
  X(CLEANFOOD, 7) \
  X(FRIENDCASHFOOD, 8) \
  X(INVENFREE, 9) \
  X(SUMMONNPC, 10) \
  X(UNSUMMONNPC, 11) \
  X(AMPOULE, 12) \
  X(NOTARGETUSEITEM, 13) \
  X(EDITMODE_ZONE, 14) \
  X(PETBUFFGETITEM, 15) \
  X(HOTTIMEEVENT, 16) \
  X(AIRBALLOONREADY, 17) \
  X(VOYAGEREADY, 18) \
  X(ADVENTURECOMPLETE, 19) \
  X(FARMINGRESULT, 1000) \
  X(DIALOG, 1001) \
  X(UPGRADEPROGRESS, 1002) \
  X(ZONEOPEN, 1003) \
  X(SHORTCUT, 1004) \
  X(UI_LINK, 1005) \
  X(CRAFTING, 1006) \
  X(Max, 1007) \

// The list above ends in a backslash, which draws the blank line into the macro and ends it there.
// Without that blank line this declaration would become part of the macro and the enumeration
// would not be declared; the lists below depend on their blank lines in the same way. Where a list
// starts at 1, as in Ref_ZoneIconType, Type_AITargetType or Type_SummonNpcActionType, a stored 0
// matches no name. Where it starts at 0, that value is a real code, such as MOVE_ITEM in
// Ref_StepType or AVATAR in Type_WorldType.
QM_DECLARE_ENUM(Ref_BalloonIconType, QM_ENUM_Ref_BalloonIconType)

#define QM_ENUM_Ref_GatherUIType(X) \
  X(NONE, 0) \
  X(SCYTHE, 1) \
  X(HOE, 2) \
  X(BASKET, 3) \
  X(AXE, 4) \
  X(BUCKET, 5) \
  X(Max, 6) \

QM_DECLARE_ENUM(Ref_GatherUIType, QM_ENUM_Ref_GatherUIType)

#define QM_ENUM_Ref_MinigameResultGrade(X) \
  X(SS, 0) \
  X(S, 1) \
  X(A, 2) \
  X(B, 3) \
  X(C, 4) \
  X(D, 5) \
  X(Max, 6) \

QM_DECLARE_ENUM(Ref_MinigameResultGrade, QM_ENUM_Ref_MinigameResultGrade)

#define QM_ENUM_Ref_StepType(X) \
  X(MOVE_ITEM, 0) \
  X(STORE_ITEM, 1) \
  X(PUT_ITEM, 2) \
  X(GET_ITEM_FROM_FARMING, 3) \
  X(GET_ITEM_FROM_CRAFTING, 4) \
  X(HAVE_ITEM, 5) \
  X(SELL_ITEM, 6) \
  X(USE_ITEM, 7) \
  X(WARE_ITEM, 8) \
  X(BUY_ITEM, 9) \
  X(BUY_CURRENCY_ITEM, 10) \
  X(BUY_NPC_ITEM, 11) \
  X(LEVELUP, 12) \
  X(DECOPOINT, 13) \
  X(UPGRADE_ITEM, 14) \
  X(EXPAND_ZONE, 15) \
  X(EXPAND_INVENTORY, 16) \
  X(EXPAND_DRESSROOM, 17) \
  X(CHANGE_CHAR, 18) \
  X(REQUEST_FINISH, 19) \
  X(REQUEST_FINISH_NPC, 20) \
  X(REQUEST_FINISH_FRIEND, 21) \
  X(REQUEST_ASK, 22) \
  X(REQUEST_ASK_ITEM, 23) \
  X(MARKET_BUY, 24) \
  X(MARKET_BUY_ITEM, 25) \
  X(MARKET_SELL, 26) \
  X(MARKET_SELL_ITEM, 27) \
  X(NPC_VISIT, 28) \
  X(FINISH_QUEST, 29) \
  X(SHOW_CUTSCENE, 30) \
  X(OPEN_LINK, 31) \
  X(ADD_FRIEND, 32) \
  X(VISIT_FRIEND, 33) \
  X(GET_HEART, 34) \
  X(GET_ITEM_FROM_LIST, 35) \
  X(GET_ITEM_FROM_FRIEND, 36) \
  X(WRITE_TIMELINE, 37) \
  X(CHANGE_PHOTO, 38) \
  X(CHANGE_GREETING, 39) \
  X(START_FARMING, 40) \
  X(WRITE_GUESTBOOK, 41) \
  X(FARMINGTYPE_COUNT, 42) \
  X(GET_RAREITEM_FROM_FARMING, 43) \
  X(CRAFTINGTYPE_COUNT, 44) \
  X(CRAFTING_COUNT, 45) \
  X(UPGRADE_COUNT, 46) \
  X(REQUEST_ASK_FINISH, 47) \
  X(MARKET_SELL_FINISH, 48) \
  X(GOLD_SAVE, 49) \
  X(FRIEND_COUNT, 50) \
  X(FOLLOWER_COUNT, 51) \
  X(GFPOINT, 52) \
  X(QUEST_FINISH, 53) \
  X(ACHIEVE_FINISH, 54) \
  X(EAT_FOOD, 55) \
  X(Clean_FOOD, 56) \
  X(WRITE_TIMELINE_GAMEFEED, 57) \
  X(GIVE_ITEM, 58) \
  X(TOTALDECOPOINT, 59) \
  X(USE_LUKCYBOX, 60) \
  X(USE_LUKCYBOX_COUNT, 61) \
  X(USE_ITEMEXCHANGE_COUNT, 62) \
  X(GET_RAREITEM_FROM_ITEMEXCHANGE, 63) \
  X(MISSIONBOARD_COMP_COUNT, 64) \
  X(COLLECT_PROGRESS, 65) \
  X(COLLECT_FINISH, 66) \
  X(MEET_NPC, 67) \
  X(INVITE_NPC, 68) \
  X(INVITE_SPECIAL_NPC, 69) \
  X(PET_CATCH, 70) \
  X(PET_CATCH_BY_GRADE, 71) \
  X(PET_FOOD_COUNT, 72) \
  X(USE_ITEMEXCHANGE_ITEM_COUNT, 73) \
  X(GET_GUILD, 74) \
  X(ATTEND_GUILD, 75) \
  X(DONATE_GUILD, 76) \
  X(WRITE_GUILD_BOARD, 77) \
  X(DPOINT_SAVE, 78) \
  X(GET_REFORM_BY_GRADE, 79) \
  X(SEND_BALLOON_PIONEER, 80) \
  X(Push_EXPLORATION_FINISH, 81) \
  X(HABPOINT_SAVE, 82) \
  X(MOVE_GUILD, 83) \
  X(SEND_VOYAGE_PIONEER, 84) \
  X(PUSH_VOYAGE_FINISH, 85) \
  X(VOYPOINT_SAVE, 86) \
  X(Max, 87) \

QM_DECLARE_ENUM(Ref_StepType, QM_ENUM_Ref_StepType)

#define QM_ENUM_Ref_ZoneIconType(X) \
  X(ZONEICON01, 1) \
  X(ZONEICON02, 2) \
  X(ZONEICON03, 3) \
  X(ZONEICON04, 4) \
  X(ZONEICON05, 5) \
  X(ZONEICON06, 6) \
  X(ZONEICON07, 7) \
  X(ZONEICON08, 8) \
  X(ZONEICON09, 9) \
  X(ZONEICON10, 10) \
  X(ZONEICON11, 11) \
  X(ZONEICON12, 12) \
  X(ZONEICON13, 13) \
  X(ZONEICON14, 14) \
  X(ZONEICON15, 15) \
  X(ZONEICON16, 16) \
  X(ZONEICON17, 17) \
  X(ZONEICON18, 18) \
  X(ZONEICON19, 19) \
  X(ZONEICON20, 20) \
  X(ZONEICON21, 21) \
  X(ZONEICON22, 22) \
  X(ZONEICON23, 23) \
  X(ZONEICON24, 24) \
  X(ZONEICON35, 35) \
  X(ZONEICON36, 36) \
  X(ZONEICON37, 37) \
  X(ZONEICON38, 38) \
  X(Max, 39) \

QM_DECLARE_ENUM(Ref_ZoneIconType, QM_ENUM_Ref_ZoneIconType)

#define QM_ENUM_Type_AITargetType(X) \
  X(NPCQUEST, 1) \
  X(NPCVISIT, 2) \
  X(FRIENDGUESTBOOK, 3) \
  X(Max, 4) \

QM_DECLARE_ENUM(Type_AITargetType, QM_ENUM_Type_AITargetType)

#define QM_ENUM_Type_AchieveFilterType(X) \
  X(AT_QUEST, 1) \
  X(AT_NPC, 2) \
  X(AT_COLLECTION, 3) \
  X(AT_MISSION, 4) \
  X(Max, 5) \

QM_DECLARE_ENUM(Type_AchieveFilterType, QM_ENUM_Type_AchieveFilterType)

#define QM_ENUM_Type_AchieveGrade(X) \
  X(BRONZE, 0) \
  X(SILVER, 1) \
  X(GOLD, 2) \
  X(Max, 3) \

QM_DECLARE_ENUM(Type_AchieveGrade, QM_ENUM_Type_AchieveGrade)

#define QM_ENUM_Type_FarmType(X) \
  X(NOFARMTYPE, 0) \
  X(ONETOONETYPE, 1) \
  X(ONETOMULTITYPE, 2) \
  X(CONSUMETYPE, 3) \
  X(COLLECTTYPE, 4) \
  X(USEITEMTYPE, 5) \
  X(RESERVETYPE, 6) \
  X(RESERVEUSEITEMTYPE, 7) \
  X(Max, 8) \

QM_DECLARE_ENUM(Type_FarmType, QM_ENUM_Type_FarmType)

#define QM_ENUM_Type_FieldType(X) \
  X(Field, 0) \
  X(Square, 1) \
  X(Room, 2) \
  X(Association, 3) \
  X(Max, 4) \

QM_DECLARE_ENUM(Type_FieldType, QM_ENUM_Type_FieldType)

#define QM_ENUM_Type_GatherFarmType(X) \
  X(BEACHCOLLECT, 1) \
  X(FORESTCOLLECT, 2) \
  X(Max, 3) \

QM_DECLARE_ENUM(Type_GatherFarmType, QM_ENUM_Type_GatherFarmType)

#define QM_ENUM_Type_GoogleAchieveSteptype(X) \
  X(HEART, 0) \
  X(FOOD, 1) \
  X(REQUEST, 2) \
  X(Max, 3) \

QM_DECLARE_ENUM(Type_GoogleAchieveSteptype, QM_ENUM_Type_GoogleAchieveSteptype)

#define QM_ENUM_Type_MinigameObjType(X) \
  X(SINGLE, 1) \
  X(GROUP, 2) \
  X(Max, 3) \

QM_DECLARE_ENUM(Type_MinigameObjType, QM_ENUM_Type_MinigameObjType)

#define QM_ENUM_Type_NpcActionType(X) \
  X(IN, 0) \
  X(TALK, 1) \
  X(OUT, 2) \
  X(Max, 3) \

QM_DECLARE_ENUM(Type_NpcActionType, QM_ENUM_Type_NpcActionType)

#define QM_ENUM_Type_NpcScriptType(X) \
  X(HELLO, 0) \
  X(TALK, 1) \
  X(Max, 2) \

QM_DECLARE_ENUM(Type_NpcScriptType, QM_ENUM_Type_NpcScriptType)

#define QM_ENUM_Type_QuestStepValue1Type(X) \
  X(ITEMID, 0) \
  X(ZONEID, 1) \
  X(INVENID, 2) \
  X(DRESSROOMID, 3) \
  X(NPCID, 4) \
  X(FARMID, 5) \
  X(MAKETYPE, 6) \
  X(CRAFTTYPE, 7) \
  X(QUESTID, 8) \
  X(ACHIEVEID, 9) \
  X(GAMEFEEDTYPE, 10) \
  X(LBID, 11) \
  X(PETGRADE, 12) \
  X(Max, 13) \

QM_DECLARE_ENUM(Type_QuestStepValue1Type, QM_ENUM_Type_QuestStepValue1Type)

#define QM_ENUM_Type_QuestType(X) \
  X(MAINQUEST, 0) \
  X(SUBQUEST, 1) \
  X(EVENTQUEST, 2) \
  X(DAILYQUEST, 3) \
  X(WEEKLYQUEST, 4) \
  X(RETENTIONQUEST, 5) \
  X(Max, 6) \

QM_DECLARE_ENUM(Type_QuestType, QM_ENUM_Type_QuestType)

#define QM_ENUM_Type_ShortcutType(X) \
  X(NONE, 0) \
  X(ITEMSHORTCUT, 1) \
  X(OPENUI, 2) \
  X(UPGRADESHORTCUT, 3) \
  X(ZONEOPENUI, 4) \
  X(EXTERNALLINK, 5) \
  X(FARMINNSHORTCUT, 6) \
  X(GAMEFEEDUI, 7) \
  X(MOVEFIELD, 8) \
  X(Max, 9) \

QM_DECLARE_ENUM(Type_ShortcutType, QM_ENUM_Type_ShortcutType)

#define QM_ENUM_Type_SummonNpcActionType(X) \
  X(VISIT, 1) \
  X(BYE, 2) \
  X(IDLE, 3) \
  X(GATHERING, 4) \
  X(FARMING, 5) \
  X(FURNITURE, 6) \
  X(CRAFT, 7) \
  X(SIT1, 8) \
  X(LIE1, 9) \
  X(SIT2, 10) \
  X(TOUCH, 11) \
  X(FRIENDIDLE, 12) \
  X(Max, 13) \

QM_DECLARE_ENUM(Type_SummonNpcActionType, QM_ENUM_Type_SummonNpcActionType)

#define QM_ENUM_Type_WorldType(X) \
  X(AVATAR, 0) \
  X(HOME, 1) \
  X(SHOP, 2) \
  X(FISHING, 3) \
  X(MINING, 4) \
  X(LOGGING, 5) \
  X(FARMING, 6) \
  X(COMINGSOON, 100) \
  X(Max, 101) \

QM_DECLARE_ENUM(Type_WorldType, QM_ENUM_Type_WorldType)

}  // namespace Quenmar::GameData
