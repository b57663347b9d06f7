/*
 * Shows one food from its bound record and turns taps and drags on the row into tooltip calls and
 * calls to the record's handler. OnSpawnedDrawItem copies the food id and the drag permission into
 * the row, while the other handlers look the record up again each time they run. A tap and a drag
 * that leaves the clip rect both end in ShowInfo, and the release asks for the info to be closed
 * again.
 */
#include "ui/slots/activity/qm_ui_layout_pet_food_list_slot.h"

#include <string>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/item_data.h"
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

RT_RECORD(QmUILayoutPetFoodListSlot, QmUILayoutDrawItem, RT_FIELD(m_foodSprite), RT_FIELD(m_countLabel),
          RT_FIELD(m_ItemSlotInfo), RT_FIELD(DragDropInvisibleList))
RT_COMPONENT(QmUILayoutPetFoodListSlot)

namespace {
// ShowInfo adds these bits to whatever option its caller passes, so the tap and the drag differ
// only in their own flag.
constexpr int32_t kPlaced = QmSlotTooltipOption::Pivot | QmSlotTooltipOption::RestrictInCamera;
}  // namespace

eQmLayoutSpawnResult QmUILayoutPetFoodListSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  // Cleared before the record is read, so a reused row without a record or a food does not report
  // the previous food's id.
  m_foodItemId = 0;
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data) return eQmLayoutSpawnResult::None;
  if (const DBC_ItemData* food = data->m_dbcItemData) {
    UpdateIndicator();
    m_foodItemId = food->ItemId();
    if (m_foodSprite) QmUtil::SetSpriteInfo(m_foodSprite.Get(), food->AtlasType, food->IconId());
    const CDUser* user = ClientData::MyUser();
    // With no user or no inventory the stock reads 0. It is read once per spawn; a later change
    // needs another SetItemCount call.
    SetItemCount(user && user->Inventory ? user->Inventory->GetItemCount(food->ItemId()) : 0);
  }
  isAbleDragSlot = data->m_isCanDragDrop;
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutPetFoodListSlot::SetItemCount(int32_t count) {
  if (!m_countLabel) return;
  m_countLabel->SetText(std::to_string(count));
  // Only a stack shows its number: 2 reads "2", while 1 and 0 hide the label.
  m_countLabel->GetGameObject()->SetActive(count > 1);
}

void QmUILayoutPetFoodListSlot::OnClick() {
  QmUILayoutDrawItem::OnClick();
  ShowInfo(QmSlotTooltipOption::TouchHider);
}

void QmUILayoutPetFoodListSlot::ShowInfo(int32_t tooltipOption) {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || !data->m_dbcItemData) return;
  QmFarmingRowTips::Do(QmFarmingRowTips::Of(data->Tips).showPetFoodInfo, data->m_dbcItemData, GetTransform(),
                       tooltipOption | kPlaced);
}

void QmUILayoutPetFoodListSlot::UpdateIndicator() {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  // A missing slot view or record goes on as null, so Follow is called in each case.
  QmSlotIndicator::Follow(m_ItemSlotInfo ? m_ItemSlotInfo->m_ItemBGSprite.Get() : nullptr,
                          data ? &data->IndicatorOption : nullptr);
}

void QmUILayoutPetFoodListSlot::OnDragDropClone(rt::GameObject* original) {
  QmUILayoutDrawItem::OnDragDropClone(original);
  QmSlotDragCopy::HideParts(DragDropInvisibleList);
}

void QmUILayoutPetFoodListSlot::OnDragDropMove(rt::Vector2 delta) {
  QmUILayoutDrawItem::OnDragDropMove(delta);
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (data && data->OnSlotDragging) data->OnSlotDragging(this, data.get());
}

void QmUILayoutPetFoodListSlot::OnDragDropEvent(eDragDropEvent evt) {
  // Other drag events change nothing here. On this one the parts that OnDragDropClone hid are
  // shown again before the info opens.
  if (evt != eDragDropEvent::ClipRectOut) return;
  QmSlotDragCopy::ShowAllParts(*GetTransform());
  ShowInfo(QmSlotTooltipOption::Follow);
}

void QmUILayoutPetFoodListSlot::OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) {
  QmUILayoutDrawItem::OnDragDropRelease(surface, cloneOnDrag);
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  // The close request goes out even when the record is gone; null then stands in for its tips.
  QmFarmingRowTips::Do(QmFarmingRowTips::Of(data ? data->Tips : nullptr).closeFarmingInfo);
}
