// The analytics reporters of shop, currency-shop and market purchases. A response handler calls
// one after a successful response and before applying it; a reporter whose first lookup finds
// nothing records nothing and does not upload.

#include "context/shop/cd_shop.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "gamedata/pets_shops/season_shop_set_info.h"
#include "gamedata/pets_shops/season_shop_set_item.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/shop_info.h"
#include "gamedata/tables/price_reward_type.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"

using namespace Quenmar::GameData;

namespace {

constexpr const char* kShopPurchase = "ShopPurchase";

// The value passes through float, which holds every whole number exactly up to 16,777,216.
std::string Quantity(int64_t value) { return rt::Format("{0}", {static_cast<float>(value)}); }

std::string PriceTypeName(Ref_PriceType type) {
  return ZozazPlayManager::GetTPGameDataName(DBC_PriceType::GetData(type, false));
}

}  // namespace

// Records one payment and calls UploadData itself, so callers that add an item record afterwards
// do so after this upload. The tab name becomes the category and the goods or set name the slug.
void ZozazPlayManager::TPStashShop_ShopBuy_UseCurrency(int64_t currency_quantity, Ref_PriceType priceType,
                                                       const std::string& tabName, const std::string& goodsName,
                                                       const std::string& where_to_entity) {
  std::vector<std::pair<std::string, std::string>> params{{"player_uuid", player_uuid()},
                                                          {"character_uuid", character_uuid()},
                                                          {"currency_slug", PriceTypeName(priceType)},
                                                          {"currency_quantity", Quantity(currency_quantity)}};
  // When no total is known the field is left out rather than sent as zero.
  if (auto total = GetTPCurrencyTotalQuantity(priceType)) params.emplace_back("currency_total_quantity", Quantity(*total));
  // Appended after the optional total, which keeps the field order the same with or without it.
  params.insert(params.end(), {{"where_to_entity", where_to_entity},
                               {"where_to_category_slug", tabName},
                               {"where_to_slug", goodsName}});
  Record("UseCurrency", std::move(params));
  UploadData();
}

// Picks the report's shape by shop tab. Single goods give one payment and one item record; sets
// and season goods give either one payment for the whole set or one for each piece. The tab row
// supplies the category name, and most paths stop without it.
void ZozazPlayManager::TPStashShop_Buy(const TPShopBuyInfo& info) {
  const auto tab = static_cast<Type_ShopTapType>(info.shopTabId);
  const DBC_ShopInfo* tabRow = DBC_ShopInfo::GetData(info.shopTabId, false);
  const std::string tabName = tabRow ? tabRow->TabName() : std::string();
  // Goes from tab row to goods row to item row; a miss at any step gives null, and the single path
  // then records nothing.
  auto goodsItem = [&]() -> const DBC_ItemData* {
    if (!tabRow) return nullptr;
    const DBC_ShopGoods* goods = DBC_ShopGoods::GetData(info.goodsId, false);
    return goods ? DBC_ItemData::GetData(goods->ItemId(), false) : nullptr;
  };
  // Edit, dye and NPC shops: the goods' price, then the item.
  auto single = [&](bool editShop) {
    const DBC_ItemData* item = goodsItem();
    if (!item) return;
    std::string entity = kShopPurchase;
    // Edit shops name the purchase by what was bought: an Infrastructure item gives
    // "GetInfrastructure", any other "GetEquipment". Dye and NPC shops keep "ShopPurchase".
    if (editShop) entity = GetTPItemType(item) == ItemType::Infrastructure ? "GetInfrastructure" : "GetEquipment";
    const std::string name = GetTPGameDataName(item);
    // The price is the total for all units: three goods for 300 altogether give one payment of 300
    // and one item record with count 3.
    TPStashShop_ShopBuy_UseCurrency(info.totalPrice, item->BuyPriceType, tabName, name, entity);
    TPStash_GetItem(item->ItemId(), info.goodsCount, entity, tabName, name);
  };
  switch (tab) {
    case Type_ShopTapType::TREE:
    case Type_ShopTapType::LIVESTOCK:
    case Type_ShopTapType::CRAFT: single(true); return;
    case Type_ShopTapType::DYE: single(false); return;
    case Type_ShopTapType::SET: {
      CDShop* shop = CDShop::Get();
      const auto* setItems = shop ? shop->GetSetGoodsByShopSetId(info.setId) : nullptr;
      // setItems can be non-null only if shop was, so this check also covers the later use of
      // shop.
      if (!tabRow || !setItems) return;
      // Matches on the stored shopSetItemIndex, not the position in the list, and passes over null
      // entries.
      auto findIndex = [&](int32_t index) -> const UserShopSetItem* {
        for (const auto& item : *setItems)
          if (item && item->shopSetItemIndex == index) return item.get();
        return nullptr;
      };
      // A missing list is read as empty. Buying the whole set then still records the payment but
      // no pieces.
      const std::vector<int32_t> indexes = info.setItemIndexList.value_or(std::vector<int32_t>{});
      // A whole set is one payment under the set's name. For indexes 0, 1 and 2 and a total of
      // 900, that is one payment of 900 and three item records of 1, each carrying the set name.
      // An index with no match is skipped.
      if (info.isSelectAll) {
        auto setInfo = shop->GetSetInfoByShopSetId(info.setId);
        if (!setInfo) return;
        const std::string setName = QmLanguage::Pick(setInfo->name_Kor, setInfo->name_Eng, setInfo->name_Jpn).value_or("");
        TPStashShop_ShopBuy_UseCurrency(info.totalPrice, static_cast<Ref_PriceType>(setInfo->buyPriceType), tabName,
                                        setName, kShopPurchase);
        for (int32_t index : indexes)
          if (const UserShopSetItem* item = findIndex(index))
            TPStash_GetItem(item->itemId, 1, kShopPurchase, tabName, setName);
      } else {
        // Bought singly, each piece gets its own payment at the item's table price, and its own
        // name is the slug; info.totalPrice is not used here.
        for (int32_t index : indexes) {
          const UserShopSetItem* setItem = findIndex(index);
          const DBC_ItemData* item = setItem ? DBC_ItemData::GetData(setItem->itemId, false) : nullptr;
          if (!item) return;  // the walk stops and nothing is uploaded
          const std::string name = GetTPGameDataName(item);
          TPStashShop_ShopBuy_UseCurrency(item->BuyPriceValue(), item->BuyPriceType, tabName, name, kShopPurchase);
          TPStash_GetItem(item->ItemId(), 1, kShopPurchase, tabName, name);
        }
      }
      // Runs after the last item record, which was added after the upload inside the payment
      // reporter.
      UploadData();
      return;
    }
    case Type_ShopTapType::SEASONOFF: {
      const DBC_SeasonShopSetInfo* set = DBC_SeasonShopSetInfo::GetData(info.setId, false);
      if (!set || !tabRow) return;
      const std::vector<int32_t> ids = info.setItemIndexList.value_or(std::vector<int32_t>{});
      if (info.isSelectAll) {
        // Season sets are always reported as paid in CASH when bought whole, while the SET tab
        // takes the currency from the set itself.
        TPStashShop_ShopBuy_UseCurrency(info.totalPrice, Ref_PriceType::CASH, tabName, set->Name(), kShopPurchase);
        for (int32_t id : ids)
          if (const DBC_SeasonShopSetItem* row = DBC_SeasonShopSetItem::GetData(id, false))
            TPStash_GetItem(row->ItemId(), 1, kShopPurchase, tabName, set->Name());
      } else {
        // The list holds ids of season item rows here, looked up directly in the table, not
        // indexes into a set held by the shop.
        for (int32_t id : ids) {
          const DBC_SeasonShopSetItem* row = DBC_SeasonShopSetItem::GetData(id, false);
          const DBC_ItemData* item = row ? DBC_ItemData::GetData(row->ItemId(), false) : nullptr;
          if (!item) return;
          const std::string name = GetTPGameDataName(item);
          TPStashShop_ShopBuy_UseCurrency(item->BuyPriceValue(), item->BuyPriceType, tabName, name, kShopPurchase);
          TPStash_GetItem(item->ItemId(), 1, kShopPurchase, tabName, name);
        }
      }
      UploadData();
      return;
    }
    default:
      // NPC shops are recognised by the row's ShopType, not by a tab value of their own, so they
      // arrive here. Other tabs add no record and only call UploadData.
      if (tabRow && tabRow->ShopType == Type_ShopType::NPCSHOP) {
        single(false);
        return;
      }
      UploadData();
      return;
  }
}

// Reports goods put on straight after purchase; it needs the tab row as well as the item.
void ZozazPlayManager::TPStashShop_EquipItem(const TPShopBuyInfo& info, int32_t deltaDeco) {
  const DBC_ShopInfo* tabRow = DBC_ShopInfo::GetData(info.shopTabId, false);
  const DBC_ShopGoods* goods = DBC_ShopGoods::GetData(info.goodsId, false);
  const DBC_ItemData* item = goods ? DBC_ItemData::GetData(goods->ItemId(), false) : nullptr;
  if (!tabRow || !item) return;
  // An unchanged decoration score adds no record.
  if (deltaDeco != 0) TPStash_DecoModify(deltaDeco, GetTPEquipEntity(item), tabRow->TabName(), GetTPGameDataName(item));
  // One equip record per unit: a count of 3 gives three, and a count of 0 gives none.
  for (int32_t i = 0; i < info.goodsCount; ++i) TPStash_EquipItem(item->ItemId(), "Equip");
  UploadData();
}

// Builds the same fields in the same order as the shop payment, but with the fixed cash-shop
// category and the item's name as slug.
void ZozazPlayManager::TPStashEvent_CashShop_UseCurrency(int32_t itemId, Ref_PriceType priceType,
                                                         int64_t currency_quantity) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!item) return;
  std::vector<std::pair<std::string, std::string>> params{{"player_uuid", player_uuid()},
                                                          {"character_uuid", character_uuid()},
                                                          {"currency_slug", PriceTypeName(priceType)},
                                                          {"currency_quantity", Quantity(currency_quantity)}};
  if (auto total = GetTPCurrencyTotalQuantity(priceType)) params.emplace_back("currency_total_quantity", Quantity(*total));
  params.insert(params.end(), {{"where_to_entity", kShopPurchase},
                               {"where_to_category_slug", cashshop_category_slug},
                               {"where_to_slug", GetTPGameDataName(item)}});
  Record("UseCurrency", std::move(params));
  UploadData();
}

void ZozazPlayManager::TPStashEvent_CashShop_GetCurrency(int32_t itemId, int64_t item_quantity) {
  // Logged before the lookup, so the call leaves a trace even when the item is unknown and nothing
  // is recorded.
  rt::Debug::Log(rt::Format("ZozazPlay:TPStashEvent_CashShop_GetCurrency( {0} , {1} )", {itemId, item_quantity}));
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!item) return;
  TPStash_GetCurrencyByItemID(itemId, item_quantity, kShopPurchase, cashshop_category_slug, GetTPGameDataName(item));
  UploadData();
}

// The other party's id goes through PseudonymousPlayerId before it enters a record, here and in
// the other market reporters that name one.
void ZozazPlayManager::TPStashMarket_MarketBuy_UseCurrency(const UserMoney* adjustMoney,
                                                           const std::string& sale_user_uuid) {
  TPStash_UseCurrency(adjustMoney, kShopPurchase, market_category_slug, PseudonymousPlayerId(sale_user_uuid));
  UploadData();
}

void ZozazPlayManager::TPStashMarket_MarketBuy_GetItem(int32_t itemId, int64_t item_quantity,
                                                       const std::string& sale_user_uuid) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!item) return;
  const std::string seller = PseudonymousPlayerId(sale_user_uuid);
  // A Currency item bought on the market is reported as currency gained, so it does not also
  // appear as an item.
  if (GetTPItemType(item) == ItemType::Currency)
    TPStash_GetCurrencyByItemID(itemId, item_quantity, kShopPurchase, market_category_slug, seller);
  else
    TPStash_GetItem(itemId, item_quantity, kShopPurchase, market_category_slug, seller);
  UploadData();
}

// The seller's side of a trade, with the buyer as the other party; the item given up is reported
// separately by the dismissal below.
void ZozazPlayManager::TPStashMarket_MarketSale_GetCurrency(const UserMoney* adjustMoney,
                                                            const std::string& buyer_user_uuid) {
  TPStash_GetCurrency(adjustMoney, kShopPurchase, market_category_slug, PseudonymousPlayerId(buyer_user_uuid));
  UploadData();
}

void ZozazPlayManager::TPStashMarket_MarketSale_DismissItem(int32_t itemId, int64_t item_quantity) {
  TPStash_DismissItem(itemId, item_quantity);
  UploadData();
}

// Adds two records before a single upload: the payment for the slot expansion, then the change of
// the slot limit.
void ZozazPlayManager::TPStashMarket_ExpandSlot(int32_t marketExpandID) {
  const DBC_MarketExpandData* row = DBC_MarketExpandData::GetData(marketExpandID, false);
  if (!row) return;
  std::vector<std::pair<std::string, std::string>> params{{"player_uuid", player_uuid()},
                                                          {"character_uuid", character_uuid()},
                                                          {"currency_slug", PriceTypeName(row->BuyPriceType)},
                                                          {"currency_quantity", Quantity(row->BuyPriceValue())}};
  if (auto total = GetTPCurrencyTotalQuantity(row->BuyPriceType))
    params.emplace_back("currency_total_quantity", Quantity(*total));
  params.insert(params.end(), {{"where_to_entity", "ChangeCustomAbility"},
                               {"where_to_category_slug", market_category_slug},
                               {"where_to_slug", market_expand_slug}});
  Record("UseCurrency", std::move(params));
  std::optional<std::string> before;
  // The old limit is read from the row one id lower, so ids must stay consecutive. If row 3 allows
  // 20 and row 2 allows 15, the change goes from "15" to "20". Without a lower row the old value
  // stays empty.
  if (const DBC_MarketExpandData* previous = DBC_MarketExpandData::GetData(marketExpandID - 1, false))
    before = std::to_string(previous->MaxCnt());
  TPStash_ChangeCustomAbility(market_expand_slug, market_category_slug, std::to_string(row->MaxCnt()), before);
  UploadData();
}
