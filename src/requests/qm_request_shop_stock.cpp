/*
 * Fetches the shop's set goods, season sets and NPC stock, and sends the set, season and
 * waiting-time purchases. A routine raises a packet wait, sends its request through SendCommerce
 * and suspends until the returned handle is done. Every reply handler leaves on a connection loss
 * before it touches any state, and on a failed result before it stores anything. On success the
 * handlers write into CDShop, CDShopNpc or CDUser first and signal CDShopUpdates afterwards, so
 * listeners find the new data. Where a routine must act on the outcome after its wait, a shared
 * record carries it back from the handler.
 */
#include "requests/qm_request_shop_stock.h"

#include "assets/qm_reset_stage.h"
#include "runtime/base/global_reset.h"

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_npc.h"
#include "context/shop/cd_shop_updates.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "requests/qm_request.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/shop_set_info.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_time_system.h"
#include "requests/qm_request_commerce_frame.h"
#include "requests/qm_request_shop.h"
#include "runtime/base/date_time.h"

namespace {

// Serves the requests whose handler needs nothing but the code and the reply. A routine whose
// handler needs its own record calls SendCommerce directly with that record.
template <class TRes>
rt::Routine Send(eQmLock key, std::shared_ptr<Req_Orvik> req, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  // The hold lives in the coroutine frame across the co_await, so the wait for this key lasts
  // until the reply is in. A temporary here would drop it before the request was even sent.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(key);
  rt::RoutineHandle wait = SendCommerce<TRes>(std::move(req), handler);
  co_await wait;
}

// One stock fetch's flags and outcome, kept by its own routine.
struct StockFetch {
  bool force = false;
  bool levelUp = false;
  // Set only by a successful reply. The routine reads it after its wait to decide whether the
  // daily update time may move.
  bool fetched = false;
};

// Stores a fetched NPC stock, then picks the signal by window and flags. With the window open,
// force = true raises NpcRestockCame alone and force = false NpcGoodsChanged alone; with it closed
// neither is raised and IsUpdateList is cleared instead. The level-up marks are set in both cases.
eCommonResponse OnStock(Ref_CmdResult code, GetNpcShopGoodsRes& res, StockFetch& fetch) {
  if (IsCommerceConnectionLoss(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Comes after the result check, so a lost connection or a failed code leaves it false and the
  // routine keeps the due time.
  fetch.fetched = true;
  CDUser* user = ClientData::MyUser();
  // A level-up's result window sets the wallet itself.
  if (res.money && user && user->Profile && !fetch.levelUp) user->Profile->SetByDB(res.money.get());
  CDShopNpc* shop = CDShopNpc::Get();
  shop->ShopNpcEtcData().SetShopNpc(res.npcShopItems);
  shop->SetShopNpcGoods(res.npcShopItems, QmTimeSystem::UtcNow());
  if (QmUiServices::IsWindowShown(eQmWindowType::Shop_Npc)) {
    shop->ShopNpcEtcData().ClearShopNpcEtc();
    if (fetch.force) CDShopUpdates::NpcRestockCame();
    else CDShopUpdates::NpcGoodsChanged();
  } else {
    shop->IsUpdateList = false;
  }
  if (fetch.levelUp) {
    shop->ShopNpcEtcData().AddNewRefresh();
    shop->SetNewGoodsStocked(true);
  }
  return eCommonResponse::PassThrough;
}

// Applies a whole-set purchase. setId is the value this request was made with, not one read from
// the reply, and serves only to find the name for the box; if the table has no row for it, the
// purchase is still applied and signalled, just without a box.
eCommonResponse OnSetBuying(Ref_CmdResult code, BuySetGoodsRes& res, int32_t& setId) {
  if (IsCommerceConnectionLoss(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance())
    if (auto info = zozaz->GetZozazDictionary<ZozazPlayManager::TPShopBuyInfo>(true)) zozaz->TPStashShop_Buy(*info);
  if (CDUser* user = ClientData::MyUser()) user->UpdateBySetGoodsBuy(res);
  CDShopUpdates::GoodsChanged();
  CDShopUpdates::ItemBought(0);  // the whole set
  if (const auto* set = Quenmar::GameData::DBC_ShopSetInfo::GetData(setId, false))
    CommerceBox(QmRequestShop::kShop_Buy_Inven_Success, {set->Name()});
  return eCommonResponse::PassThrough;
}

// Shared by _BuySeasonShopItems and OnSeasonBuy: selection travels to the handler, which reports
// those items as bought, and rateChanged travels back to the routine.
struct SeasonPurchase {
  std::vector<int32_t> selection;
  bool rateChanged = false;
};

// Sorts out two refusals before the general failure check. For example 304007 sets rateChanged and
// returns, with the user's data and the windows untouched, and the waiting routine then asks for
// the new rates. Moved below the SUCCESS check, both branches would never be reached.
eCommonResponse OnSeasonBuy(Ref_CmdResult code, BuySeasonShopSetItemsRes& res, SeasonPurchase& buy) {
  if (IsCommerceConnectionLoss(code)) return eCommonResponse::PassThrough;
  if (static_cast<int32_t>(code) == QmRequestShop::kChangedItemDiscountRate) {
    buy.rateChanged = true;
    return eCommonResponse::PassThrough;
  }
  if (static_cast<int32_t>(code) == 302004) {  // NOT_ENOUGH_PRICE
    QmUtil::ShowNotEnoughValueMsgBox(Quenmar::GameData::Ref_PriceType::CASH);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  ZozazPlayManager* zozaz = ZozazPlayManager::Instance();
  std::optional<ZozazPlayManager::TPShopBuyInfo> info;
  if (zozaz) info = zozaz->GetZozazDictionary<ZozazPlayManager::TPShopBuyInfo>(true);
  if (info) zozaz->TPStashShop_Buy(*info);
  if (CDUser* user = ClientData::MyUser()) user->UpdateBySeasonShopSetItems(res);
  CDShopUpdates::SeasonItemsBought(buy.selection);
  return eCommonResponse::PassThrough;
}

// Replaces the season sets after a rate change. The refused purchase is not sent again here: the
// purchase window, which showed the old total, closes and the box tells the player about the
// change.
eCommonResponse OnSeasonRefresh(Ref_CmdResult code, GetSeasonShopSetRes& res) {
  if (IsCommerceConnectionLoss(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDShop::Get()->SettingSeasonOffInfos(&res);
  QmUiServices::CloseWindow(eQmWindowType::Shop_SeasonItem_Purchase);
  if (QmUtil::IsExistModeNow({eQmUIMode::Shop_Main})) CDShopUpdates::GoodsChanged();
  CommerceBox(QmRequestShop::kShop_Sale_Rate_Change);
  return eCommonResponse::PassThrough;
}

}  // namespace

rt::Routine QmRequestShopStock::_Get_Refresh_SeasonOffInfoGoods() {
  return Send<GetSeasonShopSetRes>(eQmLock::_GetSeasonOffInfoGoods, std::make_shared<GetSeasonShopSetReq>(),
                                   &OnSeasonRefresh);
}

rt::Routine QmRequestShopStock::_BuySeasonShopItems(std::vector<int32_t> selection, int64_t totalPrice, int32_t seasonId,
                                                    bool isSelectAll) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_BuySeasonOffInfoGoods);
  auto buy = std::make_shared<SeasonPurchase>();
  buy->selection = selection;
  auto req = std::make_shared<BuySeasonShopSetItemsReq>();
  req->setItemIdList = selection;
  req->priceType = static_cast<int32_t>(Quenmar::GameData::Ref_PriceType::CASH);
  req->priceValue = totalPrice;
  // The purchase details are put into the dictionary before the send because OnSeasonBuy looks
  // them up there once the reply succeeds.
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) {
    ZozazPlayManager::TPShopBuyInfo info;
    info.shopTabId = static_cast<int32_t>(Quenmar::GameData::Type_ShopTapType::SEASONOFF);
    info.setId = seasonId;
    info.totalPrice = totalPrice;
    info.isSelectAll = isSelectAll;
    info.setItemIndexList = selection;
    zozaz->AddZozazDictionary(info);
  }
  rt::RoutineHandle wait = SendCommerce<BuySeasonShopSetItemsRes>(req, &OnSeasonBuy, buy);
  co_await wait;
  // Read only after the wait, when the handler has had its chance to set it. The refresh goes
  // through the request queue as a routine of its own rather than being awaited here.
  if (buy->rateChanged)
    QmRequest::Request("QmRequest._Get_Refresh_SeasonOffInfoGoods", _Get_Refresh_SeasonOffInfoGoods());
}

rt::Routine QmRequestShopStock::_Get_SetGoods() {
  return Send<GetSetGoodsRes>(eQmLock::CheckOnce, std::make_shared<GetSetGoodsReq>(), &Res_Get_SetGoods_Orvik);
}

eCommonResponse QmRequestShopStock::Res_Get_SetGoods_Orvik(Ref_CmdResult code, GetSetGoodsRes& res) {
  if (IsCommerceConnectionLoss(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDShop::Get()->SettingSetGoods(&res);
  CDShopUpdates::SetGoodsArrived();
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestShopStock::_TagUpdate_Get_SetGoods() {
  return Send<GetSetGoodsRes>(eQmLock::CheckOnce, std::make_shared<GetSetGoodsReq>(), &Res_TagUpdate_Get_SetGoods_Orvik);
}

// Differs from the plain fetch in its last step: it calls SetShopItemInfo on the shop and raises
// no SetGoodsArrived.
eCommonResponse QmRequestShopStock::Res_TagUpdate_Get_SetGoods_Orvik(Ref_CmdResult code, GetSetGoodsRes& res) {
  if (IsCommerceConnectionLoss(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDShop::Get()->SettingSetGoods(&res);
  CDShop::Get()->SetShopItemInfo();
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestShopStock::_Update_Get_SetGoods() {
  return Send<GetSetGoodsRes>(eQmLock::CheckOnce, std::make_shared<GetSetGoodsReq>(), &Res_Update_Get_SetGoods_Orvik);
}

eCommonResponse QmRequestShopStock::Res_Update_Get_SetGoods_Orvik(Ref_CmdResult code, GetSetGoodsRes& res) {
  if (IsCommerceConnectionLoss(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDShop::Get()->SettingSetGoods(&res);
  // The new sets are stored before this point, and the item info and set windows close before
  // SetGoodsArrived, so no window opened for the old sets is still up when the lists are told.
  CDShopUpdates::CloseItemInfo();
  CDShopUpdates::CloseSetWindows();
  CDShopUpdates::SetGoodsArrived();
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestShopStock::_Set_Item_Buying(int32_t setId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<BuySetGoodsReq>();
  req->shopSetId = setId;
  // The id goes along in its own allocation, so the handler names the set of this very request
  // even if another purchase starts meanwhile.
  rt::RoutineHandle wait = SendCommerce<BuySetGoodsRes>(req, &OnSetBuying, std::make_shared<int32_t>(setId));
  co_await wait;
}

rt::Routine QmRequestShopStock::_Get_SeasonOffInfoGoods() {
  return Send<GetSeasonShopSetRes>(eQmLock::_GetSeasonOffInfoGoods, std::make_shared<GetSeasonShopSetReq>(),
                                   &Res_Get_SeasonOffInfoGoods_Orvik);
}

eCommonResponse QmRequestShopStock::Res_Get_SeasonOffInfoGoods_Orvik(Ref_CmdResult code, GetSeasonShopSetRes& res) {
  if (IsCommerceConnectionLoss(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDShop* shop = CDShop::Get();
  shop->SettingSeasonOffInfos(&res);
  // Looked up with find, so a reply without a NONE entry adds no empty one to the dictionary and
  // the tag check is skipped. The check gets a pointer to the stored entry itself, not a copy.
  auto sets = shop->m_SeasonOffInfoDict.find(Quenmar::GameData::Type_SetItemType::NONE);
  if (sets != shop->m_SeasonOffInfoDict.end())
    shop->ShopTagCheck().SeasonOffItemListByTab(static_cast<int32_t>(Quenmar::GameData::Type_ShopTapType::SEASONOFF),
                                                &sets->second);
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestShopStock::_GetShopNpc_GoodsList(bool isForceUpdate, bool isLevelup, bool isDailyReset) {
  // Set before the send, so it records that the list was asked for, not that it arrived; a failed
  // fetch leaves it true.
  IsRequest_GetShopNpc_GoodsList = true;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_GetShopNpcGoods);
  auto fetch = std::make_shared<StockFetch>();
  fetch->force = isForceUpdate;
  fetch->levelUp = isLevelup;
  auto req = std::make_shared<GetNpcShopGoodsReq>();
  req->isForceUpdate = isForceUpdate;
  rt::RoutineHandle wait = SendCommerce<GetNpcShopGoodsRes>(req, &OnStock, fetch);
  co_await wait;
  // A failed fetch keeps the old due time, so the restock is tried again instead of a day later.
  if (isDailyReset && fetch->fetched) CDShopNpc::Get()->SetUpdateTime(QmUtil::GetNextDailyResetTime(eStandardTime::Kst));
}

rt::Routine QmRequestShopStock::_ShopNpc_GoodsPassStockTime(int32_t goodsId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // An id without a goods row ends the routine before anything is sent, and the hold raised above
  // goes with the frame.
  if (!Quenmar::GameData::DBC_ShopGoods::GetData(goodsId, false)) co_return;
  auto req = std::make_shared<SetStockTimeOfNpcShopReq>();
  req->shopId = goodsId;
  rt::RoutineHandle wait =
      SendCommerce<SetStockTimeOfNpcShopRes>(req, &Res_ShopNpc_GoodsPassStockTime_Orvik, std::make_shared<int32_t>(goodsId));
  co_await wait;
}

// goodsId comes from the request, while npcShopId and buyTime come from the reply. buyTime is read
// as Unix milliseconds: 60000 means one minute after the epoch. The stock time is stored before
// the two signals, so windows redraw from the new value.
eCommonResponse QmRequestShopStock::Res_ShopNpc_GoodsPassStockTime_Orvik(Ref_CmdResult code, SetStockTimeOfNpcShopRes& res,
                                                                        int32_t& goodsId) {
  if (IsCommerceConnectionLoss(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDUser* user = ClientData::MyUser(); user && user->Profile && res.money) user->Profile->SetByDB(res.money.get());
  CDShopNpc* shop = CDShopNpc::Get();
  shop->ShopNpcEtcData().SetShopNpcForce(goodsId);
  shop->SetGoodsPassStockTime(res.npcShopId, rt::DateTime::FromUnixTimeMilliseconds(res.buyTime));
  CDShopUpdates::NpcGoodsFocused(res.npcShopId);
  CDShopUpdates::NpcGoodsChanged();
  return eCommonResponse::PassThrough;
}

namespace {
// Clears the flag with the other request state, so the next session counts as not having asked for
// the list yet.
void ResetShopStock() { QmRequestShopStock::IsRequest_GetShopNpc_GoodsList = false; }
}  // namespace
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequestShopStock", &ResetShopStock)
