#pragma once
// Rules the farm rows are written for: products, the weighted rare draw and the price of
// finishing a growth at once.

#include <cstdint>
#include <optional>
#include <vector>

#include "gamedata/world/farm_data.h"
#include "gamedata/world/world_draw.h"

namespace Quenmar::GameData {

struct QmFarmProduct {
  int32_t itemId = 0;
  int32_t count = 0;
  bool operator==(const QmFarmProduct&) const = default;
};

// GetItemId paired by position with GetItemValue; an id without an amount yields nothing.
std::vector<QmFarmProduct> QmFarmProducts(const DBC_FarmData& farm);

// One rare draw: r in [0, RareItemRateMax); product i when r falls within the i-th weight of
// RareItemRate, in order; a draw beyond the sum of the weights yields nothing. A range of 0 or
// below cannot be drawn from: logged, nothing. A weight without its id, or an id without its
// amount, is logged and yields nothing.
std::optional<QmFarmProduct> QmDrawRareItem(const DBC_FarmData& farm, const QmDraw& draw);

// The price of finishing at once with remainingSeconds left: the ceiling of
// PassPriceValue x R / GrowthTime, at least 1. A GrowthTime of 0 or below cannot be divided by:
// logged, and the full price (at least 1).
int32_t QmFarmPassPrice(const DBC_FarmData& farm, int32_t remainingSeconds);

}  // namespace Quenmar::GameData
