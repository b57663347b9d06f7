// The local market stall's sales and the NPC shop's daily draw, purchases and restocking.

#include <algorithm>
#include <vector>

#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "network/qm_key_generator.h"
#include "network/qm_net_random.h"
#include "network/qm_server_constants.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_daily_reset.h"
#include "offline/qm_net_function_local.h"

using namespace Quenmar::GameData;

namespace {
// A day outside the goods' array, negative or too large, reads as not appointed. The sign is
// tested before the cast, since a negative day would turn into a huge index.
bool IsAppointed(const DBC_ShopGoods& goods, int32_t day) {
  return day >= 0 && static_cast<size_t>(day) < goods.IsAppointedArray.size() &&
         goods.IsAppointedArray[static_cast<size_t>(day)];
}
// A day outside the array weighs 0, so such goods cannot be drawn.
int32_t DailyRate(const DBC_ShopGoods& goods, int32_t day) {
  return day >= 0 && static_cast<size_t>(day) < goods.DailyRateArray.size() ? goods.DailyRateArray[static_cast<size_t>(day)]
                                                                             : 0;
}

// The first candidate whose running day weight exceeds a draw in [0, total); none for no weight.
const DBC_ShopGoods* Draw(const std::vector<const DBC_ShopGoods*>& candidates, int32_t total, int32_t day) {
  // The total must be the sum of the candidates' positive weights for the day. With weights 5, 0
  // and 3 it is 8: draws 0 to 4 give the first goods, 5 to 7 the third, and the second is never
  // picked.
  if (total <= 0) return nullptr;
  const int32_t r = Quenmar::Network::QmNetRandom::CreateRandomNumber(0, total);
  int32_t sum = 0;
  for (const DBC_ShopGoods* goods : candidates) {
    const int32_t rate = DailyRate(*goods, day);
    // Negative weights are passed over here just as callers count them as 0 in the total, which
    // keeps the running sum and the total in step.
    if (rate <= 0) continue;
    sum += rate;
    if (sum > r) return goods;
  }
  return nullptr;
}
}  // namespace

// ---- market ----

std::shared_ptr<QmDBMarketItem> QmDBMarket::FindMarketItem(int64_t Uniquekey) const {
  auto found = MyMarketProducts.find(Uniquekey);
  return found == MyMarketProducts.end() ? nullptr : found->second;
}

std::shared_ptr<QmDBMarketItem> QmDBMarket::AddMarketItem(const std::string& userid, int32_t ItemId,
                                                          int32_t ItemCount, int32_t RewardUnitValue,
                                                          int32_t SkinColorIdA, int32_t SkinColorIdB) {
  const int64_t key = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(userid, "QmDBMarket.AddProduct");
  // Tested before the sale is built, so an existing sale is never overwritten.
  if (MyMarketProducts.count(key)) return nullptr;
  auto sale = std::make_shared<QmDBMarketItem>();
  sale->UserID = userid;
  sale->UniqueKey = key;
  sale->MarketItemState = eMarketItemState::Normal;
  sale->ItemId = ItemId;
  sale->ItemCount = ItemCount;
  sale->RewardUnitValue = RewardUnitValue;
  sale->SkinColorIdA = SkinColorIdA;
  sale->SkinColorIdB = SkinColorIdB;
  sale->SignUpTime = QmTimeSystem::UtcNow();
  MyMarketProducts[key] = sale;
  return sale;
}

bool QmDBMarket::MarketOpenSlot() {
  const QmNetGameData* data = QmNetGameData::Get();
  // The step after the current one must still be in the table: with a last id of 5, a stall at 4
  // moves to 5, and one at 5 gets false and stays.
  if (!data || MarketExpandId + 1 > data->MarketExpandMaxId) return false;
  ++MarketExpandId;
  return true;
}

// ---- NPC shop ----

void QmDBShopNpcItem::SetStockEndTime(int32_t StockTime) {
  StockEndTime = QmTimeSystem::UtcNow().AddSeconds(StockTime);
}

void QmDBShopNpcItem::CheckStockTime() {
  // Nothing restocks by itself; the state changes only when this is called. A slot whose end time
  // equals the present moment already counts as due.
  if (ShopNpcItemState == kWaitStock && StockEndTime <= QmTimeSystem::UtcNow()) ShopNpcItemState = kAvailablePurchase;
}

int32_t QmDBShopNpc::DayofWeek() const {
  return CheatDayofWeek != -1 ? CheatDayofWeek : static_cast<int32_t>(QmTimeSystem::UtcNow().DayOfWeek());
}

void QmDBShopNpc::CheckShopNpcGoodsList(QmDBUser& dbUser) {
  // The list stands only while the next draw lies in the future. Once that time is reached, or
  // when there is no list, the goods are drawn anew and no restock check is needed, because fresh
  // slots start buyable.
  if (ShopNpcGoodsList && UpdateTime > QmTimeSystem::UtcNow()) {
    for (auto& [slot, item] : *ShopNpcGoodsList)
      if (item) item->CheckStockTime();
    return;
  }
  SetShopNpcGoodsList(dbUser, false);
}

bool QmDBShopNpc::IsPossibleAddGoods(QmDBUser& dbUser, const DBC_ShopGoods& goods) const {
  // Goods already in a slot are refused whatever the slot's state, so this reads the list as it is
  // being filled and depends on the caller having updated it first.
  if (ShopNpcGoodsList)
    for (const auto& [slot, item] : *ShopNpcGoodsList)
      if (item && item->ShopGoodsID == goods.ShopID()) return false;
  const auto* row = DBC_ItemData::GetData(goods.ItemId(), false);
  if (!row) return false;
  // The player must meet the item's opening conditions and still have room under its limit for the
  // amount sold.
  return QmNetFunction::IsCheckOpenCondition(dbUser, row->OpenDataIdArray, row->OpenValueArray) &&
         dbUser.IsEnoughLimitCount(goods.ItemId(), goods.ItemValue());
}

void QmDBShopNpc::SetShopNpcGoodsList(QmDBUser& dbUser, bool IsForceUpdate) {
  // The old list is replaced before any goods are tested; otherwise IsPossibleAddGoods would
  // refuse everything that was on sale the day before.
  ShopNpcGoodsList = std::make_shared<std::map<int32_t, std::shared_ptr<QmDBShopNpcItem>>>();
  const QmNetGameData* data = QmNetGameData::Get();
  // Without shop data the list is present but empty, and the time of the next draw stays as it
  // was.
  if (!data || data->GetDayShopGoodsData().empty()) return;
  const int32_t day = DayofWeek();
  const int32_t max = QmServerConstants::Get()->SHOPNPC_MAX_GOODS_COUNT();
  auto& slots = *ShopNpcGoodsList;
  auto fill = [&](const DBC_ShopGoods& goods) {
    // Slots are numbered in the order they are filled, from 0. The size is a free index because
    // nothing is removed from the map during the fill.
    const auto index = static_cast<int32_t>(slots.size());
    slots[index] = std::make_shared<QmDBShopNpcItem>(goods.ShopID(), QmDBShopNpcItem::kAvailablePurchase);
  };
  std::vector<const DBC_ShopGoods*> candidates;
  int32_t total = 0;
  for (const DBC_ShopGoods* goods : data->GetDayShopGoodsData()) {
    if (!goods || !IsPossibleAddGoods(dbUser, *goods)) continue;
    // Fixed goods take their slots during this pass, so the draws further down only fill what they
    // leave.
    if (IsAppointed(*goods, day)) {
      fill(*goods);
    } else {
      candidates.push_back(goods);
      total += std::max(0, DailyRate(*goods, day));
    }
  }
  if (static_cast<int32_t>(candidates.size()) > max) {
    // Fixed goods already count towards the size: with a limit of 6, two fixed goods and ten
    // candidates, four are drawn.
    while (static_cast<int32_t>(slots.size()) < max) {
      const DBC_ShopGoods* drawn = Draw(candidates, total, day);
      // Once only weightless candidates are left nothing can be drawn, and the loop has to end
      // here because the slots would stop growing.
      if (!drawn) break;
      fill(*drawn);
      // Drawn goods leave both the total and the candidates, so they cannot come twice and the
      // others keep their relative chances. Their weight is positive, so subtracting it matches
      // what was added.
      total -= DailyRate(*drawn, day);
      candidates.erase(std::find(candidates.begin(), candidates.end(), drawn));
    }
  } else {
    for (const DBC_ShopGoods* goods : candidates) fill(*goods);
  }
  // The next draw comes at the Korean daily reset, converted to the UTC clock it is compared with.
  if (!IsForceUpdate) UpdateTime = QmLocalNextDailyResetUtc(QmTimeSystem::UtcNow());
}

bool QmDBShopNpc::SetGoodsPassStockTime(int32_t ShopGoodsId) {
  if (!ShopNpcGoodsList) return false;
  for (auto& [slot, item] : *ShopNpcGoodsList)
    if (item && item->ShopGoodsID == ShopGoodsId && item->ShopNpcItemState == QmDBShopNpcItem::kWaitStock) {
      item->ShopNpcItemState = QmDBShopNpcItem::kAvailablePurchase;
      return true;
    }
  return false;
}

std::shared_ptr<QmDBShopNpcItem> QmDBShopNpc::ChangeShopGoodsbyBuying(QmDBUser& dbUser, int32_t ShopGoodsId) {
  if (!ShopNpcGoodsList) return nullptr;
  auto bought = std::find_if(ShopNpcGoodsList->begin(), ShopNpcGoodsList->end(),
                             [&](const auto& entry) { return entry.second && entry.second->ShopGoodsID == ShopGoodsId; });
  if (bought == ShopNpcGoodsList->end()) return nullptr;
  const int32_t day = DayofWeek();
  const auto* row = DBC_ShopGoods::GetData(ShopGoodsId, false);
  // A reference to the map's own pointer, so assigning to it below puts the new goods into the
  // same slot.
  auto& slot = bought->second;
  // Fixed goods keep their slot and wait out their own stock time.
  if (row && IsAppointed(*row, day)) {
    slot->ShopNpcItemState = QmDBShopNpcItem::kWaitStock;
    slot->SetStockEndTime(row->StockTime());
    return slot;
  }
  // Cleared before the candidates are gathered, so the goods just bought do not count as on the
  // list and may be drawn again, while those in the other slots stay excluded.
  slot->ShopGoodsID = 0;
  const QmNetGameData* data = QmNetGameData::Get();
  if (!data) return nullptr;
  std::vector<const DBC_ShopGoods*> candidates;
  int32_t total = 0;
  for (const DBC_ShopGoods* goods : data->GetDayShopGoodsData())
    if (goods && IsPossibleAddGoods(dbUser, *goods)) {
      candidates.push_back(goods);
      total += std::max(0, DailyRate(*goods, day));
    }
  const DBC_ShopGoods* drawn = Draw(candidates, total, day);
  if (!drawn) return nullptr;
  // A new object replaces the old one, so a holder of the bought slot's pointer does not see the
  // new goods. It starts out waiting, unlike goods of the daily draw, which are buyable at once.
  slot = std::make_shared<QmDBShopNpcItem>(drawn->ShopID(), QmDBShopNpcItem::kWaitStock);
  slot->SetStockEndTime(drawn->StockTime());
  return slot;
}
