#pragma once
// The steps' moves on windows of other families (the crafting make and detail windows, the
// shop, the market). A window not made yet does nothing and answers no.

#include <cstdint>
#include <string>

#include "field_overlay/qm_ui_panel_indicator_mgr.h"

namespace QmTutorialWindows {
// The crafting make window was made and its count slider stands exactly at its end (asking
// makes no window).
bool CraftSliderAtEnd();
// The shop focuses the goods row that sells the item and rebuilds its list with the tutorial's
// indicator, keeping its scroll position.
void FocusShopItem(int32_t itemId, eQmIndicatorOption despawnOption);
// The crafting detail window focuses the row of the crafting id and places the indicator.
void FocusCraftRow(int32_t craftId, eQmIndicatorOption despawnOption, const TIndicatorOption& option);
// The market switches to its product-sell tab and shows itself.
void MarketShowSellTab();
// The market's search input takes the keyword and the product search runs.
void MarketSearch(const std::string& keyword);
}  // namespace QmTutorialWindows
