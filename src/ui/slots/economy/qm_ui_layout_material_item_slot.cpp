/*
 * Draws one required material in a pooled row and binds the material as the row's context. The
 * spawn sets up clipping first, then draws the picture and slot, and hands over the context last.
 * A tap does not open a window itself but raises a request that describes the item.
 */
#include "ui/slots/economy/qm_ui_layout_material_item_slot.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/crafting/cd_item_material_slot.h"
#include "context/inventory/cd_inventory_item.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "context/itemslot/cd_item_info.h"

RT_RECORD(QmUILayoutMaterialItemSlot, QmUILayoutDrawItem, RT_FIELD(m_ObjectHandler), RT_FIELD(m_ItemIconSprite),
          RT_FIELD(m_BaseItemInfo))
RT_COMPONENT(QmUILayoutMaterialItemSlot)

eQmLayoutSpawnResult QmUILayoutMaterialItemSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get());
  // The flag is set only when a list was found, so a row spawned outside one tries again on its
  // next spawn.
  if (handler && !clipSet_) {
    // Once per pooled row: the nearest list among the parents clips the models.
    if (auto* list = GetGameObject()->GetComponentInParent<QmUILayoutScrollView>(true)) {
      // Comes before the picture is made below, so that the handler already knows its clipping
      // panel by then.
      handler->SetClippingRectFirst(list->mPanel());
      clipSet_ = true;
    }
  }
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || !data->cdItemMaterialSlot) return result;
  const auto& material = data->cdItemMaterialSlot;
  const bool iconShown = QmUIDisplayUtil::SetTk2dSprite(handler, material->ItemData(), m_ItemIconSprite.Get());
  // The result is also stored in the material, because that object becomes the row's context.
  material->SetIsShowItemIcon(iconShown);
  if (m_BaseItemInfo)
    m_BaseItemInfo->SetItemSlot(material->ItemData(), 1, 0, 0, false, nullptr, false, false, nullptr, 0);
  // The slot hides a furniture icon for its model; one whose model could not be made keeps it.
  if (iconShown && material->ItemData()) QmUIDisplayUtil::Show(m_ItemIconSprite.Get(), true);
  // Bound last, when the icon state in the material is already settled for this fill.
  SetContext(material);
  return result;
}

void QmUILayoutMaterialItemSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // Frees the pooled row of its picture before another material uses it.
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
}

// Asks about the kind of item, not a piece the player holds: the request carries only the id, a
// count of 1 and IsMine false. Rows without an owner, record or material ignore the tap.
void QmUILayoutMaterialItemSlot::OnClick() {
  if (!OwnerItem()) return;
  auto data = GetDrawData<ItemSlotData>();
  if (!data || !data->cdItemMaterialSlot) return;
  QmUIItemInfoRequest request;
  request.Item_ID = data->cdItemMaterialSlot->ItemID();
  request.Item_State = eItemState_IsGetItem;
  request.IsFieldObject = false;
  request.IsMine = false;
  request.Item_Count = 1;
  request.showSellButton = true;
  request.showUseButton = true;
  request.showFoodButton = false;
  CDItemInfo::ShowAsk().Raise(request);
}
