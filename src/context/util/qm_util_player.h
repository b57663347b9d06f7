#pragma once
// Utility rules that read the player (ClientData::MyUser): the shop purchase check with its
// not-enough boxes, room in the inventory and dress room, group ownership, the request count
// buff, pet buffs and wearability.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "context/util/qm_util_item.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/world_neighbour_enums.h"

class CDPet;
namespace Quenmar::GameData {
class DBC_ShopGoods;
class IQmDerivedDataClient;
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

// Whether the inventory (or, for clothes, the dress room) takes AddCount of the item, counting
// the slots the consumed materials free; otherwise the way out to the extension windows.
bool IsEnoghInventorySlot(int32_t ItemId, int32_t AddCount, const std::vector<int32_t>* ReqItemId,
                          const std::vector<int32_t>* ReqItemValue);
bool IsHaveGroupItem(int32_t ItemId);
int32_t CheckRequestItemValue(int32_t RequestItemValue);
void AddBuffValueInfo(std::vector<BuffValueInfo>& buffValueInfos, const CDPet* cdPet);
bool IsCanWearItem(const Quenmar::GameData::DBC_ItemData* dbcItemData);

// The derived data's answers from the running client (the wiring installs them): the login's
// network kind, the shared random source, the current player's stack items.
std::shared_ptr<Quenmar::GameData::IQmDerivedDataClient> MakeDerivedDataClient();

}  // namespace QmUtil
