// Descriptions of the market and NPC-shop records.

#include "offline/qm_db_trade.h"

#include "network/json/json_date_time.h"
#include "runtime/base/members.h"

// The names come from the same list that declares the enum, so a state added there is named here
// as well.
RT_ENUM_NAMES(eMarketItemState, QM_ENUM_eMarketItemState)

int32_t QmDBMarket::GetMarketItemCount(int32_t ItemId) const {
  // Counts sales, not units: two open sales of 10 pieces each give 2. Sold entries waiting to be
  // collected do not count.
  int32_t count = 0;
  for (const auto& [key, sale] : MyMarketProducts)
    if (sale && sale->ItemId == ItemId && sale->MarketItemState == eMarketItemState::Normal) ++count;
  return count;
}

// The filter is the same as in GetMarketItemCount and must stay so if the two are to agree. The
// sales are shared with the stall, so a change made through the result changes the stall's entry.
std::vector<std::shared_ptr<QmDBMarketItem>> QmDBMarket::GetMarketItems(int32_t ItemId) const {
  std::vector<std::shared_ptr<QmDBMarketItem>> sales;
  for (const auto& [key, sale] : MyMarketProducts)
    if (sale && sale->ItemId == ItemId && sale->MarketItemState == eMarketItemState::Normal) sales.push_back(sale);
  return sales;
}

// The sale's total is not among the fields, since RewardAllValue works it out from the unit value
// and the count.
RT_RECORD(QmDBMarketItem, QmDBVersion, RT_FIELD(UserID), RT_FIELD(UniqueKey), RT_FIELD(MarketItemState),
          RT_FIELD(ItemId), RT_FIELD(ItemCount), RT_FIELD(RewardUnitValue), RT_FIELD(SignUpTime),
          RT_FIELD(SkinColorIdA), RT_FIELD(SkinColorIdB), RT_FIELD(PurchaseUserProfileUrl),
          RT_FIELD(PurchaseUserNickName))
RT_RECORD(QmDBMarket, QmDBVersion, RT_FIELD(MyMarketProducts), RT_FIELD(MarketExpandId))
RT_RECORD(QmDBShopNpcItem, QmDBVersion, RT_FIELD(ShopGoodsID), RT_FIELD(ShopNpcItemState), RT_FIELD(StockEndTime))
RT_RECORD(QmDBShopNpc, QmDBVersion, RT_FIELD(ShopNpcGoodsList), RT_FIELD(UpdateTime), RT_FIELD(CheatDayofWeek))
RT_RECORD(QmDBRequestItem, QmDBVersion, RT_FIELD(RequestType), RT_FIELD(RequestState), RT_FIELD(UserId),
          RT_FIELD(UniqueKey), RT_FIELD(ItemId), RT_FIELD(ItemCount), RT_FIELD(RewardValue),
          RT_FIELD(CommissionValue), RT_FIELD(RequestDataId), RT_FIELD(WaitEndTime))
RT_RECORD(QmDBRequest, QmDBVersion, RT_FIELD(RequestItems), RT_FIELD(UpdateTime), RT_FIELD(EndFriendRequestKeys),
          RT_FIELD(EndNpcRequestIds))
