#pragma once
// The local rules' view of the current player (its level, NPC affinity and buffs), answered by
// the player-state model; the client's wiring installs it.

#include "offline/qm_local_player_view.h"

QmLocalPlayerView MakeLocalPlayerView();
