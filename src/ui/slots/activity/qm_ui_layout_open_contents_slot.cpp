/*
 * Shows the icon of one newly opened content and, on a tap, a tooltip with its name. The record's
 * id and type travel as a pair through both paths: the spawn hands them to the icon, and the tap
 * hands them to GetItemName. The tap arrives by name through OnMessage and reads the record
 * afresh, so nothing is cached between the two.
 */
#include "ui/slots/activity/qm_ui_layout_open_contents_slot.h"

#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/zone_list.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutOpenContentsSlot, QmUILayoutDrawItem, RT_FIELD(OpenContentsIcon), RT_FIELD(m_ToolTipStringTrans))
RT_COMPONENT(QmUILayoutOpenContentsSlot)

#define QM_OPEN_CONTENTS_SLOT_MESSAGES(X) X(OnButton_ShowItemNamePopup)
RT_MESSAGE_NAMES(QmOpenContentsSlotMessages, QM_OPEN_CONTENTS_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_OPEN_CONTENTS_SLOT_MESSAGES)

eQmLayoutSpawnResult QmUILayoutOpenContentsSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (data && OpenContentsIcon)
    OpenContentsIcon->SetItem(data->contentInfo.ID, data->contentInfo.Type, QmSlotItemPicture::ListClipRect(*this));
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutOpenContentsSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // The counterpart of SetItem in the spawn: what the icon made for this record must not stay on a
  // row that leaves the list.
  if (OpenContentsIcon) OpenContentsIcon->DespawnObject();
}

void QmUILayoutOpenContentsSlot::OnButton_ShowItemNamePopup() {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  // The tooltip is placed at this object, so a layout without it gets no tooltip at all.
  if (!m_ToolTipStringTrans || !data) return;
  UIDisplayFrameworkSeam()->ShowStringTooltip(GetItemName(data->contentInfo.ID, data->contentInfo.Type),
                                              m_ToolTipStringTrans->GetTransform());
}

std::string QmUILayoutOpenContentsSlot::GetItemName(int32_t id, Ref_OpenContentType type) {
  // The type decides which table the id belongs to, so an id means nothing without it: 7 as FARM
  // is looked up among the farms, 7 as ZONEOPEN among the zones. An id not found gives an empty
  // string.
  switch (type) {
    case Ref_OpenContentType::FARM: {
      const DBC_FarmData* farm = DBC_FarmData::GetData(id, false);
      return farm ? farm->Name() : std::string();
    }
    case Ref_OpenContentType::ZONEOPEN: {
      const DBC_ZoneList* zone = DBC_ZoneList::GetData(id, false);
      return zone ? zone->Name() : std::string();
    }
    // Types other than the two above are read as item ids; a new type with its own table needs its
    // own case.
    default: {
      const DBC_ItemData* item = DBC_ItemData::GetData(id, false);
      return item ? item->Name() : std::string();
    }
  }
}

bool QmUILayoutOpenContentsSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmOpenContentsSlotMessages::OnButton_ShowItemNamePopup) {
    OnButton_ShowItemNamePopup();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutOpenContentsSlot::HandlesMessage(std::string_view name) const {
  // Has to accept the same names that OnMessage handles, so a new message must be added to both.
  return name == QmOpenContentsSlotMessages::OnButton_ShowItemNamePopup || QmUILayoutDrawItem::HandlesMessage(name);
}
