/*
 * Plays a store inside the process: products, unfinished purchases, a planned failure and the
 * receipt key sit in one state object behind the AppStore calls. Purchase picks the outcome, signs
 * a receipt on success and holds the purchase until FinishTransaction removes it. The two receipt
 * functions use only their arguments and share one payload format. The state has no lock.
 */
#include "runtime/sdk/app_store.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/base/crypto_random.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/hash.h"
#include "runtime/base/hex.h"
#include "runtime/sdk/sealed_box.h"

namespace rt::sdk {
namespace {

struct State {
  std::vector<StoreProduct> products;
  std::vector<StorePurchase> pending;
  std::optional<std::pair<StorePurchaseState, std::string>> failNext;
  Bytes receiptKey;
  int64_t nextTransaction = 1;
  std::vector<std::string> calls;
};

State& S() {
  static State state;
  return state;
}

const Bytes& Key(State& s) {
  // An empty key means none yet. It is filled at first need and then kept, so receipts made
  // earlier in the run still verify.
  if (s.receiptKey.empty()) s.receiptKey = CryptoRandom::Bytes(32).value_or(Bytes(32, 0x3c));
  return s.receiptKey;
}

std::string Payload(std::string_view productId, std::string_view transactionId) {
  // Product p1 and transaction tx1 give "st1.p1.tx1". Signing and checking both build the text
  // here, so they cannot drift apart.
  return "st1." + std::string(productId) + "." + std::string(transactionId);
}

}  // namespace

void AppStore::QueryProducts(const std::vector<std::string>& productIds,
                             std::function<void(std::vector<StoreProduct>)> answer) {
  State& s = S();
  s.calls.push_back("QueryProducts");
  std::vector<StoreProduct> found;
  for (const std::string& id : productIds) {
    // An id asked for twice is answered twice; of listed products with the same id, the first
    // wins.
    auto it = std::find_if(s.products.begin(), s.products.end(), [&](const StoreProduct& p) { return p.ProductId == id; });
    if (it != s.products.end()) found.push_back(*it);
  }
  if (answer) answer(std::move(found));
}

void AppStore::Purchase(const std::string& productId, std::function<void(StorePurchase)> answer) {
  State& s = S();
  s.calls.push_back("Purchase " + productId);
  StorePurchase purchase;
  purchase.ProductId = productId;
  const bool listed = std::any_of(s.products.begin(), s.products.end(),
                                  [&](const StoreProduct& p) { return p.ProductId == productId; });
  // Tested before the listing, so a planned failure is used up even by an unknown product.
  if (s.failNext) {
    purchase.State = s.failNext->first;
    purchase.Error = s.failNext->second;
    s.failNext.reset();
  } else if (!listed) {
    purchase.State = StorePurchaseState::Failed;
    purchase.Error = "unknown product";
  } else {
    purchase.State = StorePurchaseState::Purchased;
    // The number moves on only for a success, so failures leave no gaps between tx1, tx2 and so
    // on.
    purchase.TransactionId = "tx" + std::to_string(s.nextTransaction++);
    purchase.Receipt = MakeStoreReceipt(Key(s), productId, purchase.TransactionId);
    // Stored before the callback runs, so the callback can already finish this transaction.
    s.pending.push_back(purchase);
  }
  if (answer) answer(std::move(purchase));
}

void AppStore::FinishTransaction(const std::string& transactionId) {
  State& s = S();
  s.calls.push_back("FinishTransaction " + transactionId);
  // An unknown or already finished id removes nothing.
  std::erase_if(s.pending, [&](const StorePurchase& p) { return p.TransactionId == transactionId; });
}

std::vector<StorePurchase> AppStore::PendingPurchases() { return S().pending; }

void AppStore::SetProducts(std::vector<StoreProduct> products) { S().products = std::move(products); }

void AppStore::FailNextPurchase(StorePurchaseState outcome, std::string error) {
  // A second call before the next purchase replaces the first; outcomes do not queue up.
  S().failNext = std::make_pair(outcome, std::move(error));
}

void AppStore::SetReceiptKey(Bytes key) { S().receiptKey = std::move(key); }
Bytes AppStore::ReceiptKey() { return Key(S()); }
std::vector<std::string> AppStore::Calls() { return S().calls; }
// The key and the transaction count stay as well, so old receipts still verify and new ids do not
// repeat pending ones.
void AppStore::SimulateRestart() { S().calls.clear(); }

void AppStore::Reset() { S() = State{}; }
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "AppStore::Reset", &AppStore::Reset)

std::string MakeStoreReceipt(ByteSpan key, std::string_view productId, std::string_view transactionId) {
  const std::string payload = Payload(productId, transactionId);
  return payload + "." + ToHexLower(HmacSha256(key, AsBytes(payload)));
}

bool VerifyStoreReceipt(ByteSpan key, std::string_view receipt, std::string_view productId,
                        std::string_view transactionId) {
  // The last dot is the one to split at: ids may contain dots, hex digits cannot.
  const size_t mac = receipt.rfind('.');
  if (mac == std::string_view::npos) return false;
  const std::string_view payload = receipt.substr(0, mac);
  // A genuine receipt for another product or transaction stops here.
  if (payload != Payload(productId, transactionId)) return false;
  std::optional<Bytes> given = FromHex(receipt.substr(mac + 1));
  // Text that is not hex leaves `given` empty and fails. The constant-time comparison does not
  // show through its duration how many bytes matched.
  return given && ConstantTimeEqual(*given, HmacSha256(key, AsBytes(payload)));
}

}  // namespace rt::sdk
