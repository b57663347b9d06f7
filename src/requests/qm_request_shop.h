#pragma once
// Shop purchases for the game's currencies: one goods (normal, NPC, edit-mode shop, a set's
// item, a promotion), a cash-shop goods, a batch bought and placed from the edit-mode shop bar,
// and the discount refetch when the server says the rates changed.
//
// Every purchase carries its own record (place, goods, item, the price the player confirmed)
// to its handler, so a purchase started beside the queue never answers for a queued one. The
// price sent is the price the player confirmed; when the shop's current price no longer
// matches it, nothing is bought and the rates are fetched again. The replies tell the shop
// windows through CDShopUpdates, and end or go on with buy-and-place through CDShopEditBottom's
// asks. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"

struct BuyGoodsRes;
struct BuyCashGoodsRes;
struct ContinuousBuyGoods;
struct ContinuousBuyGoodsRes;
struct GetGoodsDiscountRateRes;

enum class Goods_BuyPlaceType : int32_t {
  NormalShop_Edit = 0,
  NormalShop_Inven = 1,
  NpcShop_Edit = 2,
  NpcShop_Inven = 3,
  CashShop = 4,
  CashPromotion = 5,
};

// One purchase as its routine started it; the handler reads this, never a static a later
// purchase may have overwritten.
struct QmGoodsPurchase {
  Goods_BuyPlaceType placeType = Goods_BuyPlaceType::NormalShop_Inven;
  int32_t goodsId = 0;
  int32_t itemId = 0;  // the effective item (the goods row's when there is one)
  int32_t count = 0;
  int32_t setId = 0;
  int32_t promotionId = 0;
  int64_t price = 0;  // what is sent as the total
  bool discountChanged = false;  // answered 304007
};
using QmGoodsPurchasePtr = std::shared_ptr<QmGoodsPurchase>;

// The tutorial hears of every goods purchase (its buying step waits for one item).
using QmTutorialItemBuy = std::function<void(int32_t itemId)>;
rt::Seam<QmTutorialItemBuy>& TutorialItemBuySeam();

class QmRequestShop {
 public:
  // Message rows.
  static constexpr int32_t kShop_Buy_Inven_Success = 7035;
  static constexpr int32_t kShop_Buy_Failed = 7038;
  static constexpr int32_t kShop_Money_Buy_Success = 7040;
  static constexpr int32_t kShop_Sale_Rate_Change = 7185;
  static constexpr int32_t kShop_Stock_Time_Error = 7212;
  static constexpr int32_t kPet_House_Move = 7378;
  // Result codes.
  static constexpr int32_t kChangedItemDiscountRate = 304007;
  static constexpr int32_t kLimitShareGroupCountOver = 304009;

  // The price of count items of the goods (its row's item and count when goodsId is not 0) at
  // the shop's discount, in 64 bits; 0 when the goods, the item or its row is missing. The item
  // id found goes to *itemIdOut.
  static int64_t GetTotalPriceByItemBuy(int32_t goodsId, int32_t itemId, int32_t count,
                                        int32_t* itemIdOut = nullptr);

  // confirmedPrice: the total the player was shown and accepted; none takes the price of now.
  static rt::Routine _Item_Buying(Goods_BuyPlaceType placeType, int32_t goodsId, int32_t itemId, int32_t count,
                                  int32_t setId, int32_t promotionId, std::optional<int64_t> confirmedPrice = std::nullopt);
  static rt::Routine _Item_Buying_ShopCash(int32_t goodsId, std::optional<int64_t> confirmedPrice = std::nullopt);
  static rt::Routine _Continuorus_Buy_Goods(int32_t goodsId, int32_t itemId,
                                            std::vector<std::shared_ptr<ContinuousBuyGoods>> list);
  static rt::Routine _GetGoodsDiscountRate(Goods_BuyPlaceType placeType);

  static eCommonResponse Res_ItemBuying_Orvik(Ref_CmdResult code, BuyGoodsRes& res, QmGoodsPurchase& buy);
  static eCommonResponse Res_ItemBuying_ShopCash_Orvik(Ref_CmdResult code, BuyCashGoodsRes& res,
                                                       QmGoodsPurchase& buy);
  static eCommonResponse Res_Continuorus_Buy_Goods_Orvik(Ref_CmdResult code, ContinuousBuyGoodsRes& res,
                                                         QmGoodsPurchase& buy);
  static eCommonResponse Res_GetGoodsDiscountRate(Ref_CmdResult code, GetGoodsDiscountRateRes& res,
                                                  Goods_BuyPlaceType& placeType);

  // A promotion's purchase went through: the promotion manager that has the id credits it, sets
  // credited and calls onOk after its own box; when none does, onOk is called at once. The cash
  // promotions are asked first, then the pop-up ones.
  using PromotionBought = void(int32_t promotionId, const std::function<void()>& onOk, bool& credited);
  static rt::Sink<PromotionBought> OnCashPromotionBought();
  static rt::Sink<PromotionBought> OnPopupPromotionBought();

  // Queued forms (a queued name refuses a second one).
  static bool QueueItemBuying(Goods_BuyPlaceType placeType, int32_t goodsId, int32_t itemId, int32_t count,
                              int32_t setId, std::optional<int64_t> confirmedPrice);
  static bool QueueItemBuyingShopCash(int32_t goodsId, std::optional<int64_t> confirmedPrice);
  static bool QueueGetGoodsDiscountRate(Goods_BuyPlaceType placeType);
};
