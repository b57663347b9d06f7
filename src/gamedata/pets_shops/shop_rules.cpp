/*
 * Computes prices, chances and filters from table rows that the caller passes in; only
 * LBGoodsOfBox reads a table itself. Its result is the natural input for LBGoodsChancePercent,
 * which needs the rows of one box to form the total weight. List lookups check their index against
 * the row's own list, and price products are formed in 64 bits before they are narrowed. Data that
 * would lead to a division by zero is logged and answered with a fallback value.
 */
#include "gamedata/pets_shops/shop_rules.h"

#include <algorithm>
#include <string>

#include "gamedata/framework/dbc_reader.h"

namespace Quenmar::GameData {

bool ShopScriptApplies(const DBC_ShopScriptData& line, int32_t tabId, int32_t gfLevel,
                       const std::vector<int32_t>& stockItemIds) {
  if (line.TabID() != tabId) return false;
  if (line.NpcGFMinLv() != 0 && gfLevel < line.NpcGFMinLv()) return false;
  if (line.NpcGFMaxLv() != 0 && gfLevel > line.NpcGFMaxLv()) return false;
  // An ItemId of 0 ties the line to no item, so it passes even when stockItemIds is empty.
  return line.ItemId() == 0 ||
         std::find(stockItemIds.begin(), stockItemIds.end(), line.ItemId()) != stockItemIds.end();
}

bool ShopGoodsAppointedOn(const DBC_ShopGoods& goods, int32_t weekday) {
  // The list length comes from the row: with five entries, weekday 5 fails here instead of reading
  // past the end.
  if (weekday < 0 || static_cast<size_t>(weekday) >= goods.IsAppointedArray.size()) return false;
  return goods.IsAppointedArray[static_cast<size_t>(weekday)];
}

int32_t ShopGoodsDailyRate(const DBC_ShopGoods& goods, int32_t weekday) {
  if (weekday < 0 || static_cast<size_t>(weekday) >= goods.DailyRateArray.size()) return 0;
  return goods.DailyRateArray[static_cast<size_t>(weekday)];
}

int32_t ShopGoodsPassPrice(const DBC_ShopGoods& goods, int32_t remainingSeconds) {
  // Held in 64 bits because the price times the seconds can exceed the 32-bit range.
  const int64_t whole = goods.PassPriceValue();
  // This return also keeps the last clamp valid, whose lower bound of 1 must not exceed whole.
  if (whole <= 0) return 0;
  if (goods.StockTime() <= 0) {
    DBC_Log("ShopGoods " + std::to_string(goods.ShopID()) + " has no stock time to share out");
    return static_cast<int32_t>(whole);
  }
  // Limits a negative wait to 0 and one longer than StockTime to StockTime.
  const int64_t remaining = std::clamp<int64_t>(remainingSeconds, 0, goods.StockTime());
  // Adding StockTime - 1 before the division rounds up: price 100, StockTime 3600 and 1801 seconds
  // left give 183699 / 3600 = 51.
  const int64_t price = (whole * remaining + goods.StockTime() - 1) / goods.StockTime();
  // With 0 seconds left the division gives 0, which the clamp raises to 1.
  return static_cast<int32_t>(std::clamp<int64_t>(price, 1, whole));
}

// Rates outside 0..100 come from server data only by mistake: they must neither raise a price
// nor make it negative.
int32_t SeasonShopSalePrice(int32_t price, int32_t saleRate) {
  // Price 99 at rate 15 gives 1485 / 100 = 14 off, so 85 is charged.
  const int64_t discount = int64_t{std::clamp(saleRate, 0, 100)} * price / 100;
  return static_cast<int32_t>(std::max<int64_t>(price - discount, 0));
}

int32_t LuckyBoxSalePrice(int32_t price, int32_t saleRate) {
  // Works on the share that is kept, not the discount: 99 at rate 15 keeps 8415, which becomes 84
  // and then 85.
  const int64_t kept = int64_t{price} * (100 - std::clamp(saleRate, 0, 100));
  // Rounded up, for positive and negative products alike.
  int64_t result = kept / 100;
  // Division truncates toward zero, so a negative quotient is already rounded up and only a
  // positive remainder needs the extra 1.
  if (kept % 100 > 0) ++result;
  return static_cast<int32_t>(std::max<int64_t>(result, 0));
}

int32_t LuckyBoxMPointPrice(const DBC_LuckyBoxInfo& box, Ref_LBCapsuleType grade) {
  // The grade's numeric value is the list index, so the order of MPointGradeValue must follow the
  // enum's values.
  const auto index = static_cast<int32_t>(grade);
  if (index < 0 || static_cast<size_t>(index) >= box.MPointGradeValueArray.size()) return 0;
  return box.MPointGradeValueArray[static_cast<size_t>(index)];
}

int32_t LuckyBoxFreeCoolTimeHours(const DBC_LuckyBoxInfo& box) {
  // Integer division drops a started hour: 5400 seconds give 1.
  return box.LBFreeCoolTime() / 3600;
}

std::vector<const DBC_LBGoods*> LBGoodsOfBox(int32_t lbId, bool allowTestData) {
  std::vector<const DBC_LBGoods*> goods;
  const DBC_LBGoods::List* rows = DBC_LBGoods::GetAll();
  // GetAll can yield null, which becomes an empty result here.
  if (rows == nullptr) return goods;
  for (const DBC_LBGoods* row : *rows) {
    if (row->LBId() == lbId && (!row->IsTestData() || allowTestData)) goods.push_back(row);
  }
  return goods;
}

float LBGoodsChancePercent(const DBC_LBGoods& goods,
                           const std::vector<const DBC_LBGoods*>& boxGoods) {
  int64_t total = 0;
  // The weight of goods counts in the total only if its row is in boxGoods. Weights 5 and 15 give
  // the first row 5 / 20, or 25 percent.
  for (const DBC_LBGoods* row : boxGoods) total += row->LBItemRate();
  if (total <= 0) {
    DBC_Log("LBGoods of box " + std::to_string(goods.LBId()) + " have no rate weight");
    return 0.0f;
  }
  return static_cast<float>(goods.LBItemRate()) / static_cast<float>(total) * 100.0f;
}

}  // namespace Quenmar::GameData
