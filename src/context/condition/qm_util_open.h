#pragma once
// Content opening: after a level-up or a zone opening, the items, farms, recipes and zones that
// have just become available.

#include <cstdint>
#include <functional>
#include <vector>

#include "gamedata/world/world_neighbour_enums.h"

enum class Ref_OpenContentType : int32_t { ITEM = 0, FARM = 1, CRAFTING = 2, ZONEOPEN = 3, UPGRADE = 4 };

// One opened content: an item, farm or zone id with its kind.
struct ContentInfo {
  int32_t ID = 0;
  Ref_OpenContentType Type = Ref_OpenContentType::ITEM;
  bool operator==(const ContentInfo&) const = default;
};

namespace QmUtil {

using Quenmar::GameData::Ref_OpenType;

// Adds one entry unless the id, a farm's product, or the product of a listed farm is there.
void AddOpenContest(Ref_OpenContentType Type, int32_t Id, std::vector<ContentInfo>& OpenContents);

// Clears and refills the list with the rows whose condition of this kind names the level (or
// zone) just reached and whose whole condition set is met for the player (the player's level
// and the whole-condition check given).
struct OpenContentPlayer {
  int32_t userLevel = 0;
  std::function<bool(const std::vector<int32_t>& openDataIds,
                     const std::vector<int32_t>& openValues, bool isopenLevel)>
      isCheckOpenCondition;
};
void FindOpenContents(const OpenContentPlayer& player, Ref_OpenType OpenType,
                      std::vector<ContentInfo>& OpenContents, int32_t LevelUp, int32_t ZoneID,
                      bool isopenlevel);
// The same for the current player (ClientData::MyUser): its level and the open conditions of
// the condition rules; nothing opens without a player.
void FindOpenContents(Ref_OpenType OpenType, std::vector<ContentInfo>& OpenContents,
                      int32_t LevelUp, int32_t ZoneID, bool isopenlevel);

}  // namespace QmUtil
