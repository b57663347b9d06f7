#pragma once
// How the item windows reach each other: the sell popup, the bag and the where-to-get moves,
// one function each, so a window's code does not depend on how another is opened.

#include <cstdint>

struct UserMoney;

namespace QmItemWindows {

// eQuickMove bits of the where-to-get sources used from here.
constexpr int32_t kQuickMoveFarmAmpoule = 16384;

void ShowItemSellWindow(int32_t itemId, int32_t count);
// After a sale: the popup's money fly-out of the change (when known), then the popup closes.
void FinishSellPopup(const UserMoney* adjust, const UserMoney* current);
bool IsInventoryShown();
void RebuildInventory(bool keepScroll);
// Hides the item info, recipe and treasure-box windows where shown.
void HideItemWindows();
// The extension popup for the bag with its default notice.
void ShowInventoryExtendWindow();
void QuickMove(int32_t itemId, int32_t quickMove);

}  // namespace QmItemWindows
