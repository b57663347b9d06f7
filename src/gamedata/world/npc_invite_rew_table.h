/*
 * Declares the row that ties an invitable NPC to level conditions and a reward.
 */
#pragma once
// Table NpcInviteRewTable: which NPCs can be invited to food, from which levels.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

// Several rows may share an NpcId; QmInvitationRows keeps the one with the lowest NpcRewId.
#define QM_DBC_COLUMNS_NpcInviteRewTable(C)  \
  C(INT, NpcRewId, _)                        \
  C(INT, NpcId, _)                           \
  C(INT, NpcGFMinLv, _)                      \
  C(INT, NpcGFMaxLv, _)                      \
  C(INT, ReqLevel, _)                        \
  C(INT, RewItemId, _)                       \
  C(INT, RewItemValue, _)                    \
  C(INT, RewGFValue, _)                      \
  C(BOOL, IsTestData, _)                     \
  C(BOOL, IsShow, _)

// No column is localized, so no getters are asked for.
QM_DBC_DECLARE_TABLE(NpcInviteRewTable, INT, QM_DBC_COLUMNS_NpcInviteRewTable, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
