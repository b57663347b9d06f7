/*
 * Declares an integer-keyed table of invitation rewards from one column list shared with the
 * source file.
 */
#pragma once
// Table InviteReward: friend-invitation rewards.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// RewType is the one ENUM column; its third argument names the enum type, where plain columns pass
// an underscore.
#define QM_DBC_COLUMNS_InviteReward(C) \
  C(INT, InviteRewId, _)            \
  C(INT, InviteEventId, _)          \
  C(INT, InviteCnt, _)              \
  C(ENUM, RewType, Ref_RewardType)  \
  C(INT, RewItemId, _)              \
  C(INT, RewValue, _)               \
  C(TEXT, InviteRewResName, _)      \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(InviteReward, INT, QM_DBC_COLUMNS_InviteReward, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
