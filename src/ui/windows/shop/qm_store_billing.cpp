/*
 * Sells real-money goods: the device store supplies prices and takes the payment, and the server
 * checks the receipt before anything is applied. A purchase enters through OfferRealMoneyItem, or
 * through ReplayPending when it was left over, then goes by QueueVerify into VerifyReceipt, whose
 * answer OnDelivered handles. Prices take a separate path: the first PriceOfItem call that finds
 * cash goods sends one query for the whole market, and later calls read the kept answers.
 */
#include "ui/windows/shop/qm_store_billing.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "context/client_data.h"
#include "context/shop/cd_shop_updates.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_price.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/cash_goods_info.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "requests/qm_request_commerce_frame.h"
#include "requests/qm_request_shop.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"
#include "runtime/sdk/app_store.h"

using namespace Quenmar::GameData;

namespace {

constexpr int32_t kShop_Money_Buy_Success = 7040;
constexpr int32_t kShop_Buy_Failed = 7038;

// asked is kept apart from the map because an empty map can mean not asked, still waiting, or
// nothing listed.
struct Prices {
  bool asked = false;
  std::map<std::string, rt::sdk::StoreProduct> byProduct;
};
Prices& Cache() {
  static Prices prices;
  return prices;
}
// Clears asked along with the prices, so the next price question queries the store again.
void ResetCache() { Cache() = Prices{}; }

// The store is asked once for every product of this market's cash goods.
void AskPrices() {
  Prices& cache = Cache();
  if (cache.asked) return;
  // Set before the answer arrives, so rows drawn in the meantime do not each send a query of their
  // own.
  cache.asked = true;
  std::vector<std::string> ids;
  const Type_MarketType market = QmStoreBilling::DeviceMarket();
  if (const DBC_CashGoodsInfo::List* all = DBC_CashGoodsInfo::GetAll())
    for (const DBC_CashGoodsInfo* goods : *all)
      if (goods && goods->MarketType == market && !goods->ProductId().empty()) ids.push_back(goods->ProductId());
  rt::sdk::AppStore::QueryProducts(ids, [](std::vector<rt::sdk::StoreProduct> products) {
    // The move only empties p when the assignment runs, after the key has been read, so ProductId
    // is still whole as the key. A product listed twice keeps the later entry.
    for (rt::sdk::StoreProduct& p : products) Cache().byProduct[p.ProductId] = std::move(p);
  });
}

std::string ItemName(int32_t itemId) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  return item ? item->Name() : std::string();
}

eCommonResponse OnDelivered(Ref_CmdResult code, VerifyStoreReceiptRes& res, rt::sdk::StorePurchase& purchase) {
  if (code != Ref_CmdResult::SUCCESS) {
    // Kept unfinished in the store: the next start hands it over again.
    rt::Debug::Log("QmStoreBilling: the receipt of " + purchase.TransactionId + " was not taken (" +
                   std::to_string(static_cast<int64_t>(code)) + ")");
    // Both answers leave the transaction unfinished; they differ only in what the request layer is
    // told about a lost connection and about any other failure.
    return IsCommerceConnectionLoss(code) ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
  }
  if (CDUser* user = ClientData::MyUser()) user->UpdateByCashGoodsBuy(res);
  // Reached only after the server's success. A finished transaction is no longer handed back by
  // the store, so finishing it earlier would leave an undelivered purchase with nothing to replay.
  rt::sdk::AppStore::FinishTransaction(purchase.TransactionId);
  CDShopUpdates::CashGoodsChanged();
  // The box names the item, so it is left out when the item has no row; the delivery itself has
  // been applied by then.
  if (DBC_ItemData::GetData(res.itemId, false)) CommerceBox(kShop_Money_Buy_Success, {ItemName(res.itemId)});
  return eCommonResponse::PassThrough;
}

// The cash-goods row of a product id of this market (for a purchase the store hands back).
const DBC_CashGoodsInfo* CashGoodsOfProduct(const std::string& productId) {
  const Type_MarketType market = QmStoreBilling::DeviceMarket();
  // Unlike CashGoodsOfItem, this does not look at IsUse or IsTestData, so a purchase already paid
  // for still finds its cash id after its row was taken out of use.
  if (const DBC_CashGoodsInfo::List* all = DBC_CashGoodsInfo::GetAll())
    for (const DBC_CashGoodsInfo* goods : *all)
      if (goods && goods->MarketType == market && goods->ProductId() == productId) return goods;
  return nullptr;
}

bool QueueVerify(rt::sdk::StorePurchase purchase, int32_t cashId) {
  // Built before the purchase is moved into the routine. The transaction id keeps the request
  // names of different purchases apart.
  const std::string name = "QmStoreBilling.VerifyReceipt " + purchase.TransactionId;
  return QmRequest::Request(name, QmStoreBilling::VerifyReceipt(std::move(purchase), cashId));
}

}  // namespace

RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "QmStoreBilling", &ResetCache)

Type_MarketType QmStoreBilling::DeviceMarket() {
  return rt::Application::Platform() == rt::RuntimePlatform::IPhonePlayer ? Type_MarketType::APPLE
                                                                          : Type_MarketType::GOOGLEPLAY;
}

const DBC_CashGoodsInfo* QmStoreBilling::CashGoodsOfItem(int32_t itemId) {
  const Type_MarketType market = DeviceMarket();
  if (const DBC_CashGoodsInfo::List* all = DBC_CashGoodsInfo::GetAll())
    for (const DBC_CashGoodsInfo* goods : *all)
      if (goods && goods->ItemId() == itemId && goods->MarketType == market && goods->IsUse() && !goods->IsTestData())
        return goods;
  return nullptr;
}

std::optional<BillingPriceData> QmStoreBilling::PriceOfItem(int32_t itemId) {
  const DBC_CashGoodsInfo* goods = CashGoodsOfItem(itemId);
  if (!goods) return std::nullopt;
  AskPrices();
  // The query answers through a callback, so until the products are in this finds nothing and the
  // price is none; a later call returns it.
  auto found = Cache().byProduct.find(goods->ProductId());
  if (found == Cache().byProduct.end()) return std::nullopt;
  BillingPriceData price;
  price.productid = found->second.ProductId;
  price.localizedPrice = found->second.LocalizedPrice;
  price.currencyCode = found->second.CurrencyCode;
  price.price = found->second.Price;
  return price;
}

void QmStoreBilling::OfferRealMoneyItem(int32_t itemId) {
  const DBC_CashGoodsInfo* goods = CashGoodsOfItem(itemId);
  // The same network kind is required by VerifyReceipt. Without the check here the store could
  // take a payment whose receipt would never be sent.
  if (!goods || QmNetwork::Kind != eQmNetworkKind::Orvik) return;
  // Copied into the callback by value, because the store may answer much later and only the id is
  // needed then.
  const int32_t cashId = goods->CashId();
  rt::sdk::AppStore::Purchase(goods->ProductId(), [cashId](rt::sdk::StorePurchase purchase) {
    switch (purchase.State) {
      case rt::sdk::StorePurchaseState::Purchased: QueueVerify(std::move(purchase), cashId); break;
      case rt::sdk::StorePurchaseState::Cancelled: break;  // the player closed the store's sheet
      case rt::sdk::StorePurchaseState::Failed: CommerceBox(kShop_Buy_Failed); break;
    }
  });
}

void QmStoreBilling::ReplayPending() {
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) return;
  for (rt::sdk::StorePurchase& purchase : rt::sdk::AppStore::PendingPurchases()) {
    // Looked up before the purchase is moved away. Without a matching row the receipt is still
    // sent, with cash id 0 and the store's product id.
    const DBC_CashGoodsInfo* goods = CashGoodsOfProduct(purchase.ProductId);
    QueueVerify(std::move(purchase), goods ? goods->CashId() : 0);
  }
}

rt::Routine QmStoreBilling::VerifyReceipt(rt::sdk::StorePurchase purchase, int32_t cashId) {
  // Lives as long as the routine, so the packet wait stays up until the server's answer has been
  // dealt with.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  auto req = std::make_shared<VerifyStoreReceiptReq>();
  req->cashId = cashId;
  req->productId = purchase.ProductId;
  req->transactionId = purchase.TransactionId;
  req->receipt = purchase.Receipt;
  // Moved only after the request has copied its fields. The shared record keeps the transaction id
  // for OnDelivered, which logs it or finishes it.
  auto record = std::make_shared<rt::sdk::StorePurchase>(std::move(purchase));
  rt::RoutineHandle wait = SendCommerce<VerifyStoreReceiptRes>(req, &OnDelivered, record);
  co_await wait;
}

void QmStoreBilling::Reset() { ResetCache(); }
