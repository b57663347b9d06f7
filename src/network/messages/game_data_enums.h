#pragma once
// Game-data enumerations that protocol members carry as numbers (the numbers are shared with
// the server). The game-data layer owns them.

#include "gamedata/items/item_enums.h"             // Type_ItemPlaceSkinType
#include "gamedata/world/world_neighbour_enums.h"  // Ref_PriceType
