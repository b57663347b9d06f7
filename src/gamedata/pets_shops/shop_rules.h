#pragma once
// Rules that the readers of the shop, season-shop and lucky-box tables share: NPC-shop lines,
// weekday stock flags, prices after a discount, M-point prices and the chances of box goods.

#include <cstdint>
#include <vector>

#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/pets_shops/lucky_box_info.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/shop_script_data.h"

namespace Quenmar::GameData {

// A shop-keeper line may appear at the NPC affinity level gfLevel when its tab is tabId, the
// level is within NpcGFMinLv..NpcGFMaxLv (both inclusive, 0 meaning no bound on that side) and
// its ItemId is 0 or among stockItemIds.
bool ShopScriptApplies(const DBC_ShopScriptData& line, int32_t tabId, int32_t gfLevel,
                       const std::vector<int32_t>& stockItemIds);

// The goods' IsAppointed flag and DailyRate weight for weekday 0 (Sunday) .. 6 (Saturday);
// an entry past the end of a shorter list is absent (false, 0).
bool ShopGoodsAppointedOn(const DBC_ShopGoods& goods, int32_t weekday);
int32_t ShopGoodsDailyRate(const DBC_ShopGoods& goods, int32_t weekday);

// The price of skipping the rest of a stock wait: PassPriceValue in proportion to
// remainingSeconds / StockTime, rounded up, at least 1 and at most PassPriceValue. Goods
// without a positive StockTime charge the whole PassPriceValue (logged).
int32_t ShopGoodsPassPrice(const DBC_ShopGoods& goods, int32_t remainingSeconds);

// A season-shop item's price: price less SaleRate percent of it, the discount rounded down.
int32_t SeasonShopSalePrice(int32_t price, int32_t saleRate);
// A lucky-box price after its SaleRate percent discount, the discounted price rounded up.
int32_t LuckyBoxSalePrice(int32_t price, int32_t saleRate);

// The M-point price of goods of a capsule grade; 0 past the end of MPointGradeValue.
int32_t LuckyBoxMPointPrice(const DBC_LuckyBoxInfo& box, Ref_LBCapsuleType grade);
// LBFreeCoolTime in whole hours.
int32_t LuckyBoxFreeCoolTimeHours(const DBC_LuckyBoxInfo& box);

// The goods of a box in table order, test rows only when allowTestData is set.
std::vector<const DBC_LBGoods*> LBGoodsOfBox(int32_t lbId, bool allowTestData);
// A goods row's shown chance in percent: its weight over the sum of the weights of boxGoods;
// 0 when that sum is not positive.
float LBGoodsChancePercent(const DBC_LBGoods& goods,
                           const std::vector<const DBC_LBGoods*>& boxGoods);

}  // namespace Quenmar::GameData
