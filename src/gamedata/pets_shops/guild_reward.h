/*
 * Declares an integer-keyed table from a single column list, which the matching source file
 * reuses, so a column is added or changed here alone.
 */
#pragma once
// Table GuildReward: the guild rewards.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_GuildReward(C) \
  C(INT, RewardId, _)      \
  C(INT, RewardType, _)    \
  C(INT, Condition, _)     \
  C(INT, GetItemId, _)     \
  C(INT, GetItemValue, _)

QM_DBC_DECLARE_TABLE(GuildReward, INT, QM_DBC_COLUMNS_GuildReward, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
