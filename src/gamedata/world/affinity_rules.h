#pragma once
// Affinity levels from affinity points, by the GFTable rows.

#include <cstdint>
#include <map>

#include "gamedata/world/gf_table.h"
#include "gamedata/world/npc_data.h"

namespace Quenmar::GameData {

class QmAffinityCurve {
 public:
  // Each level once, by level; a repeated level is logged and its later rows are left out.
  explicit QmAffinityCurve(const DBC_GFTable::List& rows);
  // The level whose span, from its GFExp up to but not including the GFExp of the level one
  // higher, holds the points; the last level at or above its GFExp; 0 below the first level.
  int32_t LevelOf(int32_t points) const;
  // The same for one NPC: 0 for an NPC without affinity levels (IsGFTable false) or none.
  int32_t LevelOf(const DBC_NpcData* npc, int32_t points) const;
  // The largest GFExp; 0 without rows.
  int32_t MaxExp() const { return maxExp_; }
  const std::map<int32_t, int32_t>& ExpByLevel() const { return expByLevel_; }

 private:
  std::map<int32_t, int32_t> expByLevel_;
  int32_t maxExp_ = 0;
};

}  // namespace Quenmar::GameData
