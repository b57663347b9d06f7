#pragma once
// Table HabRewardDesc: the entries of the air-balloon window's state tab.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_HabRewardDesc(C) \
  C(INT, RewardId, _)    \
  C(INT, RewardType, _)  \
  C(INT, NpcId, _)       \
  C(TEXT, Desc, _)

QM_DBC_DECLARE_TABLE(HabRewardDesc, INT, QM_DBC_COLUMNS_HabRewardDesc, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
