/*
 * Exercises the store through its static calls, from listing products to finishing a purchase.
 * That state is shared by the whole process, so the fixture resets it before and after a test and
 * lists two products to buy. Buy turns the callback style of a purchase into a returned value,
 * which the tests then follow through receipt checks, a restart and the pending list.
 */
#include "runtime/sdk/app_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The desktop store: listed products in the asked order, a purchase answered with a receipt that
// verifies only for its key, product and transaction, unfinished purchases kept across a restart
// until finished, and the forced outcomes.
namespace {

using rt::sdk::AppStore;
using rt::sdk::StoreProduct;
using rt::sdk::StorePurchase;
using rt::sdk::StorePurchaseState;

class AppStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppStore::Reset();
    // The tests use zz as the unknown product because it is not in this list.
    AppStore::SetProducts({{"a", "$1", "USD", 1}, {"b", "$5", "USD", 5}});
  }
  void TearDown() override { AppStore::Reset(); }
  // Relies on the callback running before Purchase returns: it writes to the local got by
  // reference, and got is returned right afterwards.
  static StorePurchase Buy(const std::string& id) {
    StorePurchase got;
    AppStore::Purchase(id, [&](StorePurchase p) { got = std::move(p); });
    return got;
  }
};

TEST_F(AppStoreTest, ProductsComeInTheAskedOrderWithoutUnknownOnes) {
  std::vector<std::string> ids;
  // The store lists a before b, so getting b first shows that the question sets the order; zz is
  // dropped without leaving a gap.
  AppStore::QueryProducts({"b", "zz", "a"}, [&](std::vector<StoreProduct> found) {
    for (const auto& p : found) ids.push_back(p.ProductId);
  });
  EXPECT_EQ(ids, (std::vector<std::string>{"b", "a"}));
}

TEST_F(AppStoreTest, AReceiptVerifiesOnlyForItsKeyProductAndTransaction) {
  const StorePurchase p = Buy("a");
  ASSERT_EQ(p.State, StorePurchaseState::Purchased);
  const rt::Bytes key = AppStore::ReceiptKey();
  EXPECT_TRUE(rt::sdk::VerifyStoreReceipt(key, p.Receipt, "a", p.TransactionId));
  // From here on one input is changed at a time while the others stay right, so a failure points
  // to the part that is not being checked.
  EXPECT_FALSE(rt::sdk::VerifyStoreReceipt(key, p.Receipt, "b", p.TransactionId));
  EXPECT_FALSE(rt::sdk::VerifyStoreReceipt(key, p.Receipt, "a", "tx-other"));
  EXPECT_FALSE(rt::sdk::VerifyStoreReceipt(rt::Bytes(32, 1), p.Receipt, "a", p.TransactionId));
  std::string altered = p.Receipt;
  // Changes the last character whatever it was: a 0 becomes 1 and anything else becomes 0, so the
  // altered text cannot equal the original.
  altered.back() = altered.back() == '0' ? '1' : '0';
  EXPECT_FALSE(rt::sdk::VerifyStoreReceipt(key, altered, "a", p.TransactionId));
  EXPECT_FALSE(rt::sdk::VerifyStoreReceipt(key, "", "a", p.TransactionId));
  EXPECT_NE(Buy("a").TransactionId, p.TransactionId) << "each purchase is its own transaction";
}

TEST_F(AppStoreTest, UnfinishedPurchasesOutliveARestartUntilFinished) {
  const StorePurchase first = Buy("a");
  const StorePurchase second = Buy("b");
  AppStore::SimulateRestart();
  ASSERT_EQ(AppStore::PendingPurchases().size(), 2u);
  EXPECT_EQ(AppStore::PendingPurchases().front().TransactionId, first.TransactionId) << "oldest first";
  // Finishing the older purchase must remove that one alone, leaving the second at the front.
  AppStore::FinishTransaction(first.TransactionId);
  ASSERT_EQ(AppStore::PendingPurchases().size(), 1u);
  EXPECT_EQ(AppStore::PendingPurchases().front().TransactionId, second.TransactionId);
  for (const std::string& call : AppStore::Calls()) EXPECT_EQ(call.find("st1."), std::string::npos);
}

TEST_F(AppStoreTest, ForcedOutcomesAndUnknownProductsBuyNothing) {
  struct Case {
    const char* name;
    StorePurchaseState forced;
    std::string product;
    StorePurchaseState expected;
  };
  // In the forced column Purchased means that nothing is forced: the unknown product has to fail
  // by itself.
  for (const Case& c : {Case{"cancelled", StorePurchaseState::Cancelled, "a", StorePurchaseState::Cancelled},
                        Case{"failed", StorePurchaseState::Failed, "a", StorePurchaseState::Failed},
                        Case{"unknown", StorePurchaseState::Purchased, "zz", StorePurchaseState::Failed}}) {
    SCOPED_TRACE(c.name);
    if (c.forced != StorePurchaseState::Purchased) AppStore::FailNextPurchase(c.forced);
    const StorePurchase p = Buy(c.product);
    EXPECT_EQ(p.State, c.expected);
    EXPECT_TRUE(p.Receipt.empty());
    // A purchase that did not go through must leave nothing to finish later.
    EXPECT_TRUE(AppStore::PendingPurchases().empty());
  }
  // The last case forced nothing, and the earlier forced outcomes were used up by their own
  // purchases, so an ordinary purchase works again.
  EXPECT_EQ(Buy("a").State, StorePurchaseState::Purchased) << "a forced outcome lasts one purchase";
}

}  // namespace
