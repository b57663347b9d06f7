// Shop purchases over the wire: the price sent is the one the player confirmed, a resent
// purchase is answered once for its own place, and a changed discount is fetched before the
// edit shop lets go of its key.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "context/edit/cd_shop_edit_bottom.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_npc.h"
#include "foundation/util/qm_util_time.h"
#include "requests/qm_request_shop_stock.h"
#include "requests/qm_request.h"

namespace {

// Runs the shop's purchase routines against scripted server replies and checks what each one sent,
// showed and left behind. Apart from the price table, a test sets rates or replies, starts a
// routine in the request queue or beside it, and waits for the queue to go idle before it reads
// results. It then compares the recorded request bodies per uri, the message box ids and the
// shared shop state. Bodies add up over a test, so an unchanged count later on means nothing more
// was sent. Several tests also check that the wait lock is free again, even after a refusal.
constexpr const char* kGoods = "dovrel_game://v1/shop/buy/goods2";
constexpr const char* kCash = "dovrel_game://v1/shop/buy/cashGoods";
constexpr const char* kBatch = "dovrel_game://v1/shop/buy/continuous";
// No test asks for this uri itself, so a body recorded under it shows that a purchase led to a
// fetch of the rates.
constexpr const char* kRates = "dovrel_game://v1/shop/get/goodsDiscountRate";

class ShopRequestsTest : public CommerceRequestsTest {};

// The rate is a percentage taken off: goods row 1 costs 100, so 15 % off gives 85, and 101 gives
// 85.85, rounded to 86. The last case needs 64 bits in the product, not only in the result:
// 10000000000 cut to 32 bits would be 1410065408.
TEST_F(ShopRequestsTest, TheTotalPriceComesFromTheGoodsRowAtTheShopsRateIn64Bits) {
  CDShop::Get()->SetDisCountInfos({{21, 15}, {22, 15}});
  struct Case {
    const char* name;
    int32_t goods, item, count;
    int64_t price;
    // The item id written through the out parameter. It is checked apart from the price, because
    // item 99 is reported back even though its price is 0.
    int32_t itemFound;
  };
  // A goods id other than 0 decides alone: goods 77 has no row and gives 0, although item 21
  // beside it could be priced. The item and count arguments matter only with goods id 0.
  for (const Case& c : {Case{"goods row wins over the arguments", 1, 99, 7, 85, 21},
                        Case{"no goods row", 77, 21, 1, 0, 0},
                        Case{"item id 0", 0, 0, 1, 0, 0},
                        Case{"no item row", 0, 99, 1, 0, 99},
                        Case{"101 at 15 % rounds up to 86", 0, 22, 1, 86, 22},
                        Case{"five statues pass 2^31", 3, 0, 0, 10000000000LL, 23}}) {
    SCOPED_TRACE(c.name);
    int32_t found = 0;
    EXPECT_EQ(QmRequestShop::GetTotalPriceByItemBuy(c.goods, c.item, c.count, &found), c.price);
    EXPECT_EQ(found, c.itemFound);
  }
}

// The last argument is the price the player confirmed. It is compared with the price at the
// current rate before anything is sent, so a stale price costs no purchase request, only a fetch
// of the rates.
TEST_F(ShopRequestsTest, APurchaseSendsTheConfirmedPriceAndAStaleOneBuysNothingButFetchesTheRates) {
  ASSERT_TRUE(QmRequestShop::QueueItemBuying(Goods_BuyPlaceType::NormalShop_Inven, 1, 0, 1, 0, int64_t{100}));
  ASSERT_TRUE(QueueIdle());
  auto sent = Bodies(kGoods);
  // Asserted rather than expected, because the next lines index the first body.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "totalItemPrice"), 100);
  EXPECT_EQ(Int64(sent[0], "shopId"), 1);
  EXPECT_EQ(Int64(sent[0], "buyPlaceType"), 1);
  EXPECT_EQ(MessageIds(), (std::vector<int32_t>{QmRequestShop::kShop_Buy_Inven_Success}));

  // The rate changed after the player saw 100: nothing is bought, the rates come again.
  CDShop::Get()->SetDisCountInfos({{21, 50}});
  // At 50 % the goods now cost 50, which no longer matches the confirmed 100.
  ASSERT_TRUE(QmRequestShop::QueueItemBuying(Goods_BuyPlaceType::NormalShop_Inven, 1, 0, 1, 0, int64_t{100}));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kGoods).size(), 1u) << "no purchase at a price the player did not accept";
  EXPECT_EQ(Bodies(kRates).size(), 1u);
  // The rate was set to 50 just above, so 15 can only have come from the fetched reply.
  EXPECT_EQ(CDShop::Get()->GetDisCountByItemId(21), 15) << "the rates of the reply";
  EXPECT_EQ(MessageIds().back(), QmRequestShop::kShop_Sale_Rate_Change);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(ShopRequestsTest, AServerRateChangeRefetchesTheRatesOnlyForThatPurchase) {
  // The replies are used in order: the first purchase is refused with 304007 and the second goes
  // through. The second reply leaves no cash, which makes the drop that the currency event must
  // report.
  Replies(R"({"replies": {"dovrel_game://v1/shop/buy/cashGoods": [{"result": 304007}, {"data": {"shopId": 2, "itemId": 61,
    "userMoney": {"gold": 1000, "heart": 10, "cashFree": 0, "cashPay": 0, "mPoint": 0, "dBadge": 0}}}]}})");
  ASSERT_TRUE(QmRequestShop::QueueItemBuyingShopCash(2, std::nullopt));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kRates).size(), 1u);
  ASSERT_TRUE(QmRequestShop::QueueItemBuyingShopCash(2, std::nullopt));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kCash).size(), 2u);
  EXPECT_EQ(Bodies(kRates).size(), 1u) << "a later purchase does not inherit the flag";
  // The cash drop of 5 is the price paid: one currency use, named by the price kind's row.
  bool usedCash = false;
  // Each matching event overwrites the flag, so the last cash event decides. The lookups are
  // tested before they are dereferenced, as an event may lack either key.
  for (const auto& event : Events())
    if (event.Kind == "UseCurrency" && event.Find("currency_slug") && *event.Find("currency_slug") == "Cash")
      usedCash = event.Find("currency_quantity") && *event.Find("currency_quantity") == "5";
  EXPECT_TRUE(usedCash);
}

TEST_F(ShopRequestsTest, AResentPurchaseIsAnsweredOnceWithItsOwnPlaceBesideAPromotionPurchase) {
  // The first attempt meets a silently resent failure; the promotion's purchase, started beside
  // the queue meanwhile, is answered first.
  Replies(R"({"replies": {"dovrel_game://v1/shop/buy/goods2": [{"result": 100, "txNo": 5},
    {"data": {"shopId": 1, "money": {"gold": 900, "heart": 10, "cashFree": 5, "cashPay": 0, "mPoint": 0, "dBadge": 0},
    "addedUserPetInfo": {"petId": 8}}}]}})");
  // No confirmed price is given here, unlike the purchases above that pass 100.
  ASSERT_TRUE(QmRequestShop::QueueItemBuying(Goods_BuyPlaceType::NormalShop_Inven, 1, 0, 1, 0, std::nullopt));
  // Runs outside the queue while the first purchase is still unfinished, so two purchases are in
  // flight at once. Were the place kept in shared state, this call would overwrite the one the
  // resent purchase needs for its answer.
  ASSERT_TRUE(RunBeside(QmRequestShop::_Item_Buying(Goods_BuyPlaceType::CashPromotion, 0, 22, 1, 0, 9)));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kGoods).size(), 3u) << "two purchases and one resend";
  // Promotion 9 is no manager's: its pet box alone says it was answered, as a promotion.
  const std::vector<int32_t> ids = MessageIds();
  // Counting by id leaves the order of the two answers open, yet catches both a lost answer and a
  // doubled one.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), QmRequestShop::kPet_House_Move), 1) << "the promotion is answered once";
  EXPECT_EQ(std::count(ids.begin(), ids.end(), QmRequestShop::kShop_Buy_Inven_Success), 1)
      << "the shop purchase is answered once, as a shop purchase";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

// A promotion's purchase is offered to the cash promotions first, then to the pop-up ones, in
// that order whichever manager was made first; the first that has the id takes it.
TEST_F(ShopRequestsTest, APromotionPurchaseIsOfferedToTheCashPromotionsBeforeThePopUpOnes) {
  for (const bool cashHasIt : {true, false}) {
    SCOPED_TRACE(cashHasIt);
    Replies(R"({"replies": {"dovrel_game://v1/shop/buy/goods2": [{"data": {"shopId": 1,
      "money": {"gold": 900, "heart": 10, "cashFree": 5, "cashPay": 0, "mPoint": 0, "dBadge": 0}}}]}})");
    // Declared before the connections whose handlers capture it by reference, so it outlives them
    // in each pass of the loop.
    std::vector<std::string> asked;
    // Connected before the cash handler on purpose: if connection order decided, "popup 9" would
    // be recorded first. This handler takes whatever it is offered, so it must not be asked at all
    // once the cash side has credited the purchase.
    rt::ScopedConnection popup = QmRequestShop::OnPopupPromotionBought().Connect(
        [&](int32_t id, const std::function<void()>&, bool& credited) {
          asked.push_back("popup " + std::to_string(id));
          credited = true;
        });
    rt::ScopedConnection cash = QmRequestShop::OnCashPromotionBought().Connect(
        [&](int32_t id, const std::function<void()>&, bool& credited) {
          asked.push_back("cash " + std::to_string(id));
          // The reference is the handler's answer: true claims the purchase and ends the offering,
          // false passes it on to the pop-up promotions.
          credited = cashHasIt;
        });
    ASSERT_TRUE(RunBeside(QmRequestShop::_Item_Buying(Goods_BuyPlaceType::CashPromotion, 0, 22, 1, 0, 9)));
    ASSERT_TRUE(QueueIdle());
    EXPECT_EQ(asked, cashHasIt ? std::vector<std::string>{"cash 9"}
                               : (std::vector<std::string>{"cash 9", "popup 9"}));
  }
}

TEST_F(ShopRequestsTest, ABatchAnsweredWithARateChangeFetchesTheRatesBeforeTheEditKeyGoes) {
  Replies(R"({"replies": {"dovrel_game://v1/shop/buy/continuous": {"result": 304007}}})");
  // Starts false, so the test also fails if the cancel never comes.
  bool heldDuringRates = false;
  std::vector<eShopEditEnd> ends;
  rt::ScopedConnection heard = CDShopEditBottom::EndAsk().OnAsked().Connect([&](eShopEditEnd end) {
    ends.push_back(end);
    // The lock has to be sampled inside the handler, at the moment of the cancel; after the queue
    // is idle it is free either way.
    if (end == eShopEditEnd::Cancel) heldDuringRates = QmUiServices::IsPacketWaitHeld(eQmLock::_Item_Buying_Edit);
  });
  ASSERT_TRUE(QmRequest::Request("QmRequest._Continuorus_Buy_Goods", QmRequestShop::_Continuorus_Buy_Goods(1, 21, {})));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kBatch).size(), 1u);
  EXPECT_EQ(Bodies(kRates).size(), 1u);
  EXPECT_TRUE(heldDuringRates);
  EXPECT_EQ(ends, (std::vector<eShopEditEnd>{eShopEditEnd::Placing, eShopEditEnd::Cancel}))
      << "the refused batch ends the placing, the new rates cancel buy-and-place";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Item_Buying_Edit));
}

// The total handed to the routine, 30 for sets 1 and 2, must arrive unchanged as priceValue. The
// first reply refuses the purchase and the second accepts it, so the sets may be fetched once
// only.
TEST_F(ShopRequestsTest, ASeasonPurchaseSendsTheConfirmedTotalAndARateChangeFetchesTheSetsAgain) {
  constexpr const char* kSeasonBuy = "dovrel_game://v1/shop/buy/seasonshopSetItems";
  constexpr const char* kSeasonSets = "dovrel_game://v1/shop/get/seasonshopset";
  Replies(R"({"replies": {"dovrel_game://v1/shop/buy/seasonshopSetItems": [{"result": 304007}, {"data": {}}]}})");
  ASSERT_TRUE(QmRequest::Request("QmRequest._BuySeasonShopItems", QmRequestShopStock::_BuySeasonShopItems({1, 2}, 30, 1, true)));
  ASSERT_TRUE(QueueIdle());
  auto sent = Bodies(kSeasonBuy);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "priceValue"), 30);
  EXPECT_EQ(Bodies(kSeasonSets).size(), 1u);
  EXPECT_EQ(MessageIds().back(), QmRequestShop::kShop_Sale_Rate_Change);
  ASSERT_TRUE(QmRequest::Request("QmRequest._BuySeasonShopItems", QmRequestShopStock::_BuySeasonShopItems({1}, 15, 1, false)));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kSeasonSets).size(), 1u) << "only the refused purchase fetches the sets";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_BuySeasonOffInfoGoods));
}

TEST_F(ShopRequestsTest, TheDailyRestockMovesTheNextUpdateOnlyWhenTheStockCame) {
  CDShopNpc* shop = CDShopNpc::Get();
  // Kept as a copy, so that it still holds the old time after the shop's own value moves.
  const rt::DateTime before = shop->UpdateTime();
  Replies(R"({"replies": {"dovrel_game://v1/shop/get/npcshopgoods": [{"result": 600003}, {"data": {"npcShopItems": []}}]}})");
  ASSERT_TRUE(QmRequest::Request("QmRequest._GetShopNpc_GoodsList", QmRequestShopStock::_GetShopNpc_GoodsList(false, false, true)));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(shop->UpdateTime(), before) << "a failed fetch is tried again, not a day later";
  ASSERT_TRUE(QmRequest::Request("QmRequest._GetShopNpc_GoodsList", QmRequestShopStock::_GetShopNpc_GoodsList(false, false, true)));
  ASSERT_TRUE(QueueIdle());
  // The second reply carries an empty list, and that still counts as stock that came: only a
  // failed result keeps the old time.
  EXPECT_EQ(shop->UpdateTime(), QmUtil::GetNextDailyResetTime(eStandardTime::Kst));
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_GetShopNpcGoods));
}

}  // namespace
