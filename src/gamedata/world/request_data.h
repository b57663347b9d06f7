/*
 * Describes an NPC request as one flat row. The item asked for, the NPC's two sets of lines and
 * the rewards sit side by side, and the rewards take three numbered slots instead of a list.
 */
#pragma once
// Table RequestData: the NPC requests: item asked for, lines and rewards.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// Each reward slot repeats the same six columns with the suffix 1, 2 or 3, and its RewType holds a
// Ref_RewardType code, where 0 is NONE. A column added to one slot belongs in the other two as
// well. AnimName is a list of texts, while ThankAnimName is a single text. The last entry has no
// backslash, so a column added after IsShow needs one on the IsShow line.
#define QM_DBC_COLUMNS_RequestData(C)  \
  C(INT, RequestId, _)                 \
  C(INT, RequestType, _)               \
  C(INT, RequestMinLv, _)              \
  C(INT, RequestMaxLv, _)              \
  C(INT, NpcGFMinLv, _)                \
  C(INT, NpcGFMaxLv, _)                \
  C(INT, NpcId, _)                     \
  C(INT, RequestItemId, _)             \
  C(INT, RequestItemValue, _)          \
  C(LOC, NpcScript_Kor, Kor)           \
  C(LOC, NpcScript_Eng, Eng)           \
  C(LOC, NpcScript_Jpn, Jpn)           \
  C(LIST_TEXT, AnimName, _)            \
  C(LOC, NpcThankScript_Kor, Kor)      \
  C(LOC, NpcThankScript_Eng, Eng)      \
  C(LOC, NpcThankScript_Jpn, Jpn)      \
  C(TEXT, ThankAnimName, _)            \
  C(ENUM, RewType1, Ref_RewardType)    \
  C(INT, RewStatusValue1, _)           \
  C(INT, RewItemId1, _)                \
  C(INT, RewItemCnt1, _)               \
  C(INT, RewGfNpcId1, _)               \
  C(INT, RewGfValue1, _)               \
  C(ENUM, RewType2, Ref_RewardType)    \
  C(INT, RewStatusValue2, _)           \
  C(INT, RewItemId2, _)                \
  C(INT, RewItemCnt2, _)               \
  C(INT, RewGfNpcId2, _)               \
  C(INT, RewGfValue2, _)               \
  C(ENUM, RewType3, Ref_RewardType)    \
  C(INT, RewStatusValue3, _)           \
  C(INT, RewItemId3, _)                \
  C(INT, RewItemCnt3, _)               \
  C(INT, RewGfNpcId3, _)               \
  C(INT, RewGfValue3, _)               \
  C(BOOL, IsTestData, _)               \
  C(BOOL, IsShow, _)
// The base names must match the columns without their language suffix.
#define QM_DBC_GETTERS_RequestData(G) G(LOC3, NpcScript) G(LOC3, NpcThankScript)

QM_DBC_DECLARE_TABLE(RequestData, INT, QM_DBC_COLUMNS_RequestData, QM_DBC_GETTERS_RequestData);

}  // namespace Quenmar::GameData
