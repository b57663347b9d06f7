/*
 * Fills one collection item row from its record and asks for the item window on a tap. Spawning
 * runs the layout, which leaves the item number in mItemId for OnClick to use later. Any other
 * record sets that number to 0, which makes the tap inert.
 */
#include "ui/slots/activity/qm_ui_layout_guide_book_collection_item_slot.h"

#include "foundation/util/qm_util_widgets.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "context/itemslot/cd_item_info.h"

RT_RECORD(QmUILayoutGuideBookCollectionItemSlot, QmUILayoutDrawItem, RT_FIELD(Item_Icon), RT_FIELD(Sprite_closed))
RT_COMPONENT(QmUILayoutGuideBookCollectionItemSlot)

eQmLayoutSpawnResult QmUILayoutGuideBookCollectionItemSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  UpdateLayout(ownerItem);
  return result;
}

void QmUILayoutGuideBookCollectionItemSlot::UpdateLayout(QmUILayoutItem* /*owner*/) {
  auto data = OwnerDrawData();
  // The type must match exactly, so a record of a class derived from ItemSlotData also takes the
  // empty branch. The pointer is tested first because typeid dereferences it.
  if (data && typeid(*data) == typeid(ItemSlotData)) {
    const auto& rec = static_cast<const ItemSlotData&>(*data);
    mItemId = rec.itemId;
    ParentRect = rec.mRect;
    if (Item_Icon) Item_Icon->SetItem(mItemId, ParentRect.Get());
    QmUtil::SetActive(Sprite_closed.Get(), !rec.hasGotten);
  } else {
    mItemId = 0;
    if (Item_Icon) Item_Icon->EmptySlot();
  }
  EventExecuteUpdateInfo();
}

void QmUILayoutGuideBookCollectionItemSlot::OnClick() {
  QmUILayoutDrawItem::OnClick();
  // Item 0 is no item: a row without its own record opens nothing.
  if (!OwnerDrawData() || mItemId <= 0) return;
  QmUIItemInfoRequest request;
  request.Item_ID = mItemId;
  // The state and count are fixed: an item not yet gotten opens with the same request as a gotten
  // one.
  request.Item_State = kItemStateIsGetItem;
  request.Item_Count = 1;
  CDItemInfo::ShowAsk().Raise(request);
}
