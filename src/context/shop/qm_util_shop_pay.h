#pragma once
// The shop purchase check that reads the player's wallet and the shop's discounts, with the
// not-enough boxes that lead to the cash shop.

#include <cstdint>
#include <functional>
#include <optional>

#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {
class DBC_ShopGoods;
}

namespace QmUtil {

using Quenmar::GameData::Ref_PriceType;
using Quenmar::GameData::Type_ShopTapType;

// The cash-shop tab the next not-enough confirmation opens (Max until a box sets it).
inline Type_ShopTapType MoveTabType = Type_ShopTapType::Max;

// The price a shop purchase pays: Count x ItemValue x the unit price of the item (or of its
// farm row), after the item's current discount. None when a row is missing.
std::optional<int64_t> GetShopItemPayPrice(const Quenmar::GameData::DBC_ShopGoods* goods,
                                           int32_t Count, Ref_PriceType* priceType = nullptr);
// The pre-purchase check: false (with the not-enough box) when the wallet cannot pay; for cash
// with IsAskUseCash the confirmation names the price that will be charged and onFinish runs on
// its yes; otherwise onFinish runs at once.
bool CheckShopItemPrice(const Quenmar::GameData::DBC_ShopGoods* dbcShopGoodsData, int32_t Count,
                        bool IsAskUseCash, std::function<void()> onFinish);
void ShowNotEnoughValueMsgBox(Ref_PriceType priceType);
void _MoveStore(Quenmar::GameData::Type_MessageBoxResult result);

}  // namespace QmUtil
