/*
 * Fills a row from its part record when the layout spawns it and reports a tap on it. The row
 * holds no pointer to the window that lists it: one file-level signal asks for the id of the
 * picked part, another announces a tapped part, and the window connects through the static sinks.
 * The tap handler does not set the toggle itself; the mark is worked out again from the asked id
 * on a fill or in ShowPicked.
 */
#include "ui/slots/economy/qm_ui_layout_character_change_slot.h"

#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/util/qm_util_price.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/char_tables.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/common/qm_slot_tutorial.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutCharacterChangeSlot, QmUILayoutDrawItem, RT_FIELD(m_ItemIconSprite), RT_FIELD(m_ItemSelectSprite),
          RT_FIELD(m_ItemSelectbgSprite), RT_FIELD(m_ItemTagSprite), RT_FIELD(m_Tag), RT_FIELD(m_Toggle),
          RT_FIELD(m_ObjectHandler))
RT_COMPONENT(QmUILayoutCharacterChangeSlot)

#define QM_CHARACTER_CHANGE_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmUILayoutCharacterChangeSlotMessages, QM_CHARACTER_CHANGE_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_CHARACTER_CHANGE_SLOT_MESSAGES)

QmUILayoutCharacterChangeSlot::ItemSlotData::ItemSlotData(int32_t partId)
    : m_CharPartData(DBC_CharPartData::GetData(partId, false)) {}

QmUILayoutCharacterChangeSlot::QmUILayoutCharacterChangeSlot() { RegisterMessages(); }

void QmUILayoutCharacterChangeSlot::RegisterMessages() {
  RT_MESSAGE_METHODS(QmUILayoutCharacterChangeSlotMessages, QM_CHARACTER_CHANGE_SLOT_MESSAGES);
}

// The base step's result is passed back unchanged, also when the row holds no record of this type
// and nothing is filled.
eQmLayoutSpawnResult QmUILayoutCharacterChangeSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (auto data = QmSlotRecord::Exact<ItemSlotData>(*this)) SetCahrPartDataSlot(data->CharPartData());
  return result;
}

namespace {
// At file scope, so one connection serves all rows of this type rather than a single row.
rt::Signal<int32_t()> g_AskPickedPart;
rt::Signal<void(const DBC_CharPartData*)> g_PartPicked;
}  // namespace

rt::Sink<int32_t()> QmUILayoutCharacterChangeSlot::OnAskPickedPart() { return g_AskPickedPart.GetSink(); }
rt::Sink<void(const DBC_CharPartData*)> QmUILayoutCharacterChangeSlot::OnPartPicked() { return g_PartPicked.GetSink(); }

// A null part returns before anything is touched, so the row keeps what it showed before.
void QmUILayoutCharacterChangeSlot::SetCahrPartDataSlot(const DBC_CharPartData* part) {
  if (!part) return;
  // The parts cannot be picked during the tutorial.
  if (auto* touch = GetGameObject()->GetComponent<rt::Collider>()) touch->SetEnabled(!QmSlotTapGate::IsStartTutorial());
  if (m_ItemIconSprite) QmUtil::SetSpriteInfo(m_ItemIconSprite.Get(), Type_AtlasType::ICONATLAS, part->IconId());
  if (m_ItemTagSprite && m_Tag) {
    m_ItemTagSprite->GetGameObject()->SetActive(true);
    m_Tag->GetGameObject()->SetActive(true);
    QmUtil::SetShopTagInfo(part->IconTagType, m_ItemTagSprite.Get(), m_Tag.Get(), 0, nullptr, nullptr);
  }
  // Compared by id: with 12 picked, the row of part 12 is switched on and the row of part 13 off.
  if (m_Toggle) m_Toggle->Set(g_AskPickedPart.Raise() == part->CharPartId(), true);
}

// Refreshes the mark alone, so a changed pick needs no new fill of the icon and tag.
void QmUILayoutCharacterChangeSlot::ShowPicked() {
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (m_Toggle && data && data->CharPartData())
    m_Toggle->Set(g_AskPickedPart.Raise() == data->CharPartData()->CharPartId(), true);
}

void QmUILayoutCharacterChangeSlot::OnDrawItemClick() {
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || !data->CharPartData()) return;
  g_PartPicked.Raise(data->CharPartData());
  UIDisplayFrameworkSeam()->ShowStringTooltipUntilTouch(std::string(data->CharPartData()->Name()), GetTransform());
}
