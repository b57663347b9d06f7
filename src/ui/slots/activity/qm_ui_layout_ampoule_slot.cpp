/*
 * Fills a row with an ampoule's icon, stock and buff line, and follows the drag that applies it.
 * The record attached to the row supplies the item, the drag handler and the tooltip callbacks,
 * and each step looks it up afresh and copes with its absence. During a drag the copy hides its
 * listed parts, each move is passed to the handler, leaving the clip area opens the tooltip, and
 * release closes it.
 */
#include "ui/slots/activity/qm_ui_layout_ampoule_slot.h"

#include <string>

#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/activity/qm_slot_ampoule_buff.h"
#include "ui/slots/common/qm_slot_drag_copy.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutAmpouleSlot, QmUILayoutDrawItem, RT_FIELD(m_ItemSlotInfo), RT_FIELD(DragDropInvisibleList),
          RT_FIELD(m_ImageBuff), RT_FIELD(m_TextBuffValue), RT_FIELD(m_Tooltip))
RT_COMPONENT(QmUILayoutAmpouleSlot)

namespace {
// Adds up to 1 + 4 + 8 = 13. The touch-hider bit is left out, since this tooltip accompanies a
// drag and is closed on release.
constexpr int32_t kFollowTooltip = QmSlotTooltipOption::Follow | QmSlotTooltipOption::Pivot |
                                   QmSlotTooltipOption::RestrictInCamera;

// No user or an id of 0 counts as no stock.
int32_t Stock(int32_t itemId) {
  const CDUser* user = ClientData::MyUser();
  return user && itemId ? user->GetItemCurrentCount(itemId, true, true, false) : 0;
}
}  // namespace

std::shared_ptr<QmUILayoutAmpouleSlot::SlotData> QmUILayoutAmpouleSlot::MySlotData() const {
  return QmSlotRecord::Exact<SlotData>(*this);
}

eQmLayoutSpawnResult QmUILayoutAmpouleSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const std::shared_ptr<SlotData> data = MySlotData();
  // Without a record the widgets keep what they had.
  if (!data) return eQmLayoutSpawnResult::None;
  UpdateIndicator();
  const DBC_ItemData* item = data->AmpouleData;
  if (m_ItemSlotInfo && item) {
    m_ItemSlotInfo->SetItemSlot(item, Stock(item->ItemId()), 0, 0, false, nullptr, false, false, nullptr, item->ItemId());
    // No model view here: any item, furniture too, shows its icon.
    m_ItemSlotInfo->ShowModelOrIcon(nullptr, item, nullptr);
  }
  QmSlotAmpouleBuff::Fill(item, m_ImageBuff.Get(), m_TextBuffValue.Get(), m_Tooltip.Get());
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutAmpouleSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  if (m_ItemSlotInfo && m_ItemSlotInfo->m_ItemBGSprite) QmSlotIndicator::Clear(m_ItemSlotInfo->m_ItemBGSprite.Get());
}

void QmUILayoutAmpouleSlot::OnDragDropClone(rt::GameObject* original) {
  QmUILayoutDrawItem::OnDragDropClone(original);
  QmSlotDragCopy::HideParts(DragDropInvisibleList);
}

void QmUILayoutAmpouleSlot::OnDragDropMove(rt::Vector2 delta) {
  QmUILayoutDrawItem::OnDragDropMove(delta);
  const std::shared_ptr<SlotData> data = MySlotData();
  // The handler gets plain pointers; the local shared pointer keeps the record alive until the
  // call returns.
  if (data && data->OnAmpouleSlotDragging) data->OnAmpouleSlotDragging(this, data.get());
}

void QmUILayoutAmpouleSlot::OnDragDropEvent(eDragDropEvent evt) {
  // Other drag events are ignored. Leaving the clip area brings back the parts hidden when the
  // copy was made and opens the tooltip on it.
  if (evt != eDragDropEvent::ClipRectOut) return;
  QmSlotDragCopy::ShowAllParts(*GetTransform());
  ShowAmpouleInfo();
}

void QmUILayoutAmpouleSlot::OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) {
  QmUILayoutDrawItem::OnDragDropRelease(surface, cloneOnDrag);
  const std::shared_ptr<SlotData> data = MySlotData();
  // Runs on every release, even if the drag never left the list; without a record or tips it does
  // nothing.
  QmFarmingRowTips::Do(QmFarmingRowTips::Of(data ? data->Tips : nullptr).closeAmpouleInfo);
}

void QmUILayoutAmpouleSlot::UpdateIndicator() {
  const std::shared_ptr<SlotData> data = MySlotData();
  // Passes the address of the record's own option rather than a copy, so a change made through it
  // lasts beyond this row's fill.
  QmSlotIndicator::Follow(m_ItemSlotInfo ? m_ItemSlotInfo->m_ItemBGSprite.Get() : nullptr,
                          data ? &data->IndicatorOption : nullptr);
}

void QmUILayoutAmpouleSlot::SetCount(int32_t count) {
  if (!MySlotData() || !m_ItemSlotInfo || !m_ItemSlotInfo->m_ItemCountLabel) return;
  m_ItemSlotInfo->m_ItemCountLabel->SetText(std::to_string(count));
  // The number appears from 2 upward; at 1 or 0 the label is written but hidden.
  m_ItemSlotInfo->m_ItemCountLabel->GetGameObject()->SetActive(count > 1);
}

int32_t QmUILayoutAmpouleSlot::GetAmpouleId() const {
  const std::shared_ptr<SlotData> data = MySlotData();
  return data && data->AmpouleData ? data->AmpouleData->ItemId() : 0;
}

// A row without an ampoule has id 0, which gives a stock of 0 and so also answers false.
bool QmUILayoutAmpouleSlot::UpdateSlot() {
  const int32_t count = Stock(GetAmpouleId());
  if (count <= 0) return false;
  SetCount(count);
  return true;
}

void QmUILayoutAmpouleSlot::ShowAmpouleInfo() {
  const std::shared_ptr<SlotData> data = MySlotData();
  if (!data) return;
  const QmFarmingRowTips& tips = QmFarmingRowTips::Of(data->Tips);
  // Tooltip first, then the crop progress closes; either callback may be unset and is then
  // skipped.
  QmFarmingRowTips::Do(tips.showAmpouleInfo, data->AmpouleData, GetTransform(), kFollowTooltip);
  QmFarmingRowTips::Do(tips.closeFarmingProgress);
}
