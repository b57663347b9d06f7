#pragma once
// What the steps ask of windows of other families (the crafting make and detail windows, the
// shop, the market), answered by the wiring; the fallback gives the least: no crafting slider,
// nothing to focus, no market to move.

#include <cstdint>
#include <string>

#include "runtime/ui/widgets/ui_widget.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/base/seam.h"

class IQmTutorialWindows {
 public:
  virtual ~IQmTutorialWindows() = default;
  // The crafting make window exists and its count slider stands exactly at its end.
  virtual bool CraftSliderAtEnd() = 0;
  // The shop focuses the goods row that sells the item and rebuilds its list with the
  // tutorial's indicator, keeping its scroll position.
  virtual void FocusShopItem(int32_t itemId, eQmIndicatorOption despawnOption, const TIndicatorOption& option) = 0;
  // The crafting detail window focuses the row of the crafting id and places the indicator.
  virtual void FocusCraftRow(int32_t craftId, eQmIndicatorOption despawnOption, const TIndicatorOption& option) = 0;
  // The market switches to its product-sell tab and shows itself.
  virtual void MarketShowSellTab() = 0;
  // The market's search input takes the keyword and the product search runs.
  virtual void MarketSearch(const std::string& keyword) = 0;
};

class QmTutorialNoWindows : public IQmTutorialWindows {
 public:
  bool CraftSliderAtEnd() override { return false; }
  void FocusShopItem(int32_t, eQmIndicatorOption, const TIndicatorOption&) override {}
  void FocusCraftRow(int32_t, eQmIndicatorOption, const TIndicatorOption&) override {}
  void MarketShowSellTab() override {}
  void MarketSearch(const std::string&) override {}
};

rt::Seam<IQmTutorialWindows>& TutorialWindowsSeam();
