/*
 * Fills a pooled list row with one NPC's face and friendship level, and turns a tap on it into a
 * signal that carries the NPC's id. The spawn keeps the record's NPC in m_NpcSlot; the tap arrives
 * by name through OnMessage and reads that member, so it depends on the last spawn. The signal is
 * one object for all rows: a listener subscribes once through OnInvite, not once per row.
 */
#include "ui/slots/activity/qm_ui_layout_invite_npc_slot.h"

#include "context/home/cd_invite_npc.h"
#include "foundation/util/qm_util_strings.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

RT_RECORD(QmUILayoutInviteNpcSlot, QmUILayoutDrawItem, RT_FIELD(m_NpcIconSprite), RT_FIELD(m_NpcGFLevel))
RT_COMPONENT(QmUILayoutInviteNpcSlot)

#define QM_INVITE_NPC_SLOT_METHODS(X) X(OnClickInviteNPC)
RT_MESSAGE_NAMES(QmInviteNpcSlotMessages, QM_INVITE_NPC_SLOT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_INVITE_NPC_SLOT_METHODS)

namespace {
rt::Signal<void(int32_t)> g_Invite;
}  // namespace

rt::Sink<void(int32_t)> QmUILayoutInviteNpcSlot::OnInvite() { return g_Invite.GetSink(); }

eQmLayoutSpawnResult QmUILayoutInviteNpcSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // A pooled row must never invite the NPC of its last record.
  m_NpcSlot = nullptr;
  // Cleared ahead of the early returns, so a row that ends up without an NPC shows no level from
  // its last use.
  QmUtil::SetLabelText(m_NpcGFLevel.Get(), "");
  auto data = OwnerDrawData();
  // The type must match exactly: a class derived from NpcSlotData is refused too. The static_cast
  // below relies on this check.
  if (!data || typeid(*data) != typeid(NpcSlotData)) return result;
  m_NpcSlot = static_cast<NpcSlotData&>(*data).inviteNPCSlot();
  if (!m_NpcSlot) return result;
  if (m_NpcIconSprite)
    QmUtil::SetSpriteInfo(m_NpcIconSprite.Get(), static_cast<Quenmar::GameData::Type_AtlasType>(1),
                          m_NpcSlot->NpcIcon().value_or(""));
  QmUtil::SetLabelText(m_NpcGFLevel.Get(), QmUtil::GetComma(m_NpcSlot->GFLevel()));
  return result;
}

void QmUILayoutInviteNpcSlot::OnClickInviteNPC() {
  // Null after a spawn without a fitting record; the tap is then swallowed without a signal.
  if (m_NpcSlot) g_Invite.Raise(m_NpcSlot->NpcId());
}

bool QmUILayoutInviteNpcSlot::HandlesMessage(std::string_view name) const {
  return name == QmInviteNpcSlotMessages::OnClickInviteNPC || QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutInviteNpcSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmInviteNpcSlotMessages::OnClickInviteNPC) {
    OnClickInviteNPC();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}
