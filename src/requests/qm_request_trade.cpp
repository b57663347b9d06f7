// What the login, its etc-data and the daily reset hand to the request board, the market stall
// and the shops.

#include "requests/qm_request.h"
#include "foundation/task/qm_task_group.h"

#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_npc.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"
#include "context/trade/qm_trade_ports.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_request_etc_data.h"

namespace {

using Map = QmEtcDataLoginHandover::Map;

void FillShopTags(const Map* newTag, const Map* normalItems, const Map* cashItems, const Map* setItems) {
  ShopTagCheckEtcInfo& store = CDShop::Get()->ShopTagCheck();
  store.SetNewTagInfosByEtcData(newTag);
  store.ShopItemByTabInfos.clear();
  store.SetShopItemsByEtcData(normalItems);
  store.SetShopItemsByEtcData(cashItems);
  store.SetShopItemsByEtcData(setItems);
  if (const auto* data = Quenmar::GameData::QmNetGameData::Get())
    for (int32_t tab : {201, 202, 203}) store.SetItemListByTab(tab, data->GetCashShopGoodsDataByTabID(tab));
  TradeRequestsSeam().Get().GetSetGoods();
  TradeRequestsSeam().Get().GetSeasonShopSet();
}

void FillShopNpc(const Map* npcItems) {
  CDShopNpc* shop = CDShopNpc::Get();
  shop->ShopNpcEtcData().SetShopNpcByEtcData(npcItems);
  shop->SetShopNpcObject(shop->LoginResDailyReset);
  TradeRequestsSeam().Get().GetShopNpcGoodsList(false, false, false);
}

}  // namespace

void QmRequest::InstallTradeHandover() {
  QmLoginHandover handover = Handover();
  handover.RequestBoardHotTime = [](const Login2Res& res) {
    CDRequest::Get()->SetOrvikEvent(res.currentHotTime.get());
  };
  handover.TradeState = [](const Login2Res& res) {
    CDShopNpc::Get()->LoginResDailyReset = res.dailyReset;
    if (!res.userInfo) return;
    CDMarket* market = CDMarket::Get();
    market->SetTodayMarketPurchaseCount(res.userInfo->marketUseLimitCount, true);
    if (res.userInfo->gameData) market->SetMyMarketSlotInfo(res.userInfo->gameData->userMarketId);
  };
  handover.DailyRequests = [](const ResetDailyUserGameDataRes& res) {
    CDRequest::Get()->SetOrvikMyRequests(std::nullopt, res.friendRequests, res.npcRequests);
  };
  SetHandover(std::move(handover));

  QmEtcDataLoginHandover etc = QmRequestEtcData::Handover();
  etc.SetMarketKeywordList = [](std::vector<std::string> keywords) {
    CDMarket::Get()->MarketKeywordList = std::move(keywords);
  };
  etc.SetRequestKeywordList = [](std::vector<std::string> keywords) {
    CDRequestSelect::Get()->RequestKeywordList = std::move(keywords);
  };
  etc.ShopNewTag = FillShopTags;
  etc.ShopNpcNewTag = FillShopNpc;
  QmRequestEtcData::SetHandover(std::move(etc));
}
