#pragma once
// The offline mode's records of the market stall and the NPC shop, with the fields their
// contexts read.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>
#include <string>

#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

// One product of the own market. MarketItemState: 0 none, 1 on offer, 2 sold.
struct QmDBMarketItem : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBMarketItem);
  std::string UserID;
  int64_t UniqueKey = 0;
  int32_t MarketItemState = 0;
  int32_t ItemId = 0;
  int32_t ItemCount = 0;
  int32_t RewardUnitValue = 0;
  rt::DateTime SignUpTime;
  int32_t SkinColorIdA = 0;
  int32_t SkinColorIdB = 0;
  std::string PurchaseUserProfileUrl;
  std::string PurchaseUserNickName;
};

struct QmDBMarket : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBMarket);
  std::map<int64_t, std::shared_ptr<QmDBMarketItem>> MyMarketProducts;
  int32_t MarketExpandId = 0;
  const std::map<int64_t, std::shared_ptr<QmDBMarketItem>>& GetMyMarketProducts() const { return MyMarketProducts; }
  // The sales of the item still on offer: their number, and the sales in map order.
  int32_t GetMarketItemCount(int32_t ItemId) const;
  std::vector<std::shared_ptr<QmDBMarketItem>> GetMarketItems(int32_t ItemId) const;
};

// One goods of the NPC shop. ShopNpcItemState: 0 none, 1 in stock, 2 waiting for stock.
struct QmDBShopNpcItem : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBShopNpcItem);
  int32_t ShopGoodsID = 0;
  int32_t ShopNpcItemState = 0;
  rt::DateTime StockEndTime;
};

struct QmDBShopNpc : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBShopNpc);
  rt::DateTime UpdateTime;
  int32_t CheatDayofWeek = -1;  // a weekday the developer command forces; -1 none
  // Absent until the shop was first filled.
  std::shared_ptr<std::map<int32_t, std::shared_ptr<QmDBShopNpcItem>>> ShopNpcGoodsList;
  const std::map<int32_t, std::shared_ptr<QmDBShopNpcItem>>* GetShopNpcGoodsList() const { return ShopNpcGoodsList.get(); }
};

// One request of the board. RequestType: 1 own, 2 friend, 3 NPC; RequestState: 0 none, 1 waiting,
// 2 open, 3 done.
struct QmDBRequestItem : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBRequestItem);
  int32_t RequestType = 0;
  int32_t RequestState = 0;
  std::string UserId;
  int64_t UniqueKey = 0;
  int32_t ItemId = 0;
  int32_t ItemCount = 0;
  int32_t RewardValue = 0;
  int32_t CommissionValue = 0;
  int32_t RequestDataId = 0;
  rt::DateTime WaitEndTime;
};

struct QmDBRequest : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBRequest);
  // Request type -> unique key -> request; absent when the board has no list yet.
  std::shared_ptr<std::map<int32_t, std::map<int64_t, std::shared_ptr<QmDBRequestItem>>>> RequestItems;
  rt::DateTime UpdateTime;
};
