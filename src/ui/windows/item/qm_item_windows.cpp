#include "src/ui/windows/item/qm_item_windows.h"

#include "src/foundation/ui_services/qm_ui_enums.h"
#include "src/ui/framework/window_manager/qm_ui_global_window_mgr.h"

namespace QmItemWindows {

namespace {
bool Shown(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsShowWindow(type);
}
void Hide(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  if (mgr && mgr->IsShowWindow(type)) mgr->ShowWindow(type, false);
}
}  // namespace

void ShowItemSellWindow(int32_t, int32_t) {}
void FinishSellPopup() {}
bool IsInventoryShown() { return Shown(eQmWindowType::Inventory_main); }
void RebuildInventory(bool) {}

void HideItemWindows() {
  Hide(eQmWindowType::invenroty_popup_info);
  Hide(eQmWindowType::invenroty_popup_recipe);
  Hide(eQmWindowType::Treasurebox);
}

void QuickMove(int32_t, int32_t) {}

}  // namespace QmItemWindows
