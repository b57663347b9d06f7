/*
 * Writes the record's text into the row's label when the row spawns; without a record the label
 * keeps its text.
 */
#include "ui/slots/activity/qm_ui_layout_log_slot.h"

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/common/qm_slot_record.h"

RT_RECORD(QmUILayoutLogSlot, QmUILayoutDrawItem, RT_FIELD(laLog))
RT_COMPONENT(QmUILayoutLogSlot)

eQmLayoutSpawnResult QmUILayoutLogSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data) return eQmLayoutSpawnResult::None;
  // The label found is kept, so later spawns skip the search; if none is found, the next spawn
  // searches again.
  if (!laLog) laLog = GetGameObject()->GetComponentInChildren<rt::ui::UILabel>(true);
  if (laLog) laLog->SetText(data->mLog);
  return eQmLayoutSpawnResult::None;
}
