/*
 * Shows one buff as a title and a value, both copied as ready text from the row's record on spawn.
 */
#include "ui/slots/activity/qm_ui_layout_buff_slot.h"

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/common/qm_slot_record.h"

RT_RECORD(QmUILayoutBuffSlot, QmUILayoutDrawItem, RT_FIELD(m_BuffTitle), RT_FIELD(m_BuffValue))
RT_COMPONENT(QmUILayoutBuffSlot)

std::shared_ptr<QmUILayoutBuffSlot::ItemSlotData> QmUILayoutBuffSlot::MyItemSlotData() const {
  return QmSlotRecord::Exact<ItemSlotData>(*this);
}

eQmLayoutSpawnResult QmUILayoutBuffSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const std::shared_ptr<ItemSlotData> data = MyItemSlotData();
  // Without a record both labels keep their text. The result is None on either path, whatever the
  // base call returned.
  if (!data) return eQmLayoutSpawnResult::None;
  if (m_BuffTitle) m_BuffTitle->SetText(data->BuffTitle);
  if (m_BuffValue) m_BuffValue->SetText(data->BuffValue);
  return eQmLayoutSpawnResult::None;
}
