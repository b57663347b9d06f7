/*
 * Sends shop purchases and applies their replies. Each buying routine fills a shared
 * QmGoodsPurchase, computes the price, sends it with the request and lets the reply handler read
 * and mark the same record. If the handler, or the price check before sending, sets
 * discountChanged, the routine queues a fetch of the discount rates after the purchase. Reply
 * handlers follow one order: connection loss, special codes, general failure, then analytics, the
 * user's data and the windows. Analytics goes before the user update because it needs the old
 * wallet and inventory.
 */
#include "requests/qm_request_shop.h"

#include "context/client_data.h"
#include "context/edit/cd_shop_edit_bottom.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_npc.h"
#include "context/shop/cd_shop_updates.h"
#include "context/user/cd_user.h"
#include "context/inventory/qm_item_windows_refresh.h"
#include "context/util/qm_util_price.h"
#include "foundation/debug/qm_debug.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shop_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_time_system.h"
#include "requests/qm_request.h"
#include "requests/qm_request_commerce_frame.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_ShopGoods;
using Quenmar::GameData::Ref_PriceType;

namespace {

// A function-local static, built on first use, so listeners can connect during start-up whatever
// the initialization order of other files.
rt::Signal<QmRequestShop::PromotionBought>& CashPromotionBoughtSignal() {
  static rt::Signal<QmRequestShop::PromotionBought> signal;
  return signal;
}

rt::Signal<QmRequestShop::PromotionBought>& PopupPromotionBoughtSignal() {
  static rt::Signal<QmRequestShop::PromotionBought> signal;
  return signal;
}

void EndShopEdit(eShopEditEnd end) { CDShopEditBottom::EndAsk().Raise(end); }

// Gives an empty string when the item has no row; the callers test for the row first, so that a
// message never appears without its name.
std::string ItemName(int32_t itemId) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  return row ? row->Name() : std::string();
}

// Handlers return PassThrough on true and change nothing, neither the user's data nor a window.
bool Taken(Ref_CmdResult code) { return IsCommerceConnectionLoss(code); }

// Does nothing without the analytics manager or when it has no purchase info to give. Must be
// called before the reply is applied to the user.
void ReportShopBuy() {
  ZozazPlayManager* zozaz = ZozazPlayManager::Instance();
  if (!zozaz) return;
  if (auto info = zozaz->GetZozazDictionary<ZozazPlayManager::TPShopBuyInfo>(true)) zozaz->TPStashShop_Buy(*info);
}

// The price the player accepted must still be the shop's price; otherwise nothing is bought and
// the shop learns the new rates first.
bool PriceStillHolds(QmGoodsPurchase& buy, std::optional<int64_t> confirmed) {
  // No confirmed price means the caller asked for no check. Otherwise any difference refuses, a
  // lower price too: confirmed 500 and now 450 sends nothing, sets discountChanged and leads to
  // the rate fetch.
  if (!confirmed) return true;
  if (*confirmed == buy.price) return true;
  rt::Debug::Log(rt::Format("QmRequestShop: price changed since it was confirmed ({0} -> {1})", {*confirmed, buy.price}));
  buy.discountChanged = true;
  return false;
}

// Runs as the queue's step after a continuous purchase. The parameter shares ownership of the key,
// and the release is explicit so the key goes before the extra frame.
rt::Routine FinishEditBuying(std::shared_ptr<QmPacketWaitHold> hold) {
  hold->Release();
  rt::NextFrame next;
  co_await next;
}

}  // namespace

// Hands out only a Sink over the signal; the signal itself stays local to this file, where
// Res_ItemBuying_Orvik raises it.
rt::Sink<QmRequestShop::PromotionBought> QmRequestShop::OnCashPromotionBought() {
  return rt::Sink<PromotionBought>(CashPromotionBoughtSignal());
}

rt::Sink<QmRequestShop::PromotionBought> QmRequestShop::OnPopupPromotionBought() {
  return rt::Sink<PromotionBought>(PopupPromotionBoughtSignal());
}

// Has no fallback, so the function in it may be empty; _Item_Buying tests it before the call.
rt::Seam<QmTutorialItemBuy>& TutorialItemBuySeam() {
  static rt::Seam<QmTutorialItemBuy> seam("TutorialItemBuy", "");
  return seam;
}
RT_SEAM_AT_START(TutorialItemBuySeam);

// Gives the discounted total for a goods row or for a bare item. A nonzero goodsId wins: itemId
// and count are then replaced by the row's own. With a row of 5 pieces at 100 each, 500 goes into
// the discount step whatever count was passed. Returns 0 when the goods, the item id or the item
// row is missing, so 0 can also mean unknown.
int64_t QmRequestShop::GetTotalPriceByItemBuy(int32_t goodsId, int32_t itemId, int32_t count, int32_t* itemIdOut) {
  if (goodsId != 0) {
    const DBC_ShopGoods* goods = DBC_ShopGoods::GetData(goodsId, false);
    if (!goods) return 0;
    itemId = goods->ItemId();
    count = goods->ItemValue();
  }
  if (itemId == 0) return 0;
  // Written before the item row is looked up, so the caller gets the resolved id even when the
  // price comes back as 0. It stays untouched on the returns above.
  if (itemIdOut) *itemIdOut = itemId;
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!item) return 0;
  // Without a shop object the rate is 0.
  const int32_t rate = CDShop::Get() ? CDShop::Get()->GetDisCountByItemId(itemId) : 0;
  // The count is widened before multiplying: 50000 pieces at 100000 make 5000000000, which does
  // not fit in 32 bits.
  return QmUtil::GetPriceValue64(static_cast<int64_t>(count) * item->BuyPriceValue(), rate);
}

// One purchase from start to end: raise the wait key, price the goods, compare with the confirmed
// price, send, then queue the rate fetch if a price had changed. The record is shared with the
// handler, whose changes are visible here after the await.
rt::Routine QmRequestShop::_Item_Buying(Goods_BuyPlaceType placeType, int32_t goodsId, int32_t itemId, int32_t count,
                                        int32_t setId, int32_t promotionId, std::optional<int64_t> confirmedPrice) {
  auto buy = std::make_shared<QmGoodsPurchase>();
  buy->placeType = placeType;
  buy->goodsId = goodsId;
  buy->itemId = itemId;
  buy->count = count;
  buy->setId = setId;
  buy->promotionId = promotionId;
  // Held by the routine's frame, so every exit lets go of it, the early return below included.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (const auto& check = TutorialItemBuySeam().Get()) check(itemId);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  // Only buy->itemId receives the resolved id; the local itemId keeps the caller's value, which is
  // what the request sends. The reply handler uses the resolved one for names and rows.
  buy->price = GetTotalPriceByItemBuy(goodsId, itemId, count, &buy->itemId);
  if (PriceStillHolds(*buy, confirmedPrice)) {
    auto req = std::make_shared<BuyGoodsReq>();
    req->buyPlaceType = static_cast<int32_t>(placeType);
    req->shopId = goodsId;
    req->parentId = 0;
    req->itemId = itemId;
    req->itemValue = count;
    req->totalItemPrice = buy->price;
    req->shopSetId = setId;
    req->popupPromotionId = promotionId;
    rt::RoutineHandle wait = SendCommerce<BuyGoodsRes>(req, &Res_ItemBuying_Orvik, buy);
    co_await wait;
  }
  // Reached both when the price check refused to send and when the server answered with a changed
  // rate. The fetch is queued as a request of its own, not awaited here.
  if (buy->discountChanged) QueueGetGoodsDiscountRate(placeType);
}

// Applies a purchase according to where it was made. The special rate code is tested before the
// general failure branch, which would otherwise pass it on as an ordinary error.
eCommonResponse QmRequestShop::Res_ItemBuying_Orvik(Ref_CmdResult code, BuyGoodsRes& res, QmGoodsPurchase& buy) {
  if (Taken(code)) return eCommonResponse::PassThrough;
  if (static_cast<int32_t>(code) == kChangedItemDiscountRate) {
    buy.discountChanged = true;
    EndShopEdit(eShopEditEnd::Placing);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  const rt::DateTime now = QmTimeSystem::UtcNow();
  CDShopNpc* npcShop = CDShopNpc::Get();
  // This refusal comes with a SUCCESS code, so it must be caught before anything is applied: the
  // NPC's goods are corrected, the player is told, and neither wallet nor inventory is updated.
  if (res.reason && *res.reason == "INVALID_STOCKTIME") {
    // The mask bit only decides whether the line is logged; the correction below runs either way.
    if ((static_cast<uint64_t>(QmDebug::ForceDrawMask()) & 0x800u) != 0)
      rt::Debug::Log(rt::Format("!!!!!!!!!INVALID_STOCKTIME!!!!!!!!! ShopId:{0} ServerTime:{1}",
                                {buy.goodsId, now.ToString()}));
    CDShopUpdates::CloseItemInfo();
    if (npcShop) npcShop->SetGoodsByInvalidStockTime(buy.goodsId, res.npcShopItem.get(), now);
    CDShopUpdates::NpcStockCorrected();
    CommerceBox(kShop_Stock_Time_Error);
    return eCommonResponse::PassThrough;
  }
  if (buy.placeType == Goods_BuyPlaceType::CashPromotion) {
    const bool petAdded = res.addedUserPetInfo != nullptr;
    // Captures a plain bool instead of the reply, so a listener may keep the function and call it
    // after res is gone.
    std::function<void()> onOk = [petAdded] {
      if (petAdded) CommerceBox(kPet_House_Move);
    };
    // Credited to the promotion bought, by its id: the cash or the pop-up promotion that has it.
    bool credited = false;
    // The cash promotions are asked first and the pop-up ones only if none of them set credited.
    // If nobody did, onOk runs directly, so the message about an added pet is not lost.
    CashPromotionBoughtSignal().Raise(buy.promotionId, onOk, credited);
    if (!credited) PopupPromotionBoughtSignal().Raise(buy.promotionId, onOk, credited);
    if (!credited) onOk();
  } else if (buy.placeType == Goods_BuyPlaceType::NormalShop_Edit) {
    EndShopEdit(eShopEditEnd::Placing);
  }
  // Analytics compares with the wallet and inventory before the purchase is applied.
  const bool reported = buy.placeType == Goods_BuyPlaceType::NormalShop_Inven ||
                        buy.placeType == Goods_BuyPlaceType::NpcShop_Edit ||
                        buy.placeType == Goods_BuyPlaceType::NpcShop_Inven;
  if (reported) ReportShopBuy();
  // From here on the wallet and inventory hold the new state; the window updates below come after
  // it so that they read that state.
  if (CDUser* user = ClientData::MyUser()) user->UpdateByGoodsBuy(res);
  CDShopUpdates::CloseItemInfo();
  CDShopUpdates::GoodsChanged();
  // Uses the id resolved from the goods row, since the caller may have passed only a goods id.
  const bool hasItemRow = DBC_ItemData::GetData(buy.itemId, false) != nullptr;
  switch (buy.placeType) {
    // Asked only after the purchase is applied, while the edit itself was already ended above.
    case Goods_BuyPlaceType::NormalShop_Edit: CDShopEditBottom::ContinueBuyAsk().Raise(res.shopId); break;
    case Goods_BuyPlaceType::NormalShop_Inven:
      if (hasItemRow) {
        CDShopUpdates::ItemBought(buy.itemId);
        CommerceBox(kShop_Buy_Inven_Success, {ItemName(buy.itemId)});
      }
      break;
    case Goods_BuyPlaceType::NpcShop_Edit:
    case Goods_BuyPlaceType::NpcShop_Inven:
      // The returned item can carry another shop id than the goods bought. The focus moves to the
      // returned id, and the buy time is stored with both ids. Without a returned item or an NPC
      // shop this part is skipped, but the message or the closing below still happens.
      if (res.npcShopItem && npcShop) {
        npcShop->ChangeShopGoodsbyBuying(res.shopId, res.npcShopItem.get(), now);
        CDShopUpdates::NpcGoodsFocused(res.npcShopItem->shopId);
        CDShopUpdates::NpcGoodsChanged();
        npcShop->ShopNpcEtcData().SetShopNpcBuyTime(buy.goodsId, res.npcShopItem->shopId, res.npcShopItem->prevBuyTime);
      }
      if (buy.placeType == Goods_BuyPlaceType::NpcShop_Edit) {
        // Bought for placing from the NPC: the edit ends first, then its mode and the NPC shop's
        // mode are closed. The inventory variant leaves the shop open and only shows a message.
        EndShopEdit(eShopEditEnd::Placing);
        QmUiServices::Presenter().UIModeEnd(eQmUIMode::Shop_Edit, 0);
        QmUiServices::Presenter().UIModeEnd(eQmUIMode::Shop_NPC, 0);
      } else if (hasItemRow) {
        CommerceBox(kShop_Buy_Inven_Success, {ItemName(buy.itemId)});
      }
      break;
    case Goods_BuyPlaceType::CashShop:
      if (hasItemRow) CommerceBox(kShop_Money_Buy_Success, {ItemName(buy.itemId)});
      break;
    case Goods_BuyPlaceType::CashPromotion: break;
  }
  QmUtil::UpdateUIByChange();
  return eCommonResponse::PassThrough;
}

// The cash shop's counterpart of _Item_Buying, for one unit of a goods row. The count of 1 passed
// to the price call is replaced by the row's own value when goodsId is nonzero.
rt::Routine QmRequestShop::_Item_Buying_ShopCash(int32_t goodsId, std::optional<int64_t> confirmedPrice) {
  auto buy = std::make_shared<QmGoodsPurchase>();
  buy->placeType = Goods_BuyPlaceType::CashShop;
  buy->goodsId = goodsId;
  buy->count = 1;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  buy->price = GetTotalPriceByItemBuy(goodsId, 0, 1, &buy->itemId);
  if (PriceStillHolds(*buy, confirmedPrice)) {
    auto req = std::make_shared<BuyCashGoodsReq>();
    req->shopId = goodsId;
    req->itemValue = 1;
    req->totalItemPrice = buy->price;
    rt::RoutineHandle wait = SendCommerce<BuyCashGoodsRes>(req, &Res_ItemBuying_ShopCash_Orvik, buy);
    co_await wait;
  }
  if (buy->discountChanged) QueueGetGoodsDiscountRate(Goods_BuyPlaceType::CashShop);
}

// Works out what was paid from the change in the wallet, reports it, and only then applies the
// reply.
eCommonResponse QmRequestShop::Res_ItemBuying_ShopCash_Orvik(Ref_CmdResult code, BuyCashGoodsRes& res,
                                                             QmGoodsPurchase& buy) {
  if (Taken(code)) return eCommonResponse::PassThrough;
  if (static_cast<int32_t>(code) == kChangedItemDiscountRate) {
    buy.discountChanged = true;
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<UserMoney> adjust;
  // Must come before UpdateByCashGoodsBuy: the adjustment compares the reply's money with the
  // profile's, and after the update no difference would be left.
  if (user && user->Profile && res.userMoney) adjust = user->Profile->GetAdjustValue(*res.userMoney);
  // The price paid is the first currency that went down; none means cash at the unit price.
  Ref_PriceType paidType = Ref_PriceType::CASH;
  int64_t paid = 0;
  // A negative adjustment is money spent, so the sign is turned: gold at -300 reports 300 GOLD.
  // Gold is tested first, then cash, then heart, and only the first that fell is reported.
  if (adjust && adjust->gold < 0) {
    paidType = Ref_PriceType::GOLD;
    paid = -adjust->gold;
  } else if (adjust && static_cast<int64_t>(adjust->cashFree) + adjust->cashPay < 0) {
    paidType = Ref_PriceType::CASH;
    paid = -(static_cast<int64_t>(adjust->cashFree) + adjust->cashPay);
  } else if (adjust && adjust->heart < 0) {
    paidType = Ref_PriceType::HEART;
    paid = -static_cast<int64_t>(adjust->heart);
  } else {
    paid = GetTotalPriceByItemBuy(0, res.itemId, 1);
  }
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) {
    zozaz->TPStashEvent_CashShop_UseCurrency(res.itemId, paidType, paid);
    zozaz->TPStashEvent_CashShop_GetCurrency(res.itemId, 1);
  }
  if (user) user->UpdateByCashGoodsBuy(res);
  // The reply's item id comes first; a 0 there falls back to the id resolved when the price was
  // computed.
  const int32_t itemId = res.itemId != 0 ? res.itemId : buy.itemId;
  if (DBC_ItemData::GetData(itemId, false)) CommerceBox(kShop_Money_Buy_Success, {ItemName(itemId)});
  QmUtil::UpdateUIByChange();
  return eCommonResponse::PassThrough;
}

// Buys a list of goods in one message during shop editing. No price is computed or confirmed here;
// a changed rate is learned only from the reply.
rt::Routine QmRequestShop::_Continuorus_Buy_Goods(int32_t goodsId, int32_t itemId,
                                                  std::vector<std::shared_ptr<ContinuousBuyGoods>> list) {
  auto buy = std::make_shared<QmGoodsPurchase>();
  buy->placeType = Goods_BuyPlaceType::NormalShop_Edit;
  buy->goodsId = goodsId;
  buy->itemId = itemId;
  // The key stays raised until the finishing step after this one (and after the discount
  // refetch it may queue); the step owns it, so a cleared queue lets go of it too.
  auto hold = std::make_shared<QmPacketWaitHold>(QmUiServices::RaisePacketWait(eQmLock::_Item_Buying_Edit));
  rt::NextFrame frame;
  co_await frame;
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    auto req = std::make_shared<ContinuousBuyGoodsReq>();
    req->continuousBuyGoodsList = std::move(list);
    rt::RoutineHandle wait = SendCommerce<ContinuousBuyGoodsRes>(req, &Res_Continuorus_Buy_Goods_Orvik, buy);
    co_await wait;
    if (buy->discountChanged) QueueGetGoodsDiscountRate(Goods_BuyPlaceType::NormalShop_Edit);
  }
  // Started beside an idle queue, nothing would run the finishing step: the key goes now.
  QmTaskGroup* group = QmTask::Get()->RequestTaskGroup();
  if (!group || !group->CanAddTask()) co_return;
  std::vector<QmTask_Base::Enumerator_Func> finish{
      [hold](std::shared_ptr<QmProgressPrint>) { return FinishEditBuying(hold); }};
  // A step that the group refuses will never run, so the key is released directly.
  if (!group->AddTaskAtNext(std::make_shared<QmTask_EnumeratorFunc>(std::move(finish)))) hold->Release();
}

// Ends the edit on each outcome handled here, and asks for the next purchase only after a success.
// Other failures are passed on with the edit left as it is.
eCommonResponse QmRequestShop::Res_Continuorus_Buy_Goods_Orvik(Ref_CmdResult code, ContinuousBuyGoodsRes& res,
                                                               QmGoodsPurchase& buy) {
  if (Taken(code)) return eCommonResponse::PassThrough;
  const int32_t value = static_cast<int32_t>(code);
  // For this code the shop is left altogether: the edit ends, then the edit and main shop modes
  // are closed, and the failure message comes last.
  if (value == kLimitShareGroupCountOver) {
    EndShopEdit(eShopEditEnd::Placing);
    QmUiServices::Presenter().UIModeEnd(eQmUIMode::Shop_Edit, 0);
    QmUiServices::Presenter().UIModeEnd(eQmUIMode::Shop_Main, 0);
    CommerceBox(kShop_Buy_Failed);
    return eCommonResponse::PassThrough;
  }
  if (value == kChangedItemDiscountRate) {
    buy.discountChanged = true;
    EndShopEdit(eShopEditEnd::Placing);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  EndShopEdit(eShopEditEnd::Placing);
  CDUser* user = ClientData::MyUser();
  // Taken before the update so that the gain can be reported afterwards: 120 points before and 135
  // after give 15.
  const int32_t decoBefore = user && user->Profile ? user->Profile->DecoPoint() : 0;
  ZozazPlayManager* zozaz = ZozazPlayManager::Instance();
  std::optional<ZozazPlayManager::TPShopBuyInfo> info;
  if (zozaz) info = zozaz->GetZozazDictionary<ZozazPlayManager::TPShopBuyInfo>(true);
  if (info) zozaz->TPStashShop_Buy(*info);
  if (user) user->UpdateByContinuousGoodsBuy(res);
  CDShopUpdates::GoodsChanged();
  if (CDShopEditBottom* bar = CDShopEditBottom::Get()) bar->ClearHarvestItem(buy.itemId);
  CDShopEditBottom::ContinueBuyAsk().Raise(buy.goodsId);
  QmUtil::UpdateUIByChange();
  // The info was gathered before the update and is used again here. It only has a value when zozaz
  // was found, so the pointer needs no further test.
  if (info) {
    const int32_t decoAfter = user && user->Profile ? user->Profile->DecoPoint() : 0;
    zozaz->TPStashShop_EquipItem(*info, decoAfter - decoBefore);
  }
  return eCommonResponse::PassThrough;
}

// Fetches the current rates after a price turned out to have changed. The place type travels with
// the request, so the handler knows whether an edit has to be cancelled.
rt::Routine QmRequestShop::_GetGoodsDiscountRate(Goods_BuyPlaceType placeType) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendCommerce<GetGoodsDiscountRateRes>(
      std::make_shared<GetGoodsDiscountRateReq>(), &Res_GetGoodsDiscountRate, std::make_shared<Goods_BuyPlaceType>(placeType));
  co_await wait;
}

// Stores the new rates first, because the refreshes after it make the open windows show prices
// again.
eCommonResponse QmRequestShop::Res_GetGoodsDiscountRate(Ref_CmdResult code, GetGoodsDiscountRateRes& res,
                                                        Goods_BuyPlaceType& placeType) {
  if (Taken(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDShop* shop = CDShop::Get()) shop->SetDisCountInfosFromServer(res.goodsDiscountRateInfo);
  // An edit begun under the old rates is cancelled, both in the normal shop and at the NPC;
  // purchases made elsewhere have no edit to end.
  if (placeType == Goods_BuyPlaceType::NormalShop_Edit || placeType == Goods_BuyPlaceType::NpcShop_Edit)
    EndShopEdit(eShopEditEnd::Cancel);
  // Only the shops whose mode is open now are refreshed, each tested on its own. The message about
  // the changed rate is shown in every case.
  if (QmUtil::IsExistModeNow({eQmUIMode::Shop_Main})) {
    CDShopUpdates::GoodsChanged();
    CDShopUpdates::CloseItemInfo();
    CDShopUpdates::CloseSetWindows();
  }
  if (QmUtil::IsExistModeNow({eQmUIMode::Shop_Cash})) CDShopUpdates::CashGoodsChanged();
  if (QmUtil::IsExistModeNow({eQmUIMode::Shop_NPC})) CDShopUpdates::NpcGoodsChanged();
  CommerceBox(kShop_Sale_Rate_Change);
  return eCommonResponse::PassThrough;
}

// Puts the purchase into the request queue and returns the queue's answer, not the outcome of the
// purchase. The promotion id is fixed at 0, so this entry cannot name a promotion.
bool QmRequestShop::QueueItemBuying(Goods_BuyPlaceType placeType, int32_t goodsId, int32_t itemId, int32_t count,
                                    int32_t setId, std::optional<int64_t> confirmedPrice) {
  return QmRequest::Request("QmRequest._Item_Buying",
                            _Item_Buying(placeType, goodsId, itemId, count, setId, 0, confirmedPrice));
}

bool QmRequestShop::QueueItemBuyingShopCash(int32_t goodsId, std::optional<int64_t> confirmedPrice) {
  return QmRequest::Request("QmRequest._Item_Buying_ShopCash", _Item_Buying_ShopCash(goodsId, confirmedPrice));
}

// Called from inside the buying routines, whose own request is then still running; that is why the
// fetch is queued instead of started in place.
bool QmRequestShop::QueueGetGoodsDiscountRate(Goods_BuyPlaceType placeType) {
  return QmRequest::Request("QmRequest._GetGoodsDiscountRate", _GetGoodsDiscountRate(placeType));
}
