/*
 * Works out limits, reformed ids and prices without keeping state, from the arguments and, where
 * needed, a catalogue row. Where row data or an id cannot be used, the method logs it and returns
 * a fallback value.
 */
#include "gamedata/items/item_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gamedata/framework/dbc_reader.h"
#include "gamedata/items/item_data.h"

namespace Quenmar::GameData {

bool QmItemRules::IsListed(bool isShow, bool isTestData, bool testDataAllowed) {
  return isShow && (!isTestData || testDataAllowed);
}

int32_t QmItemRules::StackLimit(const DBC_ItemData& item) {
  if (item.MaxStack() != 0) return item.MaxStack();
  return item.IsUnique() ? 1 : 99;
}

int32_t QmItemRules::PossessionLimit(const DBC_ItemData& item, int32_t userLevel) {
  const auto& levels = item.LimitCntLevelArray;
  const auto& limits = item.LimitCntArray;
  const int32_t first = limits.empty() ? 0 : limits.front();
  // Starts at -1 because 0 is a valid position. The last match wins, even if an earlier entry has
  // a higher level.
  int found = -1;
  for (size_t i = 0; i < levels.size(); ++i)
    if (userLevel >= levels[i]) found = static_cast<int>(i);
  if (found < 0) return first;
  if (static_cast<size_t>(found) >= limits.size()) {
    DBC_Log("QmItemRules::PossessionLimit: item " + std::to_string(item.ItemId()) +
            " has no LimitCnt entry at " + std::to_string(found));
    return first;
  }
  return limits[found] == 0 ? first : limits[found];
}

int32_t QmItemRules::ReformLevel(int32_t itemId) {
  // The strict comparison matches FoldItemId, so 100000000 itself counts as level 0; 300000042 is
  // level 3.
  return itemId > kReformStep ? itemId / kReformStep : 0;
}

int32_t QmItemRules::OriginalItemId(int32_t itemId) { return FoldItemId(itemId); }

int32_t QmItemRules::NextReformItemId(int32_t itemId) {
  // Computed in 64 bits so the range check sees the true value: 5 leads to 100000005, while
  // 2100000005 would lead to 2200000005, above INT32_MAX, and gives 0.
  const int64_t next =
      (int64_t{itemId} / kReformStep + 1) * kReformStep + int64_t{itemId} % kReformStep;
  if (itemId < 0 || next > INT32_MAX) {
    DBC_Log("QmItemRules::NextReformItemId: no next level for " + std::to_string(itemId));
    return 0;
  }
  return static_cast<int32_t>(next);
}

int32_t QmItemRules::ReformedSellPrice(int32_t sellPrice, int32_t reformLevel) {
  // Whole numbers throughout: level x price / 10 is the whole part of level x 0.1 x price
  // without the rounding of a decimal tenth.
  const int64_t price = sellPrice + int64_t{reformLevel} * sellPrice / 10;
  // Clamping before the cast holds a huge price at the int limit. Price 55 at level 3 gives 55 +
  // 16 = 71.
  return static_cast<int32_t>(std::clamp<int64_t>(price, INT32_MIN, INT32_MAX));
}

int32_t QmItemRules::ReformedDecoBonus(int32_t decoPoint, int32_t reformLevel) {
  return static_cast<int32_t>(int64_t{decoPoint} * reformLevel / 10);
}

int32_t QmItemRules::UpgradePassPrice(const DBC_ItemData& target, int32_t remainingSeconds) {
  const int32_t full = target.PassPriceValue();
  // Leaving here for a price below 1 also keeps the bounds of the clamp below in order, since its
  // lower bound is 1.
  if (full < 1) return full;
  if (target.GrowthTime() <= 0) {
    DBC_Log("QmItemRules::UpgradePassPrice: item " + std::to_string(target.ItemId()) +
            " has no GrowthTime");
    return full;
  }
  // With 200 of 600 seconds left and a full price of 50, the share is a third and the price 17.
  // Negative time counts as 0.
  const double share = static_cast<double>(std::max(remainingSeconds, 0)) / target.GrowthTime();
  const double price = std::ceil(share * full);
  return static_cast<int32_t>(std::clamp(price, 1.0, static_cast<double>(full)));
}

}  // namespace Quenmar::GameData
