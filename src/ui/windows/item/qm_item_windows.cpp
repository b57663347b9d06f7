/*
 * Gives the item windows free functions for opening, refreshing and hiding one another. Nothing is
 * stored here: each call finds its window through the global manager, the UI mode getters or the
 * popup's own opener. The functions that act on a window already in use first ask the manager
 * about it and quietly do nothing when it is absent.
 */
#include "ui/windows/item/qm_item_windows.h"

#include "foundation/ui_services/qm_ui_enums.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "gamedata/items/item_data.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/item/qm_ui_window_inventory.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "ui/windows/item/qm_ui_window_popup_item_sell.h"

namespace QmItemWindows {

namespace {
bool Shown(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsShowWindow(type);
}
// Sends the hide only to a window that shows, so repeated calls have no further effect.
void Hide(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  if (mgr && mgr->IsShowWindow(type)) mgr->ShowWindow(type, false);
}
}  // namespace

void ShowItemSellWindow(int32_t itemId, int32_t count) {
  QmUIWindowPopupItemSell::Open(itemId, count);
}

// Both amounts are needed for the fly-out; with either one null the popup just closes. The fly-out
// is started before the close, while the popup is still up.
void FinishSellPopup(const UserMoney* adjust, const UserMoney* current) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  if (!mgr || !mgr->IsHaveWindow(eQmWindowType::invenroty_popup_sell)) return;
  QmUIWindowPopupItemSell* popup = QmUIMode::WindowItemSell();
  if (!popup) return;
  if (adjust && current) popup->DisplayResultObj(*adjust, *current);
  if (popup->IsShowWindow()) QmUIWindow::CloseWindow(popup);
}
bool IsInventoryShown() { return Shown(eQmWindowType::Inventory_main); }
// Refreshes a bag that exists even if it is hidden; one not yet made is left alone.
void RebuildInventory(bool keepScroll) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  if (!mgr || !mgr->IsHaveWindow(eQmWindowType::Inventory_main)) return;
  if (QmUIWindowInventory* bag = QmUIMode::WindowInventory()) bag->UpdateSlotInfo(keepScroll);
}

void ShowInventoryExtendWindow() {
  QmUIWindowPopupExtend::OpenForInventory();
}

void HideItemWindows() {
  Hide(eQmWindowType::invenroty_popup_info);
  Hide(eQmWindowType::invenroty_popup_recipe);
  Hide(eQmWindowType::Treasurebox);
}

// Passing a table row instead of an id list picks the overload that takes a single source.
void QuickMove(int32_t itemId, int32_t quickMove) {
  QmGetItemMgr::OnClickQuickMove(quickMove, Quenmar::GameData::DBC_ItemData::GetData(itemId, false));
}

}  // namespace QmItemWindows
