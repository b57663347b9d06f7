/*
 * Passes the list's layout events to the derived window's OnLayoutEvent and runs a clock that
 * stops a drag whose pick stays unanswered. TakeTarget has to come before LayOutRows, which
 * compares the last two targets. The clock runs while the window shows and IsPickSent holds, and
 * EndDrag sets it back to zero.
 */
#include "ui/windows/farming_pets_expeditions/qm_farming_bottom_list_window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "gamedata/items/item_data.h"
#include "runtime/base/collation.h"
#include "runtime/engine/time.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

void QmFarmingBottomListWindow::OnAwakeUI() {
  if (QmUILayoutScrollView* list = LayoutScroll.Get()) {
    // The handler keeps a Ref and not `this`, so an event that comes after the window is gone is
    // dropped.
    rt::Ref<QmFarmingBottomListWindow> self(this);
    list->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) {
      if (QmFarmingBottomListWindow* w = self.Get()) w->OnLayoutEvent(e, item, drawItem);
    });
  }
}

void QmFarmingBottomListWindow::UseServerDragDelay() {
  // The server gives milliseconds: 1500 becomes 1.5 seconds. Other network kinds keep the value
  // already set.
  if (QmNetwork::Kind == eQmNetworkKind::Orvik)
    PacketSendWaitSeconds = static_cast<float>(QmServerConstants::Get()->FARMING_DRAG_DELAY()) / 1000.0f;
}

void QmFarmingBottomListWindow::TakeTarget(int32_t itemId) {
  // Target 7 after 3 leaves 3 and 7, so the rows start afresh; taking 7 again leaves 7 and 7, and
  // the scroll place is kept.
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
  // Unscaled time, so a paused or slowed game does not stretch the wait.
  SelectElapsedSeconds += rt::Time::UnscaledDeltaTime();
  if (SelectElapsedSeconds > PacketSendWaitSeconds && CurrentDragDropItem) StopCurrentDrag();
}

std::vector<const Quenmar::GameData::DBC_ItemData*> QmFarmingBottomListWindow::AmpouleCandidates() {
  using namespace Quenmar::GameData;
  std::vector<const DBC_ItemData*> candidates;
  if (const auto* all = DBC_ItemData::GetAll())
    for (const DBC_ItemData* row : *all)
      if (row->ItemType == Ref_ItemType::USEITEM && static_cast<int32_t>(row->UseType) == 0 &&
          row->UseAloneType == Type_ItemUseAloneType::AMPLEPOTION)
        candidates.push_back(row);
  std::stable_sort(candidates.begin(), candidates.end(), [](const DBC_ItemData* a, const DBC_ItemData* b) {
    const int byName = rt::CompareCulture(a->Name(), b->Name());
    // The id settles names that compare as equal, so their order does not depend on the table's.
    return byName != 0 ? byName < 0 : a->ItemId() < b->ItemId();
  });
  return candidates;
}
