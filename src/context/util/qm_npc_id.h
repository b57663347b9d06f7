#pragma once
// Server-assigned NPC ids carry the "npc." prefix; this is the one test of a player id being an
// NPC's. An id that merely contains "npc" elsewhere (one a player could choose) is a player's.

#include <string_view>

inline bool IsNpcPlayerId(std::string_view playerId) { return playerId.substr(0, 4) == "npc."; }
