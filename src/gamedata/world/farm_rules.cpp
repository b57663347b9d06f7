/*
 * Works out what a farm yields and what finishing its growth early costs, from one FarmData row at
 * a time. The functions hold no state, and the randomness comes in through the caller's draw.
 */
#include "gamedata/world/farm_rules.h"

#include <algorithm>
#include <string>

#include "gamedata/framework/dbc_reader.h"

namespace Quenmar::GameData {

std::vector<QmFarmProduct> QmFarmProducts(const DBC_FarmData& farm) {
  std::vector<QmFarmProduct> products;
  // Stopping at the shorter list keeps both reads in range; surplus entries in either list are
  // ignored.
  size_t pairs = std::min(farm.GetItemIdArray.size(), farm.GetItemValueArray.size());
  for (size_t i = 0; i < pairs; ++i)
    products.push_back({farm.GetItemIdArray[i], farm.GetItemValueArray[i]});
  return products;
}

std::optional<QmFarmProduct> QmDrawRareItem(const DBC_FarmData& farm, const QmDraw& draw) {
  const std::string where = "QmDrawRareItem: farm " + std::to_string(farm.FarmId());
  // Checked before drawing, since an index cannot be drawn from an empty or negative range.
  if (farm.RareItemRateMax() <= 0) {
    DBC_Log(where + " has no draw range (RareItemRateMax " +
            std::to_string(farm.RareItemRateMax()) + "), nothing drawn");
    return std::nullopt;
  }
  int32_t r = QmDrawIndex(draw, farm.RareItemRateMax());
  int64_t sum = 0;
  // Walks the running sum of the weights until it passes r. With weights 30 and 20 and a range of
  // 100, r = 29 picks product 0, r = 30 picks product 1, and 50 to 99 pick nothing. The comparison
  // is strict on the winning side, so a weight of 0 is not picked when the weights are
  // non-negative.
  for (size_t i = 0; i < farm.RareItemRateArray.size(); ++i) {
    sum += farm.RareItemRateArray[i];
    if (r >= sum) continue;
    // The lists are checked only for the weight that was hit, so a short id or amount list goes
    // unnoticed until a draw lands on the gap.
    if (i >= farm.RareItemIdArray.size() || i >= farm.RareItemValueArray.size()) {
      DBC_Log(where + ": rare weight " + std::to_string(i) + " has no item or amount");
      return std::nullopt;
    }
    return QmFarmProduct{farm.RareItemIdArray[i], farm.RareItemValueArray[i]};
  }
  // Reached when r lies at or beyond the sum of the weights, a normal miss that is not logged.
  return std::nullopt;
}

int32_t QmFarmPassPrice(const DBC_FarmData& farm, int32_t remainingSeconds) {
  if (farm.GrowthTime() <= 0) {
    DBC_Log("QmFarmPassPrice: farm " + std::to_string(farm.FarmId()) +
            " has no growth time to scale by, full price");
    return std::max(1, farm.PassPriceValue());
  }
  // Widened before multiplying, since price times seconds can exceed 32 bits. Negative remaining
  // time counts as 0, which leads to the minimum price of 1.
  int64_t numerator = int64_t{farm.PassPriceValue()} * std::max(remainingSeconds, 0);
  int64_t growth = farm.GrowthTime();
  // Adding growth - 1 rounds up: a price of 10 with 100 of 300 seconds left gives (1000 + 299) /
  // 300 = 4. A negative numerator needs no addition, because integer division already truncates
  // towards zero, which is upwards there.
  int64_t price = numerator >= 0 ? (numerator + growth - 1) / growth : numerator / growth;
  // More time left than GrowthTime raises the price above PassPriceValue, so the result is limited
  // before it is narrowed to 32 bits.
  return static_cast<int32_t>(std::clamp<int64_t>(price, 1, INT32_MAX));
}

}  // namespace Quenmar::GameData
