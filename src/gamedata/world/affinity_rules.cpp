/*
 * Turns GFTable rows into a map from level to required points and reads affinity levels from it.
 * The constructor fills the map and the maximum once; both LevelOf overloads only read them, the
 * NPC one checking the NPC before it passes the points on.
 */
#include "gamedata/world/affinity_rules.h"

#include <algorithm>
#include <string>

#include "gamedata/framework/dbc_reader.h"

namespace Quenmar::GameData {

QmAffinityCurve::QmAffinityCurve(const DBC_GFTable::List& rows) {
  bool first = true;
  for (const DBC_GFTable* row : rows) {
    if (row == nullptr) continue;
    // emplace keeps the entry already there, so the first row of a level wins.
    if (!expByLevel_.emplace(row->GFLv(), row->GFExp()).second) {
      DBC_Log("QmAffinityCurve: level " + std::to_string(row->GFLv()) +
              " appears twice, the later row is left out");
      // Skipping here also keeps the GFExp of a repeated row out of maxExp_.
      continue;
    }
    // The first kept row sets the maximum directly, so a table with only negative GFExp values is
    // not lifted to the initial 0.
    maxExp_ = first ? row->GFExp() : std::max(maxExp_, row->GFExp());
    first = false;
  }
}

int32_t QmAffinityCurve::LevelOf(int32_t points) const {
  for (auto it = expByLevel_.begin(); it != expByLevel_.end(); ++it) {
    if (points < it->second) continue;
    // The upper bound is looked up by level number, not by position. With levels 1, 2 and 3 at 0,
    // 100 and 250, 120 points fail level 1 because 120 is not below 100 and match level 2 because
    // 120 is below 250. 300 points match level 3, which has no successor and is the last entry.
    auto next = expByLevel_.find(it->first + 1);
    if (next != expByLevel_.end() ? points < next->second
                                  : std::next(it) == expByLevel_.end())
      return it->first;
  }
  return 0;
}

int32_t QmAffinityCurve::LevelOf(const DBC_NpcData* npc, int32_t points) const {
  if (npc == nullptr || !npc->IsGFTable()) return 0;
  return LevelOf(points);
}

}  // namespace Quenmar::GameData
