#pragma once
// The shop's lists beside single purchases: the set goods (fetched, refreshed for new tags,
// bought whole), the season sets, and the NPC shop's stock (fetched, force-restocked, after a
// level-up, at the daily restock) with the payment that ends a goods' waiting time. The daily
// restock moves the next update time only when the stock was fetched. Main thread only.

#include <cstdint>
#include <vector>

#include "network/qm_network.h"
#include "runtime/engine/routine.h"

struct BuySeasonShopSetItemsRes;
struct BuySetGoodsRes;
struct GetNpcShopGoodsRes;
struct GetSeasonShopSetRes;
struct GetSetGoodsRes;
struct SetStockTimeOfNpcShopRes;

class QmRequestShopStock {
 public:
  // The NPC shop's goods list has been asked for since the login (the start of play waits for it).
  static inline bool IsRequest_GetShopNpc_GoodsList = false;

  static rt::Routine _Get_SetGoods();
  static rt::Routine _TagUpdate_Get_SetGoods();
  // The set goods again after a set's sale ended: the item info and set windows close and the
  // shop reopens its lists (on the tab it saved).
  static rt::Routine _Update_Get_SetGoods();
  static rt::Routine _Set_Item_Buying(int32_t setId);
  static rt::Routine _Get_SeasonOffInfoGoods();
  // After a rate change: the season sets again, the season window closed, box 7185.
  static rt::Routine _Get_Refresh_SeasonOffInfoGoods();
  // totalPrice: the cash total the player confirmed in the season window; it is what is sent.
  static rt::Routine _BuySeasonShopItems(std::vector<int32_t> selection, int64_t totalPrice, int32_t seasonId,
                                         bool isSelectAll);
  static rt::Routine _GetShopNpc_GoodsList(bool isForceUpdate, bool isLevelup, bool isDailyReset);
  static rt::Routine _ShopNpc_GoodsPassStockTime(int32_t goodsId);

  static eCommonResponse Res_Get_SetGoods_Orvik(Ref_CmdResult code, GetSetGoodsRes& res);
  static eCommonResponse Res_TagUpdate_Get_SetGoods_Orvik(Ref_CmdResult code, GetSetGoodsRes& res);
  static eCommonResponse Res_Update_Get_SetGoods_Orvik(Ref_CmdResult code, GetSetGoodsRes& res);
  static eCommonResponse Res_Get_SeasonOffInfoGoods_Orvik(Ref_CmdResult code, GetSeasonShopSetRes& res);
  static eCommonResponse Res_ShopNpc_GoodsPassStockTime_Orvik(Ref_CmdResult code, SetStockTimeOfNpcShopRes& res,
                                                               int32_t& goodsId);
};
