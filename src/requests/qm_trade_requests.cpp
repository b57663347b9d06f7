#include "requests/qm_trade_requests.h"

#include "context/commerce/qm_trade_ports.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_board.h"
#include "requests/qm_request_market.h"
#include "requests/qm_request_shop_stock.h"

namespace {

// The trade contexts' requests: the board's list and hot time, the market's purchases left
// today, the NPC shop's stock, and the set and season lists the new-tag check starts beside the
// queue.
class CommerceTradeRequests final : public IQmTradeRequests {
 public:
  void GetRequestList(bool) override {
    // A list whose wait ended: no packet-wait window over the screen.
    QmRequest::Request("QmRequest._Get_Request_List", QmRequestBoard::_Get_Request_List(false));
  }
  void GetRequestBoardHotTime() override {
    QmRequest::Request("QmRequest._GetRequestBoardHotTime", QmRequestBoard::_GetRequestBoardHotTime());
  }
  void DailyResetMarketPurchaseCount() override {
    QmRequest::Request("QmRequest._DailyReset_MarketPurchaseCount", QmRequestMarket::_DailyReset_MarketPurchaseCount());
  }
  void GetShopNpcGoodsList(bool isForceUpdate, bool isLevelup, bool isDailyReset) override {
    QmRequest::Request("QmRequest._GetShopNpc_GoodsList",
                       QmRequestShopStock::_GetShopNpc_GoodsList(isForceUpdate, isLevelup, isDailyReset));
  }
  void GetSetGoods() override { QmRequest::DirectHost()->StartRoutine(QmRequestShopStock::_TagUpdate_Get_SetGoods()); }
  void GetSeasonShopSet() override {
    QmRequest::DirectHost()->StartRoutine(QmRequestShopStock::_Get_SeasonOffInfoGoods());
  }
  void SetEtcData(eEtcDataType type, std::string key2, std::string value) override {
    QmWriteEtcData(type, std::move(key2), std::move(value));
  }
  void ReplaceEtcDatas(eEtcDataType type, QmTradeEtcPairs values) override { QmReplaceEtcDatas(type, std::move(values)); }
};

}  // namespace

std::shared_ptr<IQmTradeRequests> MakeQmTradeRequests() { return std::make_shared<CommerceTradeRequests>(); }
