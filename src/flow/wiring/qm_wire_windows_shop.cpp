// The shop, market and lucky-box windows' installs.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flow/wiring/qm_client_wiring.h"
#include "network/qm_online_push.h"
#include "requests/qm_display_result_info.h"
#include "runtime/sdk/app_store.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/luckybox/qm_lucky_box_answers.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box_opening.h"
#include "ui/windows/market/qm_ui_window_market.h"
#include "ui/windows/shop/qm_result_display_player.h"
#include "ui/windows/shop/qm_shop_answers.h"
#include "ui/windows/shop/qm_ui_window_popup_promotion.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace {

constexpr int32_t kPushMarketSale = 6;

}  // namespace

void QmWireWindowsShop() {
  // The desktop's store sells the sample game data's cash products (a phone's store lists its own).
  rt::sdk::AppStore::SetProducts({{"sample_cash_100", "\u00a5120", "JPY", 120},
                                  {"sample.cash.100", "\u00a5120", "JPY", 120},
                                  {"sample_cash_500", "\u00a5610", "JPY", 610}});
  ResultDisplayPlayerSeam().Install(std::make_shared<QmResultDisplayPlayer>());
  QmInstallLuckyBoxAnswers();
  QmInstallLuckyBoxWindows();
  // A draw's share opens the timeline's write window with the box and its goods.
  LuckyBoxShareWriteSeam().Install(
      QmLuckyBoxShareWrite([](int32_t, int32_t lbId, const std::vector<int32_t>& rewardIds) {
        if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite())
          write->SetGameFeedWrite_LuckBox_Orvik(lbId, rewardIds, false);
      }));
  QmInstallShopWindows();
  QmOnlinePush::SetKindAction(kPushMarketSale, [](const OVValue& data, const auto&) {
    if (auto push = QmOnlinePush::GetPushData<QmOnlinePush_Market>(data))
      QmMarketApplySalePush(push->saleId.value_or(""), push->buyerId.value_or(""), push->buyerNickname.value_or(""),
                            push->buyerProfileUrl.value_or(""));
  });
}
