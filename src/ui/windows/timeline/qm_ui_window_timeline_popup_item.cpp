/*
 * Turns one of three kinds of item list into row data and hands it to a scroll view. The
 * SetItemList overloads share one path: they empty rows_, add a row per usable entry and call
 * Layout, which clears the view and fills it again from rows_. OnAwakeUI prepares the row template
 * the scroll view draws those rows with.
 */
#include "ui/windows/timeline/qm_ui_window_timeline_popup_item.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "network/messages/shared_records.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_timeline_popup_item_slot.h"

RT_RECORD(QmUIWindowTimelinePopupItem, QmUIWindow, RT_FIELD(ItemScrollView), RT_FIELD(ClippingRect))
QM_UI_WINDOW_REGISTER(WindowTimelinePopupItem, Timeline_Popup_Item, QmUIWindowTimelinePopupItem)

using Row = QmUILayoutTimelinePopupItemSlot::ItemSlotData;

#define QM_UI_TIMELINE_POPUP_ITEM_METHODS(X) X(OnClickClose)
RT_MESSAGE_NAMES(QmUITimelinePopupItemMessages, QM_UI_TIMELINE_POPUP_ITEM_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TIMELINE_POPUP_ITEM_METHODS)

QmUIWindowTimelinePopupItem::QmUIWindowTimelinePopupItem() {
  RT_MESSAGE_METHODS(QmUITimelinePopupItemMessages, QM_UI_TIMELINE_POPUP_ITEM_METHODS);
}

void QmUIWindowTimelinePopupItem::OnClickClose() { CloseWindow(); }

void QmUIWindowTimelinePopupItem::OnAwakeUI() {
  if (!ItemScrollView) return;
  // The row template sits inactive under the list.
  rt::GameObject* row = ItemScrollView->GetGameObject()->FindChild("Row");
  auto* slot = row ? row->GetComponent<QmUILayoutTimelinePopupItemSlot>() : nullptr;
  // A template already set on the scroll view is kept, so a second awake does not add the row
  // twice.
  if (slot && ItemScrollView->m_LayoutBasePrefab.empty())
    ItemScrollView->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
  ItemScrollView->InitBasePrefab(true);
}

void QmUIWindowTimelinePopupItem::SetItemList(const std::vector<ContentInfo>& contents) {
  rows_.clear();
  for (const ContentInfo& c : contents) {
    // Two content types have an icon kind of their own; any other type is drawn as an ITEM.
    const Ref_IconDataType icon = c.Type == Ref_OpenContentType::ZONEOPEN ? Ref_IconDataType::ZONE
                                  : c.Type == Ref_OpenContentType::FARM   ? Ref_IconDataType::FARM
                                                                          : Ref_IconDataType::ITEM;
    rows_.push_back(std::make_shared<Row>(c.ID, icon, ClippingRect.Get()));
  }
  Layout();
}

void QmUIWindowTimelinePopupItem::SetItemList(const std::vector<int32_t>& goodsIds) {
  rows_.clear();
  for (int32_t id : goodsIds) rows_.push_back(std::make_shared<Row>(id, ClippingRect.Get()));
  Layout();
}

void QmUIWindowTimelinePopupItem::SetItemList(const std::vector<std::shared_ptr<Reward>>& rewards) {
  rows_.clear();
  // Null rewards are skipped, so three rewards with one null among them give two rows and RowCount
  // returns 2.
  for (const auto& r : rewards)
    if (r) rows_.push_back(std::make_shared<Row>(r, ClippingRect.Get()));
  Layout();
}

// The view gets a pointer to rows_, which is a member and so outlives this call. Without a scroll
// view the rows are still stored and counted.
void QmUIWindowTimelinePopupItem::Layout() {
  if (ItemScrollView) {
    ItemScrollView->ClearLayout(false);
    ItemScrollView->AutoSettingLayout(false, static_cast<int>(rows_.size()), &rows_);
  }
  EventExecuteUpdateInfo();
}
