#pragma once
// The currency of a price; DEFAULT marks something given without buying. Owned by the game-data
// layer and shared with the protocol, which maps it by name through its rt name table; table
// columns name it through EnumName.

#include <cstdint>

#include "runtime/base/enum_names.h"

namespace Quenmar::GameData {

#define REF_PRICE_TYPE_MEMBERS(X)                                                    \
  X(GOLD, 0)                                                                         \
  X(CASH, 1) X(HEART, 2) X(ACTIONPOINT, 3) X(MPOINT, 5) X(DBADGE, 9) X(REALCASH, 98) \
      X(DEFAULT, 99) X(Max, 100)
RT_ENUM(Ref_PriceType, int32_t, REF_PRICE_TYPE_MEMBERS);

// A member's name, or none for a value no member has.
const char* EnumName(Ref_PriceType value);

}  // namespace Quenmar::GameData
