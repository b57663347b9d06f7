#pragma once
// The summoned NPCs follow the own avatar to the tile it was sent to.

#include "field/grid/tile_coord.h"

void QmFollowSummonNPC(TileCoord tile);
