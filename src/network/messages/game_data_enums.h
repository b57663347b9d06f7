#pragma once
// Game-data enumerations that protocol members carry as numbers (the numbers are shared with
// the server). The game-data layer owns them; this header gathers those the protocol uses.

#include <cstdint>

#include "gamedata/items/item_enums.h"            // Type_ItemPlaceSkinType
#include "gamedata/world/world_neighbour_enums.h"  // Ref_PriceType
#include "runtime/base/enum_names.h"
