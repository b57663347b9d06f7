// The shop, market and lucky-box windows' installs.
#include <memory>

#include "flow/wiring/qm_client_wiring.h"
#include "requests/qm_display_result_info.h"
#include "runtime/sdk/app_store.h"
#include "ui/windows/luckybox/qm_lucky_box_answers.h"
#include "ui/windows/luckybox/qm_lucky_box_share_write.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box_opening.h"
#include "ui/windows/market/qm_market_sale_push.h"
#include "field_overlay/qm_result_display_player.h"
#include "ui/windows/shop/qm_shop_answers.h"

void QmWireWindowsShop() {
  // The desktop's store sells the sample game data's cash products (a phone's store lists its own).
  rt::sdk::AppStore::SetProducts({{"sample_cash_100", "\u00a5120", "JPY", 120},
                                  {"sample.cash.100", "\u00a5120", "JPY", 120},
                                  {"sample_cash_500", "\u00a5610", "JPY", 610}});
  ResultDisplayPlayerSeam().Install(std::make_shared<QmResultDisplayPlayer>());
  QmInstallLuckyBoxAnswers();
  QmInstallLuckyBoxWindows();
  // A draw's share opens the timeline's write window with the box and its goods.
  LuckyBoxShareWriteSeam().Install(MakeQmLuckyBoxShareWrite());
  QmInstallShopWindows();
  QmInstallMarketSalePush();
}
