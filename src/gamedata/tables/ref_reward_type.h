/*
 * Declares the reward kinds from one member list, which the source file uses again to define them.
 */
#pragma once
// The kind of a reward.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The empty line after Max ends the macro, because the Max line itself ends in a backslash.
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

}  // namespace Quenmar::GameData
