// What the login, its etc-data and the daily reset hand to the request board, the market stall
// and the shops.

#include "requests/qm_request.h"
#include "requests/qm_request_shop_stock.h"
#include "foundation/task/qm_task_group.h"

#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_npc.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"
#include "context/commerce/qm_trade_ports.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_request_etc_data.h"

namespace {

using Map = IQmEtcDataLogin::Map;

void FillShopTags(const Map* newTag, const Map* normalItems, const Map* cashItems, const Map* setItems) {
  ShopTagCheckEtcInfo& store = CDShop::Get()->ShopTagCheck();
  // The four maps are handed on as raw pointers without a null check here.
  store.SetNewTagInfosByEtcData(newTag);
  // Emptied once, ahead of the three calls that bring normal, cash and set items. Clearing between
  // them could drop what an earlier call stored.
  store.ShopItemByTabInfos.clear();
  store.SetShopItemsByEtcData(normalItems);
  store.SetShopItemsByEtcData(cashItems);
  store.SetShopItemsByEtcData(setItems);
  // Without game data only the three tab lists are skipped; the two requests below go out
  // regardless.
  if (const auto* data = Quenmar::GameData::QmNetGameData::Get())
    for (int32_t tab : {201, 202, 203}) store.SetItemListByTab(tab, data->GetCashShopGoodsDataByTabID(tab));
  TradeRequestsSeam().Get().GetSetGoods();
  TradeRequestsSeam().Get().GetSeasonShopSet();
}

void FillShopNpc(const Map* npcItems) {
  CDShopNpc* shop = CDShopNpc::Get();
  shop->ShopNpcEtcData().SetShopNpcByEtcData(npcItems);
  // LoginResDailyReset is stored by TakeLoginTrade, so that has to run before the NPC etc-data
  // arrives, or the shop is set with an older value.
  shop->SetShopNpcObject(shop->LoginResDailyReset);
  TradeRequestsSeam().Get().GetShopNpcGoodsList(false, false, false);
}

}  // namespace

void QmRequest::TakeLoginTrade(const Login2Res& res) {
  // A new session: the start of play waits for this session's NPC goods list.
  QmRequestShopStock::IsRequest_GetShopNpc_GoodsList = false;
  // Only a raw pointer is passed, and it is null when the login has no hot time. The login message
  // keeps ownership.
  CDRequest::Get()->SetOrvikEvent(res.currentHotTime.get());
  CDShopNpc::Get()->LoginResDailyReset = res.dailyReset;
  // Without user info the market keeps its earlier count and slot, although the event and the
  // daily reset above are already set.
  if (!res.userInfo) return;
  CDMarket* market = CDMarket::Get();
  market->SetTodayMarketPurchaseCount(res.userInfo->marketUseLimitCount, true);
  // The purchase count needs only userInfo; the slot also needs gameData and is left as it was
  // without it.
  if (res.userInfo->gameData) market->SetMyMarketSlotInfo(res.userInfo->gameData->userMarketId);
}

void QmRequest::TakeDailyRequests(const ResetDailyUserGameDataRes& res) {
  // The reset reply supplies friend and NPC requests only, so the first argument is passed as
  // nullopt.
  CDRequest::Get()->SetOrvikMyRequests(std::nullopt, res.friendRequests, res.npcRequests);
}

namespace {

// The market's and request board's keywords and the shops' tag records.
class TradeEtcData final : public QmNoEtcDataLogin {
 public:
  void SetMarketKeywordList(std::vector<std::string> keywords) override {
    // Replaces the whole list, so keywords from an earlier login do not remain.
    CDMarket::Get()->MarketKeywordList = std::move(keywords);
  }
  void SetRequestKeywordList(std::vector<std::string> keywords) override {
    CDRequestSelect::Get()->RequestKeywordList = std::move(keywords);
  }
  void ShopNewTag(const Map* newTag, const Map* normalItems, const Map* cashItems, const Map* setItems) override {
    FillShopTags(newTag, normalItems, cashItems, setItems);
  }
  void ShopNpcNewTag(const Map* npcItems) override { FillShopNpc(npcItems); }
};

}  // namespace

// Each call makes a new object. It has no fields of its own: what it receives goes straight into
// the shared stores, so it can be dropped after the login data is delivered.
std::shared_ptr<IQmEtcDataLogin> QmRequest::MakeTradeEtcData() { return std::make_shared<TradeEtcData>(); }
