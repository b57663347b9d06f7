/*
 * Carries out single tutorial actions on the crafting, shop and market windows, so that the steps
 * need not include those windows' headers. Each function fetches its window afresh through a
 * QmUIMode getter, tests it for null and then calls it, keeping nothing between calls. A missing
 * window therefore ends the action silently, and a step that depends on the effect gets no sign of
 * it from the void functions.
 */
#include "tutorial/steps/qm_tutorial_windows.h"

#include "runtime/ui/controls/ui_slider.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/crafting/qm_ui_window_crafting_detail.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/market/qm_ui_window_market.h"
#include "ui/windows/shop/qm_ui_window_shop.h"

namespace QmTutorialWindows {

// Meant to be asked repeatedly while a step waits, so it tests that the manager exists and already
// has Craft_Ready before it calls the getter for that same window type. Without those two tests
// the question itself could bring the manager or the window into being.
bool CraftSliderAtEnd() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  if (!mgr || !mgr->IsHaveWindow(eQmWindowType::Craft_Ready)) return false;
  QmUIWindowCraftingMake* make = QmUIMode::WindowCraftingMake();
  rt::ui::UISlider* slider = make ? make->m_CountSlider.Get() : nullptr;
  // The comparison is exact: a slider at 0.99 still answers false, and so does a window without a
  // slider.
  return slider && slider->value() == 1.0f;
}

void FocusShopItem(int32_t itemId, eQmIndicatorOption despawnOption) {
  QmUIWindowShop* shop = QmUIMode::WindowShop();
  if (!shop) return;
  // Shop rows are found by goods id, not item id, so the item id is translated first. The focus is
  // set before UpdateLayout so that the rebuilt list already takes it into account.
  shop->FocusSlotByShopGoodsId(QmUIWindowShop::GetShopIdByItemId(itemId), despawnOption);
  shop->UpdateLayout(nullptr, true);
}

void FocusCraftRow(int32_t craftId, eQmIndicatorOption despawnOption, const TIndicatorOption& option) {
  QmUIWindowCraftingDetail* detail = QmUIMode::WindowCraftingDetail();
  if (!detail) return;
  // The row is chosen before CheckFocusIndicator runs, since the indicator is placed for the
  // focused row. The option goes on by address, so it must stay valid for the length of the call.
  detail->FocusIndicatorSlotByCraftId(craftId, despawnOption);
  detail->CheckFocusIndicator(&option);
}

void MarketShowSellTab() {
  QmUIWindowMarket* market = QmUIMode::WindowMarketMain();
  if (!market) return;
  // The tab is switched before the window is shown, so the window comes up on the sell tab and not
  // on the one used last.
  market->SetMarketToggleButton(eMarketTabType::ProductSell, true);
  market->ShowMarketWindow();
}

void MarketSearch(const std::string& keyword) {
  if (QmUIWindowMarket* market = QmUIMode::WindowMarketMain()) market->SearchMarketItemByKeyword(keyword);
}

}  // namespace QmTutorialWindows
