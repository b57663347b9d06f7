/*
 * Plugs the shop windows into seams that other code asks through: the buy-condition tooltip, the
 * tab a deep link picks and the store price of a real-money item. The window lookups happen when a
 * question comes in, so no window is held here and a missing one simply leaves the question
 * without effect.
 */
#include "ui/windows/shop/qm_shop_answers.h"

#include "foundation/task/qm_task_group.h"
#include "runtime/ui/widgets/ui_widget.h"

#include <memory>
#include <utility>

#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_npc.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "gamedata/tables/open_tables.h"
#include "requests/qm_deep_link_url.h"
#include "requests/qm_request_shop.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/qm_ui_window_open_condition.h"
#include "ui/slots/ports/qm_slot_buy_condition_port.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui/windows/shop/qm_ui_window_shop.h"
#include "ui/windows/shop/qm_ui_window_shop_sets.h"
#include "ui/windows/shop/qm_ui_window_shop_npc.h"
#include "ui/windows/shop/qm_ui_window_gift.h"
#include "ui/windows/shop/qm_ui_window_shop_cash.h"
#include "ui/windows/shop/qm_store_billing.h"
#include "context/util/qm_util_price.h"
#include "requests/qm_request_benefits.h"

using Quenmar::GameData::Type_ShopTapType;

namespace {

// The condition tooltip in its buy-condition kind, its side chosen by itself.
class BuyConditionTooltip final : public IQmSlotBuyConditionTooltip {
 public:
  void ShowBuyCondition(rt::Vector3 uiWorldPos, const std::shared_ptr<CDUIOpenConditionRoot>& conditions) override {
    if (QmUIWindowOpenCondition* w = QmUIMode::WindowOpenCondition())
      w->SetOpenCondition(uiWorldPos, conditions, static_cast<int32_t>(Quenmar::GameData::Ref_OpenTooltipType::BUYCONDITION),
                          QmUIWindowOpenCondition::OpenConditionPosition::None);
  }
};

}  // namespace

// The price answer may be empty, either because the item has no cash goods in this market or
// because the store has not answered yet. The first question for an item with cash goods is what
// starts the store query, so a row drawn early has to ask again later.
void QmInstallShopWindows() {
  SlotBuyConditionTooltipSeam().Install(std::make_shared<BuyConditionTooltip>());
  DeepLinkShopTabSeam().Install(QmDeepLinkShopTab([](int32_t tab) {
    // Only the tab to open is set; the shop is not shown from here. The number is cast as it
    // stands, so callers must pass a Type_ShopTapType value.
    if (QmUIWindowShop* shop = QmUIMode::WindowShop()) shop->OpenTabType = static_cast<Type_ShopTapType>(tab);
  }));
  // The price real-money rows show is the device store's.
  UIBillingPriceSeam().Install(std::make_shared<std::function<std::optional<BillingPriceData>(int32_t)>>(
      [](int32_t itemId) { return QmStoreBilling::PriceOfItem(itemId); }));
}
