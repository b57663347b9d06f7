// The shop, market and lucky-box windows' installs.
#include <memory>

#include "flow/wiring/qm_client_wiring.h"
#include "requests/qm_display_result_info.h"
#include "ui/windows/luckybox/qm_lucky_box_answers.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box.h"
#include "ui/windows/shop/qm_result_display_player.h"
#include "ui/windows/shop/qm_shop_answers.h"

void QmWireWindowsShop() {
  ResultDisplayPlayerSeam().Install(std::make_shared<QmResultDisplayPlayer>());
  QmInstallLuckyBoxAnswers();
  QmInstallLuckyBoxWindows();
  QmInstallShopWindows();
}
