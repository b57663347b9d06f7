#include "ui/windows/farming_pets_expeditions/qm_farming_bottom_list_window.h"

#include <optional>
#include <utility>

#include "runtime/engine/time.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

void QmFarmingBottomListWindow::OnAwakeUI() {
  if (QmUILayoutScrollView* list = LayoutScroll.Get()) {
    rt::Ref<QmFarmingBottomListWindow> self(this);
    list->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) {
      if (QmFarmingBottomListWindow* w = self.Get()) w->OnLayoutEvent(e, item, drawItem);
    });
  }
}

void QmFarmingBottomListWindow::UseServerDragDelay() {
  if (QmNetwork::Kind == eQmNetworkKind::Orvik)
    PacketSendWaitSeconds = static_cast<float>(QmServerConstants::Get()->FARMING_DRAG_DELAY()) / 1000.0f;
}

void QmFarmingBottomListWindow::TakeTarget(int32_t itemId) {
  mPrevTargetItemID = mCurrentTargetItemID;
  mCurrentTargetItemID = itemId;
}

void QmFarmingBottomListWindow::LayOutRows(const std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>& records) {
  QmUILayoutScrollView* list = LayoutScroll.Get();
  if (!list) return;
  std::optional<QmUILayoutScrollView::Items> items =
      list->AutoSettingLayout(mPrevTargetItemID == mCurrentTargetItemID, static_cast<int>(records.size()), &records);
  LayoutItemList = items ? std::move(*items) : QmUILayoutScrollView::Items{};
}

void QmFarmingBottomListWindow::StopCurrentDrag() {
  if (QmUIDragDropItem* drag = CurrentDragDropItem.Get()) drag->StopDragging();
}

void QmFarmingBottomListWindow::EndDrag() {
  SelectElapsedSeconds = 0;
  StopCurrentDrag();
  CurrentDragDropItem = nullptr;
}

void QmFarmingBottomListWindow::OnUpdateUI() {
  if (!IsShowWindow() || !IsPickSent()) return;
  SelectElapsedSeconds += rt::Time::UnscaledDeltaTime();
  if (SelectElapsedSeconds > PacketSendWaitSeconds && CurrentDragDropItem) StopCurrentDrag();
}
