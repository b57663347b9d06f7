/*
 * Holds the hooks through which trade code reaches windows, queued requests and etc-data writes,
 * all empty until another layer assigns them. The two Write methods can be called at any time
 * because they test their hook and fall back to QmNetworkEtcData. The other hooks are bare
 * std::function objects, and calling an empty one throws, so callers test them first.
 */
#include "context/trade/qm_trade_ports.h"
#include "assets/qm_reset_stage.h"

std::function<void(bool)> QmTradeNeighbours::GetRequestList;
std::function<void()> QmTradeNeighbours::GetRequestBoardHotTime;
std::function<void()> QmTradeNeighbours::DailyResetMarketPurchaseCount;
std::function<void(bool, bool, bool)> QmTradeNeighbours::GetShopNpcGoodsList;
std::function<void()> QmTradeNeighbours::GetSetGoods;
std::function<void()> QmTradeNeighbours::GetSeasonShopSet;
std::function<void()> QmTradeNeighbours::RequestWindowUpdateList;
std::function<void()> QmTradeNeighbours::RequestInfoShowWindowForce;
std::function<void()> QmTradeNeighbours::CloseHotTimeTooltip;
std::function<bool()> QmTradeNeighbours::IsOpenRequestInFriendHome;
std::function<bool(int32_t)> QmTradeNeighbours::ShopIsActiveTab;
std::function<bool()> QmTradeNeighbours::LuckyBoxIsUseTicket;
std::function<void(eEtcDataType, std::string, std::string)> QmTradeNeighbours::SetEtcData;
std::function<void(eEtcDataType, QmTradeNeighbours::EtcPairs)> QmTradeNeighbours::ReplaceEtcDatas;

// An assigned hook replaces the network write entirely. With neither a hook nor a QmNetworkEtcData
// instance the value is dropped silently.
void QmTradeNeighbours::WriteEtcData(eEtcDataType type, std::string key2, std::string value) {
  if (SetEtcData) {
    SetEtcData(type, std::move(key2), std::move(value));
    return;
  }
  if (QmNetworkEtcData::IsInstancing())
    QmNetworkEtcData::Get()->RequestSetEtcData(type, std::move(key2), std::move(value), {});
}

void QmTradeNeighbours::WriteEtcDatas(eEtcDataType type, EtcPairs values) {
  if (ReplaceEtcDatas) {
    ReplaceEtcDatas(type, std::move(values));
    return;
  }
  if (!QmNetworkEtcData::IsInstancing()) return;
  QmNetworkEtcData::Pairs pairs;
  // try_emplace keeps the first value of a repeated key: (a, 1) followed by (a, 2) sends a = 1.
  for (auto& [key, value] : values) pairs.try_emplace(key, value);
  QmNetworkEtcData::Get()->RequestReplaceEtcDatas(type, std::move(pairs), {});
}

// Empties every hook; one added above needs its line here, or it would outlive the reset.
void QmTradeNeighbours::Reset() {
  GetRequestList = {};
  GetRequestBoardHotTime = {};
  DailyResetMarketPurchaseCount = {};
  GetShopNpcGoodsList = {};
  GetSetGoods = {};
  GetSeasonShopSet = {};
  RequestWindowUpdateList = {};
  RequestInfoShowWindowForce = {};
  CloseHotTimeTooltip = {};
  IsOpenRequestInFriendHome = {};
  ShopIsActiveTab = {};
  LuckyBoxIsUseTicket = {};
  SetEtcData = {};
  ReplaceEtcDatas = {};
}
RT_GLOBAL_RESET(kQmResetStageContext, "QmTradeNeighbours::Reset", &QmTradeNeighbours::Reset)
