/*
 * Shows one item with its count in a pooled row, marks it with a badge when new, and names it in a
 * tooltip on a tap. The spawn reads the record and keeps the item's id in m_itemId; the tap, which
 * arrives by name through OnMessage, works from that id alone and does not look at the record
 * again.
 */
#include "ui/slots/activity/qm_ui_layout_pet_buff_slot.h"

#include <string>

#include "gamedata/items/item_data.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutPetBuffSlot, QmUILayoutDrawItem, RT_FIELD(m_ItemSlotInfo), RT_FIELD(NewBadge),
          RT_FIELD(AddCountColor))
RT_COMPONENT(QmUILayoutPetBuffSlot)

#define QM_PET_BUFF_SLOT_MESSAGES(X) X(OnButton_Info)
RT_MESSAGE_NAMES(QmPetBuffSlotMessages, QM_PET_BUFF_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_PET_BUFF_SLOT_MESSAGES)

std::shared_ptr<QmUILayoutPetBuffSlot::SlotData> QmUILayoutPetBuffSlot::MySlotData() const {
  return QmSlotRecord::Exact<SlotData>(*this);
}

eQmLayoutSpawnResult QmUILayoutPetBuffSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  // Reset before the record is checked, so that a tap on a row without a record does not name the
  // item of its last use.
  m_itemId = -1;
  const std::shared_ptr<SlotData> data = MySlotData();
  if (!data) return eQmLayoutSpawnResult::None;
  if (QmUIBaseItemSlotInfo* slot = m_ItemSlotInfo.Get()) {
    slot->SetItemSlot(data->ItemId, data->ItemCnt, nullptr);
    // The row has no model view: a furniture item shows its icon.
    slot->ShowModelOrIcon(nullptr, DBC_ItemData::GetData(data->ItemId, false), nullptr);
    // The colour is set in both cases, since a reused row may still have the other one: an
    // ItemAddCnt of 1 or more gives AddCountColor, 0 gives white.
    if (rt::ui::UILabel* count = slot->m_ItemCountLabel.Get())
      count->SetColor(data->ItemAddCnt >= 1 ? AddCountColor : rt::Color::White());
  }
  if (NewBadge) NewBadge->SetActive(data->IsNewBadge);
  m_itemId = data->ItemId;
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutPetBuffSlot::OnButton_Info() {
  // Catches the -1 of a row without a record, and an id of 0 as well. The item slot is needed too,
  // because the tooltip is placed at it.
  if (m_itemId < 1 || !m_ItemSlotInfo) return;
  const DBC_ItemData* item = DBC_ItemData::GetData(m_itemId, false);
  if (!item) return;
  UIDisplayFrameworkSeam()->ShowStringTooltipUntilTouch(std::string(item->Name()), m_ItemSlotInfo->GetTransform());
}

bool QmUILayoutPetBuffSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmPetBuffSlotMessages::OnButton_Info) {
    OnButton_Info();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutPetBuffSlot::HandlesMessage(std::string_view name) const {
  return name == QmPetBuffSlotMessages::OnButton_Info || QmUILayoutDrawItem::HandlesMessage(name);
}
