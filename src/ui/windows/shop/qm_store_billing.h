#pragma once
// Real-money goods through the device's store: the store's prices of the cash goods of this
// device's market (the price the rows show), a cash-goods row's purchase in the store, and the
// server's check of each receipt before anything is delivered. A purchase the store made is
// finished in the store only once the server has delivered it, so one interrupted by a lost
// connection or a closed game is handed to the server again at the next start. Main thread.

#include <cstdint>
#include <optional>

#include "gamedata/pets_shops/cash_goods_enums.h"
#include "runtime/engine/routine.h"

struct BillingPriceData;
namespace rt::sdk {
struct StorePurchase;
}
namespace Quenmar::GameData {
class DBC_CashGoodsInfo;
}

class QmStoreBilling {
 public:
  // APPLE on an iPhone, GOOGLEPLAY anywhere else.
  static Quenmar::GameData::Type_MarketType DeviceMarket();
  // The in-use, non-test cash-goods row of this market for the item; none without one.
  static const Quenmar::GameData::DBC_CashGoodsInfo* CashGoodsOfItem(int32_t itemId);
  // The store's price of the item's product, asked of the store once and kept; none when the
  // item has no cash goods here or the store does not list its product.
  static std::optional<BillingPriceData> PriceOfItem(int32_t itemId);
  // A cash-goods row's tap: the item's product bought in the store, then its receipt checked.
  static void OfferRealMoneyItem(int32_t itemId);
  // Every purchase the store still holds unfinished is handed to the server again (at start).
  static void ReplayPending();
  // The server's check of one purchase; on delivery the wallet and items are applied, the cash
  // shop rebuilt and the store's transaction finished. A failure leaves it unfinished.
  static rt::Routine VerifyReceipt(rt::sdk::StorePurchase purchase, int32_t cashId);
  static void Reset();
};
