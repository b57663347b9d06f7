/*
 * Shows a farm's consumed item with the player's stock of it, and lets the row be dragged while
 * the farm is open and stock remains. The list supplies a SlotData holding the farm, the item, the
 * lock and the handlers; the row keeps no copy and fetches the record again in each method.
 * Spawning fills the item slot first, then the count, the lock and the icon colour. During a drag,
 * moves go to the record's callback, leaving the clip rectangle opens the farming info, and the
 * release closes it.
 */
#include "ui/slots/activity/qm_ui_layout_item_farming_slot.h"

#include <string>

#include "context/client_data.h"
#include "context/condition/context_utills.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/common/qm_slot_drag_copy.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutItemFarmingSlot, QmUILayoutDrawItem, RT_FIELD(m_ItemSlotInfo), RT_FIELD(DragDropInvisibleList),
          RT_FIELD(m_ImageLock), RT_FIELD(IconColor_LockOn), RT_FIELD(IconColor_LockOff))
RT_COMPONENT(QmUILayoutItemFarmingSlot)

namespace {
constexpr int32_t kFollowTooltip = QmSlotTooltipOption::Follow | QmSlotTooltipOption::Pivot |
                                   QmSlotTooltipOption::RestrictInCamera;
}  // namespace

QmUILayoutItemFarmingSlot::SlotData::SlotData(int32_t farmId, int32_t useItemId,
                                              _OnFarmingSelectSlotDragging onDragging, eQmIndicatorOption option)
    : OnFarmingSelectSlotDragging(std::move(onDragging)),
      FarmData(DBC_FarmData::GetData(farmId, false)),
      UseItemData(DBC_ItemData::GetData(useItemId, false)),
      IndicatorOption(option) {
  // The lock is worked out once, when the record is built, and the row only reads it afterwards.
  // Without farm data it stays false, so such a row counts as unlocked.
  if (FarmData)
    IsLock = !ContextUtills::IsCheckOpenCondition(FarmData->OpenDataIdArray, FarmData->OpenValueArray, nullptr, false);
}

std::shared_ptr<QmUILayoutItemFarmingSlot::SlotData> QmUILayoutItemFarmingSlot::MySlotData() const {
  // Callers must expect null here and treat it as a row without a record.
  return QmSlotRecord::Exact<SlotData>(*this);
}

eQmLayoutSpawnResult QmUILayoutItemFarmingSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const std::shared_ptr<SlotData> data = MySlotData();
  if (!data) return eQmLayoutSpawnResult::None;
  UpdateIndicator();
  if (m_ItemSlotInfo && data->UseItemData) {
    // The 1 is not the player's stock: UpdateCount runs after this call, so that the real count is
    // the last text written to the label.
    m_ItemSlotInfo->SetItemSlot(data->UseItemData, 1, 0, 0, false, nullptr, false, false, nullptr,
                                data->UseItemData->ItemId());
    // No model view here: any item, furniture too, shows its icon.
    m_ItemSlotInfo->ShowModelOrIcon(nullptr, data->UseItemData, nullptr);
    // Switched on whatever the stock is, so that a count of 0 or 1 can be read as well.
    if (m_ItemSlotInfo->m_ItemCountLabel) m_ItemSlotInfo->m_ItemCountLabel->GetGameObject()->SetActive(true);
  }
  UpdateCount();
  if (m_ImageLock) m_ImageLock->SetActive(data->IsLock);
  // With the default colours a locked row's icon is drawn at alpha 0.5 and an open one at 1. Both
  // cases set the colour, because a pooled row may still carry the other one.
  if (m_ItemSlotInfo && m_ItemSlotInfo->m_ItemIconSprite)
    m_ItemSlotInfo->m_ItemIconSprite->SetColor(data->IsLock ? IconColor_LockOn : IconColor_LockOff);
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutItemFarmingSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // Undoes UpdateIndicator, so that the indicator does not stay on a row that has left the list.
  if (m_ItemSlotInfo && m_ItemSlotInfo->m_ItemBGSprite) QmSlotIndicator::Clear(m_ItemSlotInfo->m_ItemBGSprite.Get());
}

bool QmUILayoutItemFarmingSlot::IsCanDragDrop() {
  const std::shared_ptr<SlotData> data = MySlotData();
  // Uses the count stored by the last SetCount, not a fresh look at the stock. An open farm with a
  // count of 1 can be dragged, with 0 it cannot.
  return data && !data->IsLock && data->ItemCount >= 1;
}

void QmUILayoutItemFarmingSlot::OnDragDropClone(rt::GameObject* original) {
  QmUILayoutDrawItem::OnDragDropClone(original);
  QmSlotDragCopy::HideParts(DragDropInvisibleList);
}

void QmUILayoutItemFarmingSlot::OnDragDropMove(rt::Vector2 delta) {
  QmUILayoutDrawItem::OnDragDropMove(delta);
  const std::shared_ptr<SlotData> data = MySlotData();
  // The handler gets a bare pointer to the record; the local shared_ptr keeps the record alive
  // until the call returns, even if the row is given another one meanwhile.
  if (data && data->OnFarmingSelectSlotDragging) data->OnFarmingSelectSlotDragging(this, data.get());
}

void QmUILayoutItemFarmingSlot::OnDragDropEvent(eDragDropEvent evt) {
  // The one event acted on: the parts hidden by OnDragDropClone come back and the info opens
  // beside the row.
  if (evt != eDragDropEvent::ClipRectOut) return;
  QmSlotDragCopy::ShowAllParts(*GetTransform());
  ShowUseItemInfo();
}

void QmUILayoutItemFarmingSlot::OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) {
  QmUILayoutDrawItem::OnDragDropRelease(surface, cloneOnDrag);
  const std::shared_ptr<SlotData> data = MySlotData();
  // Closes what ShowUseItemInfo opened during the drag. A missing record is passed on as null
  // tips.
  QmFarmingRowTips::Do(QmFarmingRowTips::Of(data ? data->Tips : nullptr).closeFarmingInfo);
}

void QmUILayoutItemFarmingSlot::UpdateIndicator() {
  const std::shared_ptr<SlotData> data = MySlotData();
  // Follow receives a pointer to the option inside the record, so what it points to lives only as
  // long as the record does.
  QmSlotIndicator::Follow(m_ItemSlotInfo ? m_ItemSlotInfo->m_ItemBGSprite.Get() : nullptr,
                          data ? &data->IndicatorOption : nullptr);
}

void QmUILayoutItemFarmingSlot::SetCount(int32_t count) {
  const std::shared_ptr<SlotData> data = MySlotData();
  if (!data) return;
  // Stored even when the row has no count label, because IsCanDragDrop decides by this value.
  data->ItemCount = count;
  if (m_ItemSlotInfo && m_ItemSlotInfo->m_ItemCountLabel) m_ItemSlotInfo->m_ItemCountLabel->SetText(std::to_string(count));
}

int32_t QmUILayoutItemFarmingSlot::ItemId() const {
  const std::shared_ptr<SlotData> data = MySlotData();
  return data && data->UseItemData ? data->UseItemData->ItemId() : 0;
}

void QmUILayoutItemFarmingSlot::UpdateCount() {
  const CDUser* user = ClientData::MyUser();
  const int32_t id = ItemId();
  // Without a user or an item the count becomes 0, which also bars the drag.
  SetCount(user && id ? user->GetItemCurrentCount(id, true, true, false) : 0);
}

void QmUILayoutItemFarmingSlot::ShowUseItemInfo() {
  const std::shared_ptr<SlotData> data = MySlotData();
  if (data)
    QmFarmingRowTips::Do(QmFarmingRowTips::Of(data->Tips).showFarmingInfo, data->FarmData, GetTransform(), kFollowTooltip);
}
