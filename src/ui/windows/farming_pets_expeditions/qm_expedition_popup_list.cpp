/*
 * Fills the popup's scroll view from its records and hands the made rows back through `items`,
 * which thus matches the last layout.
 */
#include "ui/windows/farming_pets_expeditions/qm_expedition_popup_list.h"

#include <optional>
#include <utility>

#include "ui_base/kit/qm_ui_layout_scroll_view.h"

void QmLayOutExpeditionPopupList(QmUILayoutScrollView* list,
                                 const std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>& records,
                                 std::vector<std::shared_ptr<QmUILayoutItem>>& items) {
  if (!list) return;
  if (records.empty()) {
    list->ClearLayout(true);
    items.clear();
    return;
  }
  std::optional<QmUILayoutScrollView::Items> laid =
      list->AutoSettingLayout(true, static_cast<int>(records.size()), &records);
  // A layout that gives no value empties `items`, so rows of an earlier call are not kept.
  items = laid ? std::move(*laid) : QmUILayoutScrollView::Items{};
  list->RefreshScrollView(false, true);
}
