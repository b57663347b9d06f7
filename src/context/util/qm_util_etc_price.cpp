// The last used market and request-board prices in the etc-data.

#include <string>

#include "context/util/qm_util_price.h"
#include "network/qm_network_etc_data.h"
#include "runtime/base/number_parse.h"

namespace QmUtil {

// The prefix keeps market and request prices of one item apart: item 1203 is stored as "csp1203"
// or "crp1203". Another data type gets no prefix, which leaves the bare id as the key.
std::string GetCurrentPriceKey(eEtcDataType etcDataType) {
  switch (etcDataType) {
    case eEtcDataType::MarketKeyword:
      return "csp";
    case eEtcDataType::RequestKeyword:
      return "crp";
    default:
      return {};
  }
}

void SaveEtcCurrentPrice(eEtcDataType etcDataType, int32_t ItemId, int64_t Price) {
  QmNetworkEtcData* store = QmNetworkEtcData::Get();
  if (store == nullptr) return;
  store->RequestSetEtcData(etcDataType, GetCurrentPriceKey(etcDataType) + std::to_string(ItemId),
                           std::to_string(Price), nullptr);
}

// Reads only values that are already loaded and requests nothing. A 0 can mean no store, no loaded
// entry or a stored 0.
int32_t GetEtcCurrentPrice(eEtcDataType etcDataType, int32_t ItemId) {
  if (!QmNetworkEtcData::IsInstancing()) return 0;
  std::string value;
  if (!QmNetworkEtcData::Get()->TryGetLoadedEtcData(
          etcDataType, GetCurrentPriceKey(etcDataType) + std::to_string(ItemId), &value))
    return 0;
  return rt::ParseInt32(value).value_or(0);
}

}  // namespace QmUtil
