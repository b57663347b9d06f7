#pragma once
// Enumerations of the lucky box tables.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// What a lucky-box draw is paid with.
#define QM_ENUM_Type_LBBuyPriceType(X) \
  X(GOLD, 0) \
  X(CASH, 1) \
  X(HEART, 2) \
  X(FREE, 3) \
  X(MATERIAL, 4) \
  X(MPOINT, 5) \
  X(DBADGE, 9) \
  X(REALCASH, 98) \
  X(DEFAULT, 99) \
  X(Max, 100) \

QM_DECLARE_ENUM(Type_LBBuyPriceType, QM_ENUM_Type_LBBuyPriceType)

// The capsule grade of lucky-box goods.
#define QM_ENUM_Ref_LBCapsuleType(X) \
  X(NoramlCapsule, 0) \
  X(RareCapsule, 1) \
  X(SuperRareCapsule, 2) \
  X(Max, 3) \

QM_DECLARE_ENUM(Ref_LBCapsuleType, QM_ENUM_Ref_LBCapsuleType)

}  // namespace Quenmar::GameData
