#pragma once
// One reward flown from a point of the screen to its HUD counter, its fly-out carrying the
// counter's current total. The caller freezes the counters, applies the reward and releases the
// counters afterwards, so the HUD counts up as the fly-outs arrive.

#include <cstdint>

#include "gamedata/world/world_neighbour_enums.h"

namespace rt {
class GameObject;
}

namespace QmMissionRewardFlyOut {

// `from` none: the fly-out starts at `fallback` (the window playing it).
void Fly(Quenmar::GameData::Ref_RewardType type, int32_t itemId, int64_t amount, rt::GameObject* from,
         rt::GameObject* fallback);
// Gold, hearts or free cash added to the profile's wallet; other types are left alone.
void AddToWallet(Quenmar::GameData::Ref_RewardType type, int64_t amount);
// The HUD counter a reward type moves, frozen until CDHudDisplay::SettingEnd.
void Freeze(Quenmar::GameData::Ref_RewardType type);

}  // namespace QmMissionRewardFlyOut
