/*
 * Builds two small callables over the item info window: one shows an item's sources, the other
 * reports whether the window shows. Neither captures anything; each looks the window up again when
 * it runs, so it can be stored for longer than a window lives.
 */
#include "ui/windows/item/qm_item_info_window_answers.h"

#include "context/inventory/cd_inventory_item.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/item/qm_ui_window_item_info.h"

namespace {

QmUIWindowItemInfo* ItemInfo() { return QmUIMode::WindowItemInfo(); }
// The getter is reached only once the manager already has the window, so a mere question about its
// visibility does not go through the getter first.
QmUIWindowItemInfo* MadeItemInfo() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::invenroty_popup_info) ? ItemInfo() : nullptr;
}

}  // namespace

std::function<void(int32_t itemId)> MakeQmShowWhereToGetItem() {
  return [](int32_t itemId) {
    if (QmUIWindowItemInfo* w = ItemInfo())
      w->SetShowItemInfo(itemId, eItemState_IsGetItem, false, true, 0, 0, 0, 0, false, false, false, false);
  };
}

QmItemInfoShown MakeQmItemInfoShown() {
  return [] {
    QmUIWindowItemInfo* w = MadeItemInfo();
    return w && w->IsShowWindow();
  };
}
