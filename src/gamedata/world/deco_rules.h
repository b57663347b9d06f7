#pragma once
// The deco bonus rate of a deco point total and the deco penalty of a share of empty tiles.

#include <cstdint>

#include "gamedata/world/deco_bonus.h"
#include "gamedata/world/deco_penalty.h"

namespace Quenmar::GameData {

// The rows ordered by MinDeco (ties keep table order); the rate is that of the first row whose
// range MinDeco..MaxDeco (both included) holds the total, 0 when none does.
class QmDecoBonusScale {
 public:
  explicit QmDecoBonusScale(const DBC_DecoBonus::List& rows);
  int32_t RateOf(int32_t decoPoints) const;
  // The lowest MinDeco and the highest MaxDeco over all rows; 0 and 0 without rows.
  int32_t MinBound() const { return min_; }
  int32_t MaxBound() const { return max_; }

 private:
  std::vector<const DBC_DecoBonus*> sorted_;
  int32_t min_ = 0, max_ = 0;
};

// The whole percentage of empty tiles, (total - min(used, total)) * 100 / total rounded down and
// held to 0..100. A total of 0 or below has no share to take: logged, and 0.
int32_t QmEmptyTileRate(int32_t totalTiles, int32_t usedTiles);

// The DecoPenaltyVaule of the row of that percentage (looked up with logging), 0 without one.
int32_t QmDecoPenaltyOf(int32_t totalTiles, int32_t usedTiles);

}  // namespace Quenmar::GameData
