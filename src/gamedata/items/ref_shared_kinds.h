#pragma once
// Kinds shared by the tables of every group: currencies, icon atlases, icon tags, UI links
// and buff value formats. Each has one definition: icon tags and value formats belong to the
// framework's kind tables, price kinds, atlases and UI links came in with the world tables.

#include "gamedata/tables/ref_kinds.h"
#include "gamedata/world/world_neighbour_enums.h"
