// Real-money goods over the loopback server holding the store's receipt key: the store's prices
// of this market's products, a purchase delivered only after the server took its receipt (the
// wallet applied, the cash shop rebuilt, the store's transaction finished), a cancelled or
// failed store purchase sending nothing, a made-up or altered receipt refused and kept for a
// later try, a lost answer replayed at the next start, and the receipt never logged.

#include <gtest/gtest.h>

#include "../../../commerce_requests_fixture.h"
#include "context/shop/cd_shop_updates.h"
#include "context/util/qm_util_price.h"
#include "runtime/engine/log.h"
#include "runtime/sdk/app_store.h"
#include "ui/windows/shop/qm_store_billing.h"

namespace {

using rt::sdk::AppStore;
using rt::sdk::StorePurchase;
using rt::sdk::StorePurchaseState;
constexpr const char* kReceipt = "dovrel_game://v1/shop/buy/storeReceipt";

class StoreBillingTest : public CommerceRequestsTest {
 protected:
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    AppStore::SetProducts({{"sample_cash_100", "$0.99", "USD", 0.99}, {"ios.cash.100", "$0.99", "USD", 0.99}});
    server_.SetStoreReceiptKey(AppStore::ReceiptKey());
    Replies(R"({"replies": {")" + std::string(kReceipt) +
            R"(": {"data": {"shopId": 2, "itemId": 63, "userMoney": {"gold": 1000, "heart": 10, "cashFree": 5, "cashPay": 100}}}}})");
  }
  // Item 63 is 100 cash in either store; item 64's goods are not in use; item 65 has no product
  // the store lists.
  std::string ExtraRows() override {
    return R"(
INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn, BuyPriceType, BuyPriceValue, ItemType) VALUES
  (63, 'Cash 100', 'Cash 100', 'Cash 100', 98, 0, 100), (64, 'Cash 500', 'Cash 500', 'Cash 500', 98, 0, 100),
  (65, 'Cash 900', 'Cash 900', 'Cash 900', 98, 0, 100);
INSERT INTO CashGoodsInfo (CashId, ItemId, MarketType, ProductId, ProductIdAdhoc, SaleGroup, IsTestData, IsUse) VALUES
  (1, 63, 0, 'ios.cash.100', '', 1, 0, 1), (2, 63, 1, 'sample_cash_100', '', 1, 0, 1),
  (3, 64, 1, 'sample_cash_500', '', 1, 0, 0), (4, 65, 1, 'sample_cash_900', '', 1, 0, 1);
)";
  }
  // Free plus paid cash: 5 free to start with.
  int64_t Cash() { return ClientData::MyUser()->Profile->Cash(); }
  bool Settle() { return QueueIdle(); }

  // The cash shop's list is told to rebuild.
  int rebuilds_ = 0;
  rt::ScopedConnection rebuildsHeard_ = CDShopUpdates::OnCashGoodsChanged().Connect([this] { ++rebuilds_; });
};

// The row's price is the store's record of this market's product; goods not in use, or a
// product the store does not list, have none.
TEST_F(StoreBillingTest, APriceIsTheStoresRecordOfThisMarketsProduct) {
  const std::optional<BillingPriceData> price = QmStoreBilling::PriceOfItem(63);
  ASSERT_TRUE(price);
  EXPECT_EQ(price->productid, "sample_cash_100") << "the desktop's market is the non-iPhone one";
  EXPECT_EQ(price->localizedPrice, "$0.99");
  EXPECT_EQ(price->currencyCode, "USD");
  EXPECT_DOUBLE_EQ(price->price, 0.99);
  EXPECT_FALSE(QmStoreBilling::PriceOfItem(64)) << "goods not in use";
  EXPECT_FALSE(QmStoreBilling::PriceOfItem(65)) << "a product the store does not list";
  EXPECT_FALSE(QmStoreBilling::PriceOfItem(21)) << "no cash goods";
  const std::vector<std::string> calls = AppStore::Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "QueryProducts"), 1) << "the store is asked once";
}

// A store purchase reaches the server with its product, transaction and receipt; the reply's
// wallet is applied, the cash shop rebuilt and the transaction finished in the store.
TEST_F(StoreBillingTest, APurchaseIsDeliveredOnlyOnceTheServerTookItsReceipt) {
  ASSERT_EQ(Cash(), 5);
  QmStoreBilling::OfferRealMoneyItem(63);
  ASSERT_TRUE(Settle());
  const auto sent = Bodies(kReceipt);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(sent[0], "productId"), "sample_cash_100");
  EXPECT_EQ(Int64(sent[0], "cashId"), 2);
  EXPECT_FALSE(Text(sent[0], "transactionId").empty());
  EXPECT_TRUE(rt::sdk::VerifyStoreReceipt(AppStore::ReceiptKey(), Text(sent[0], "receipt"), "sample_cash_100",
                                          Text(sent[0], "transactionId")));
  EXPECT_EQ(server_.RefusedStoreReceipts(), 0);
  EXPECT_EQ(Cash(), 105);
  EXPECT_EQ(rebuilds_, 1);
  EXPECT_TRUE(AppStore::PendingPurchases().empty()) << "finished once delivered";
}

// A cancelled or failed store purchase sends nothing; a failure says so, a cancel does not.
TEST_F(StoreBillingTest, ACancelledOrFailedStorePurchaseSendsNothing) {
  struct Case {
    const char* name;
    StorePurchaseState outcome;
    size_t boxes;
  };
  for (const Case& c : {Case{"cancelled", StorePurchaseState::Cancelled, 0}, Case{"failed", StorePurchaseState::Failed, 1}}) {
    SCOPED_TRACE(c.name);
    const size_t before = MessageIds().size();
    AppStore::FailNextPurchase(c.outcome);
    QmStoreBilling::OfferRealMoneyItem(63);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Bodies(kReceipt).empty());
    EXPECT_EQ(MessageIds().size() - before, c.boxes);
    EXPECT_TRUE(AppStore::PendingPurchases().empty());
  }
  QmStoreBilling::OfferRealMoneyItem(64);  // not in use: no store purchase at all
  ASSERT_TRUE(Settle());
  const std::vector<std::string> calls = AppStore::Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Purchase sample_cash_500"), 0);
}

// A receipt the store did not issue for that product and transaction is refused by the server
// and delivers nothing; the store keeps the real purchase unfinished.
TEST_F(StoreBillingTest, AMadeUpOrAlteredReceiptIsRefusedAndDeliversNothing) {
  StorePurchase real;
  AppStore::Purchase("sample_cash_100", [&](StorePurchase p) { real = std::move(p); });
  ASSERT_EQ(real.State, StorePurchaseState::Purchased);
  struct Case {
    const char* name;
    StorePurchase purchase;
  };
  StorePurchase madeUp = real;
  madeUp.Receipt = rt::sdk::MakeStoreReceipt(rt::Bytes(32, 7), madeUp.ProductId, madeUp.TransactionId);
  StorePurchase otherProduct = real;
  otherProduct.ProductId = "sample_cash_500";
  StorePurchase otherTransaction = real;
  otherTransaction.TransactionId = "tx999";
  StorePurchase none = real;
  none.Receipt.clear();
  int refused = 0;
  for (const Case& c : {Case{"another key", madeUp}, Case{"another product", otherProduct},
                        Case{"another transaction", otherTransaction}, Case{"no receipt", none}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(RunBeside(QmStoreBilling::VerifyReceipt(c.purchase, 2)));
    EXPECT_EQ(server_.RefusedStoreReceipts(), ++refused);
    EXPECT_EQ(Cash(), 5) << "nothing delivered";
  }
  EXPECT_EQ(rebuilds_, 0);
  ASSERT_EQ(AppStore::PendingPurchases().size(), 1u) << "the real purchase waits for its delivery";
}

// The answer of a purchase is lost: the store keeps it, and the next start hands it over again,
// then finishes it.
TEST_F(StoreBillingTest, APurchaseWhoseAnswerWasLostIsDeliveredAtTheNextStart) {
  Replies(R"({"replies": {")" + std::string(kReceipt) + R"(": {"result": 110}}})");
  QmStoreBilling::OfferRealMoneyItem(63);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Bodies(kReceipt).size(), 1u);
  EXPECT_EQ(Cash(), 5);
  ASSERT_EQ(AppStore::PendingPurchases().size(), 1u);
  const std::string transaction = AppStore::PendingPurchases().front().TransactionId;

  AppStore::SimulateRestart();
  Replies(R"({"replies": {")" + std::string(kReceipt) +
          R"(": {"data": {"shopId": 2, "itemId": 63, "userMoney": {"gold": 1000, "heart": 10, "cashFree": 5, "cashPay": 100}}}}})");
  QmStoreBilling::ReplayPending();
  ASSERT_TRUE(Settle());
  const auto sent = Bodies(kReceipt);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Text(sent[1], "transactionId"), transaction);
  EXPECT_EQ(Int64(sent[1], "cashId"), 2) << "the goods found again from the product";
  EXPECT_EQ(Cash(), 105);
  EXPECT_TRUE(AppStore::PendingPurchases().empty());
  const std::vector<std::string> calls = AppStore::Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "FinishTransaction " + transaction), calls.end());
  for (const std::string& call : calls) EXPECT_EQ(call.find("st1."), std::string::npos) << "no receipt recorded";
}

}  // namespace
