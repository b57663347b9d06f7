#pragma once
// Game-data enumerations that protocol members carry as numbers (the numbers are shared with
// the server). The game-data layer owns them; those it does not declare yet live here.

#include <cstdint>

#include "gamedata/world/world_neighbour_enums.h"  // Ref_PriceType
#include "runtime/base/enum_names.h"

namespace Quenmar::GameData {

// The surface a room skin covers.
#define TYPE_ITEM_PLACE_SKIN_TYPE_MEMBERS(X) \
  X(BACKGROUNDSKIN, 0) X(FLOORSKIN, 1) X(CEILINGSKIN, 2) X(Max, 3)
RT_ENUM(Type_ItemPlaceSkinType, int32_t, TYPE_ITEM_PLACE_SKIN_TYPE_MEMBERS);

}  // namespace Quenmar::GameData
