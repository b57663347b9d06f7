// What the login and the daily reset hand to the request board and the market stall.

#include "requests/qm_request.h"
#include "foundation/task/qm_task_group.h"

#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"

void QmRequest::InstallTradeHandover() {
  QmLoginHandover handover = Handover();
  handover.RequestBoardHotTime = [](const Login2Res& res) {
    CDRequest::Get()->SetOrvikEvent(res.currentHotTime.get());
  };
  handover.MarketState = [](const Login2Res& res) {
    if (!res.userInfo) return;
    CDMarket* market = CDMarket::Get();
    market->SetTodayMarketPurchaseCount(res.userInfo->marketUseLimitCount, true);
    if (res.userInfo->gameData) market->SetMyMarketSlotInfo(res.userInfo->gameData->userMarketId);
  };
  handover.DailyRequests = [](const ResetDailyUserGameDataRes& res) {
    CDRequest::Get()->SetOrvikMyRequests(std::nullopt, res.friendRequests, res.npcRequests);
  };
  SetHandover(std::move(handover));
}
