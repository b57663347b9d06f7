#pragma once
// One reward that flies from a point of the screen to the HUD. Rows and windows build these from
// what they show and hand the list to the window that plays the fly-outs.

#include <cstdint>

#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/engine/object.h"

namespace rt {
class GameObject;
}

struct RewardActionInfo {
  RewardActionInfo() = default;
  RewardActionInfo(Quenmar::GameData::Ref_RewardType type, int32_t itemId, int32_t amount, int32_t npcId, rt::GameObject* startObject);

  Quenmar::GameData::Ref_RewardType rewardType = Quenmar::GameData::Ref_RewardType::NONE;
  int32_t itemid = 0;
  int32_t itemAmount = 0;
  // The NPC of a friendship reward.
  int32_t npcID = 0;
  // Where the fly-out starts; none means the window that plays it.
  rt::Ref<rt::GameObject> Obj_position;
};
