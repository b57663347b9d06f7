/*
 * Forwards etc-data writes to the network layer and holds the seam through which the trade
 * contexts reach their requests.
 */
#include "context/commerce/qm_trade_ports.h"

void QmWriteEtcData(eEtcDataType type, std::string key2, std::string value) {
  // Without an instance the write is dropped silently and Get() is not called.
  if (QmNetworkEtcData::IsInstancing())
    QmNetworkEtcData::Get()->RequestSetEtcData(type, std::move(key2), std::move(value), {});
}

void QmReplaceEtcDatas(eEtcDataType type, QmTradeEtcPairs values) {
  if (!QmNetworkEtcData::IsInstancing()) return;
  QmNetworkEtcData::Pairs pairs;
  // try_emplace keeps the first value when a key occurs twice.
  for (auto& [key, value] : values) pairs.try_emplace(key, value);
  QmNetworkEtcData::Get()->RequestReplaceEtcDatas(type, std::move(pairs), {});
}

rt::Seam<IQmTradeRequests>& TradeRequestsSeam() {
  static rt::Seam<IQmTradeRequests> seam(
      "TradeRequestsSeam", "",
      [] { return std::shared_ptr<IQmTradeRequests>(std::make_shared<QmNoTradeRequests>()); });
  return seam;
}
RT_SEAM_AT_START(TradeRequestsSeam);

