/*
 * Turns deco points into a bonus rate and empty tiles into a penalty. The bonus side sorts its
 * rows once on construction and then answers from that order, while the penalty side keeps no
 * state: it works out a percentage and uses it as the key into the DecoPenalty table.
 */
#include "gamedata/world/deco_rules.h"

#include <algorithm>
#include <string>

#include "gamedata/framework/dbc_reader.h"

namespace Quenmar::GameData {

// Keeps pointers to the rows rather than copies, so the rows must outlive this object. Null
// entries are dropped here, which lets the later loops dereference without a check.
QmDecoBonusScale::QmDecoBonusScale(const DBC_DecoBonus::List& rows) {
  for (const DBC_DecoBonus* row : rows)
    if (row != nullptr) sorted_.push_back(row);
  // A stable sort matters because RateOf takes the first match: of two rows with the same MinDeco,
  // the earlier in the table wins.
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const auto* a, const auto* b) {
    return a->MinDeco() < b->MinDeco();
  });
  // The highest MaxDeco needs a full scan, since sorting by MinDeco does not order the ends: with
  // 0..500 and 10..20 the last row ends at 20, but the bound is 500.
  for (size_t i = 0; i < sorted_.size(); ++i) {
    min_ = i == 0 ? sorted_[i]->MinDeco() : std::min(min_, sorted_[i]->MinDeco());
    max_ = i == 0 ? sorted_[i]->MaxDeco() : std::max(max_, sorted_[i]->MaxDeco());
  }
}

// Where ranges overlap, the lower MinDeco wins: with 0..100 and 50..200, a total of 75 gets the
// first row's rate. A total in a gap between ranges gets 0, even if it lies within MinBound and
// MaxBound.
int32_t QmDecoBonusScale::RateOf(int32_t decoPoints) const {
  for (const DBC_DecoBonus* row : sorted_)
    if (decoPoints >= row->MinDeco() && decoPoints <= row->MaxDeco()) return row->DecoRate();
  return 0;
}

int32_t QmEmptyTileRate(int32_t totalTiles, int32_t usedTiles) {
  if (totalTiles <= 0) {
    DBC_Log("QmEmptyTileRate: no tiles to share (total " + std::to_string(totalTiles) + "), 0");
    return 0;
  }
  // Capping used at total makes overfull fields count as 0 empty. The 64-bit type keeps the
  // subtraction of a negative used count, and the later multiplication by 100, from overflowing.
  int64_t empty = int64_t{totalTiles} - std::min(usedTiles, totalTiles);
  // With 30 tiles and 20 used, 10 * 100 / 30 gives 33.
  int64_t rate = empty * 100 / totalTiles;
  // The upper limit takes effect when usedTiles is negative: 10 tiles with -5 used would otherwise
  // give 150.
  return static_cast<int32_t>(std::clamp<int64_t>(rate, 0, 100));
}

int32_t QmDecoPenaltyOf(int32_t totalTiles, int32_t usedTiles) {
  // Tested here as well as in QmEmptyTileRate, because the 0 returned there would otherwise look
  // up the row for 0 percent and could yield that row's penalty.
  if (totalTiles <= 0) {
    DBC_Log("QmDecoPenaltyOf: no tiles (total " + std::to_string(totalTiles) + "), no penalty");
    return 0;
  }
  // The percentage is the key itself, so 33 needs its own row; no neighbouring percentage is
  // tried.
  const DBC_DecoPenalty* row = DBC_DecoPenalty::GetData(QmEmptyTileRate(totalTiles, usedTiles));
  return row != nullptr ? row->DecoPenaltyVaule() : 0;
}

}  // namespace Quenmar::GameData
