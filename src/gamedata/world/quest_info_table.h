/*
 * Declares the quest row, which the functions in quest_rules read to decide whether a quest is
 * offered, when its time window ends and what it pays. Enum columns are read there as plain
 * members, such as RewType1, while the other columns are read through calls, such as RewItemId1().
 */
#pragma once
// Table QuestInfoTable: the quests: titles, offer conditions, NPC, time window and three
// rewards.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// The three reward slots repeat the same nine columns with the suffix 1, 2 or 3, and QmQuestReward
// lists each by hand, so a new slot column needs a change there too. RewType decides which of the
// nine count. A level bound of 0 leaves that side open, and a QuestGroupId of 0 means no group.
// The time limits are texts that QmParseTableDateUtc reads as UTC.
#define QM_DBC_COLUMNS_QuestInfoTable(C)  \
  C(INT, QuestId, _)                      \
  C(LOC, QuestTitle_Kor, Kor)             \
  C(LOC, QuestTitle_Eng, Eng)             \
  C(LOC, QuestTitle_Jpn, Jpn)             \
  C(ENUM, QuestType, Type_QuestType)      \
  C(INT, ReqQuestId, _)                   \
  C(INT, ReqMinLv, _)                     \
  C(INT, ReqMaxLv, _)                     \
  C(INT, ReqNpcId, _)                     \
  C(TEXT, ReqNpcAnim, _)                  \
  C(INT, ReqNpcGFMinLv, _)                \
  C(INT, ReqNpcGFMaxLv, _)                \
  C(LOC, QuestNpcScript_Kor, Kor)         \
  C(LOC, QuestNpcScript_Eng, Eng)         \
  C(LOC, QuestNpcScript_Jpn, Jpn)         \
  C(BOOL, IsVisitNpc, _)                  \
  C(INT, QuestGroupId, _)                 \
  C(BOOL, IsTestData, _)                  \
  C(TEXT, RegDate, _)                     \
  C(BOOL, UsePeriod, _)                   \
  C(TEXT, LimitTimeStart, _)              \
  C(TEXT, LimitTimeEnd, _)                \
  C(INT, RefTarget, _)                    \
  C(BOOL, IsRewExtra, _)                  \
  C(INT, RewExtraGroupId, _)              \
  C(ENUM, RewType1, Ref_RewardType)       \
  C(INT, RewStatusValue1, _)              \
  C(INT, RewItemId1, _)                   \
  C(INT, RewItemCnt1, _)                  \
  C(INT, RewGfNpcId1, _)                  \
  C(INT, RewGfValue1, _)                  \
  C(INT, RewZoneId1, _)                   \
  C(INT, RewItemId1_Male, _)              \
  C(BOOL, IsGenderCheck1, _)              \
  C(ENUM, RewType2, Ref_RewardType)       \
  C(INT, RewStatusValue2, _)              \
  C(INT, RewItemId2, _)                   \
  C(INT, RewItemCnt2, _)                  \
  C(INT, RewGfNpcId2, _)                  \
  C(INT, RewGfValue2, _)                  \
  C(INT, RewZoneId2, _)                   \
  C(INT, RewItemId2_Male, _)              \
  C(BOOL, IsGenderCheck2, _)              \
  C(ENUM, RewType3, Ref_RewardType)       \
  C(INT, RewStatusValue3, _)              \
  C(INT, RewItemId3, _)                   \
  C(INT, RewItemCnt3, _)                  \
  C(INT, RewGfNpcId3, _)                  \
  C(INT, RewGfValue3, _)                  \
  C(INT, RewZoneId3, _)                   \
  C(INT, RewItemId3_Male, _)              \
  C(BOOL, IsGenderCheck3, _)              \
  C(TEXT, RewNpcAnim, _)                  \
  C(LOC, RewDesc_Kor, Kor)                \
  C(LOC, RewDesc_Eng, Eng)                \
  C(LOC, RewDesc_Jpn, Jpn)
// QmQuestGroupOthersText reads titles through the QuestTitle getter, without naming a language.
#define QM_DBC_GETTERS_QuestInfoTable(G) \
  G(LOC3, QuestTitle) \
  G(LOC3, QuestNpcScript) \
  G(LOC3, RewDesc)

// The getter stems must match the localized columns above.
QM_DBC_DECLARE_TABLE(QuestInfoTable, INT, QM_DBC_COLUMNS_QuestInfoTable,
                     QM_DBC_GETTERS_QuestInfoTable);

}  // namespace Quenmar::GameData
