#pragma once
// The device's app store on the desktop: the products the store sells with their prices as the
// store shows them, a purchase by product id that answers with a signed receipt (or a cancel or
// a failure), and the purchases the store still holds as unfinished until the game says it
// delivered them (so a purchase interrupted before delivery is handed over again at the next
// start). Nothing leaves the process; each call is recorded by name (never with a receipt).
//
// Receipts are "st1.<product id>.<transaction id>.<hex HMAC-SHA-256>" under the store's receipt
// key (random per process unless set), so a game server given the same key can tell a receipt
// the store issued from a made-up one. Callbacks run before the call returns. Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/bytes.h"

namespace rt::sdk {

// A product as the store lists it: its price text ready for display, the currency's code and
// the price as a number.
struct StoreProduct {
  std::string ProductId;
  std::string LocalizedPrice;
  std::string CurrencyCode;
  double Price = 0;
};

enum class StorePurchaseState { Purchased, Cancelled, Failed };

struct StorePurchase {
  StorePurchaseState State = StorePurchaseState::Failed;
  std::string ProductId;
  std::string TransactionId;
  std::string Receipt;  // never log it
  std::string Error;
};

class AppStore {
 public:
  // The listed products among `productIds`, in the asked order (unknown ids left out).
  static void QueryProducts(const std::vector<std::string>& productIds,
                            std::function<void(std::vector<StoreProduct>)> answer);
  // Buys one unit; a purchase answered Purchased stays unfinished until FinishTransaction.
  static void Purchase(const std::string& productId, std::function<void(StorePurchase)> answer);
  // The game delivered the purchase: the store forgets it.
  static void FinishTransaction(const std::string& transactionId);
  // Purchases made but not finished, oldest first.
  static std::vector<StorePurchase> PendingPurchases();

  // ---- Tests and the desktop build ----
  static void SetProducts(std::vector<StoreProduct> products);
  // The next purchase ends so (Cancelled or Failed), with the error text.
  static void FailNextPurchase(StorePurchaseState outcome, std::string error = "failed");
  static void SetReceiptKey(Bytes key);
  static Bytes ReceiptKey();
  static std::vector<std::string> Calls();
  // The process restarts: unfinished purchases stay (the store keeps them), the record goes.
  static void SimulateRestart();
  // Everything forgotten, the receipt key included.
  static void Reset();
};

std::string MakeStoreReceipt(ByteSpan key, std::string_view productId, std::string_view transactionId);
// True when the receipt was made under the key for this product and transaction.
bool VerifyStoreReceipt(ByteSpan key, std::string_view receipt, std::string_view productId,
                        std::string_view transactionId);

}  // namespace rt::sdk
