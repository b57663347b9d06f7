#pragma once
// The currency of a price.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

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

}  // namespace Quenmar::GameData
