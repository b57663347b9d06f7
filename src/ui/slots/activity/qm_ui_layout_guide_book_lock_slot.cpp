/*
 * Shows one unlock condition as text, set at each spawn from the row's record.
 */
#include "ui/slots/activity/qm_ui_layout_guide_book_lock_slot.h"

#include "foundation/util/qm_util_widgets.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"

RT_RECORD(QmUILayoutGuideBookLockSlot, QmUILayoutDrawItem, RT_FIELD(Label_Info))
RT_COMPONENT(QmUILayoutGuideBookLockSlot)

eQmLayoutSpawnResult QmUILayoutGuideBookLockSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  UpdateLayout(ownerItem);
  return result;
}

void QmUILayoutGuideBookLockSlot::UpdateLayout(QmUILayoutItem* /*owner*/) {
  auto data = OwnerDrawData();
  // Quest titles and item names are table texts; a pooled row given another record shows none.
  const bool mine = data && typeid(*data) == typeid(ItemSlotData);
  // The cast is reached only when the type matches exactly; a missing record, or one of a derived
  // type, gives an empty label instead of keeping the text of the row's previous use.
  QmUtil::SetLabelText(Label_Info.Get(), mine ? static_cast<const ItemSlotData&>(*data).info : std::string());
  EventExecuteUpdateInfo();
}
