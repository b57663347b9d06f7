/*
 * Answers the tutorial's window questions for the shop and crafting windows and hands the market
 * moves to the answers that were installed before. The wiring call reads the current install from
 * the seam, wraps it in a new object and installs that object in its place. The slider check looks
 * only at a window that already exists, while the focus calls take their window straight from
 * QmUIMode and do nothing when they get null.
 */
#include "flow/wiring/qm_client_wiring.h"

#include <memory>
#include <string>
#include <utility>

#include "runtime/ui/controls/ui_slider.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/crafting/qm_ui_window_crafting_detail.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/shop/qm_ui_window_shop.h"
#include "tutorial/steps/qm_tutorial_windows.h"

namespace {

// A window the question is about only when it was made: asking must not make it.
template <class T>
T* Made(eQmWindowType type, T* (*getter)()) {
  // IsInstancing is asked before Get, and the getter runs only once the manager reports the
  // window, so a mere question ends in null.
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(type) ? getter() : nullptr;
}

// The tutorial's arrows on the shop's goods and the crafting list's rows, and its check of the
// crafting count slider; the market's moves go on below.
class CraftShopTutorialWindows final : public IQmTutorialWindows {
 public:
  // A null install below becomes QmTutorialNoWindows, so below_ is never null and the forwards
  // need no test.
  explicit CraftShopTutorialWindows(std::shared_ptr<IQmTutorialWindows> below)
      : below_(below ? std::move(below) : std::make_shared<QmTutorialNoWindows>()) {}
  bool CraftSliderAtEnd() override {
    QmUIWindowCraftingMake* make = Made(eQmWindowType::Craft_Ready, &QmUIMode::WindowCraftingMake);
    rt::ui::UISlider* slider = make ? make->m_CountSlider.Get() : nullptr;
    // An exact compare: 0.99 is not yet the end, and a missing window or slider counts as not
    // there.
    return slider && slider->value() == 1.0f;
  }
  void FocusShopItem(int32_t itemId, eQmIndicatorOption despawnOption, const TIndicatorOption&) override {
    QmUIWindowShop* shop = QmUIMode::WindowShop();
    if (!shop) return;
    // The item id is first turned into a shop goods id, since the slots are looked up by goods.
    shop->FocusSlotByShopGoodsId(QmUIWindowShop::GetShopIdByItemId(itemId), despawnOption);
    shop->UpdateLayout(nullptr, true);
  }
  void FocusCraftRow(int32_t craftId, eQmIndicatorOption despawnOption, const TIndicatorOption& option) override {
    QmUIWindowCraftingDetail* detail = QmUIMode::WindowCraftingDetail();
    if (!detail) return;
    detail->FocusIndicatorSlotByCraftId(craftId, despawnOption);
    // Passes the address of the caller's option, which is sure to live only as long as this call.
    detail->CheckFocusIndicator(&option);
  }
  void MarketShowSellTab() override { below_->MarketShowSellTab(); }
  void MarketSearch(const std::string& keyword) override { below_->MarketSearch(keyword); }

 private:
  std::shared_ptr<IQmTutorialWindows> below_;
};

}  // namespace

// Installed() is evaluated before Install runs, so the new object wraps the old answers and not
// itself. Each further call adds one more layer.
void QmWireTutorialWindows() {
  TutorialWindowsSeam().Install(std::make_shared<CraftShopTutorialWindows>(TutorialWindowsSeam().Installed()));
}
