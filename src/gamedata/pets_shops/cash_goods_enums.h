#pragma once
// Enumerations of the cash goods and promotion tables.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The application store of a cash product.
#define QM_ENUM_Type_MarketType(X) \
  X(APPLE, 0) \
  X(GOOGLEPLAY, 1) \
  X(Max, 2) \

QM_DECLARE_ENUM(Type_MarketType, QM_ENUM_Type_MarketType)

// Kinds of cash promotion.
#define QM_ENUM_Type_cashPromotionType(X) \
  X(DISCOUNT, 1) \
  X(FIRSTBUY, 2) \
  X(REGULAR, 3) \
  X(Max, 4) \

QM_DECLARE_ENUM(Type_cashPromotionType, QM_ENUM_Type_cashPromotionType)

}  // namespace Quenmar::GameData
