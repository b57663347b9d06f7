/*
 * Routes the online market-sale push to QmMarketApplySalePush, with no window needed.
 */
#include "ui/windows/market/qm_market_sale_push.h"

#include <cstdint>

#include "network/qm_online_push.h"
#include "ui/windows/market/qm_ui_window_market.h"

namespace {

constexpr int32_t kPushMarketSale = 6;

}  // namespace

void QmInstallMarketSalePush() {
  // Data that does not read as a market push is dropped; absent fields become empty strings.
  QmOnlinePush::SetKindAction(kPushMarketSale, [](const OVValue& data, const auto&) {
    if (auto push = QmOnlinePush::GetPushData<QmOnlinePush_Market>(data))
      QmMarketApplySalePush(push->saleId.value_or(""), push->buyerId.value_or(""), push->buyerNickname.value_or(""),
                            push->buyerProfileUrl.value_or(""));
  });
}
