/*
 * Draws one owned room and turns its four buttons into actions. UpdateSlotInfo keeps the shared
 * room in m_roominfo and fills the widgets from it, and the click handlers work on that same
 * object. Swap, upgrade and rename go out through callbacks of the list's view, which travels in
 * the row's record, while a visit is requested directly. The view also decides the new tag and
 * which of the two icons is shown.
 */
#include "ui/slots/economy/qm_ui_layout_room_hav.h"

#include <string>

#include "runtime/ui/text/markup.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/home/cd_room_info.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_strings.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/world/field_list.h"
#include "requests/qm_request.h"
#include "requests/qm_request_room.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/shared/qm_ui_tween_transform.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutRoomHav, QmUILayoutDrawItem, RT_FIELD(NewTagRoot), RT_FIELD(UpgradeRoot), RT_FIELD(UpgradeMaxRoot),
          RT_FIELD(RoomIconRoot), RT_FIELD(RoomIconLocationRoot), RT_FIELD(m_RoomIcon), RT_FIELD(m_RoomLocationIcon),
          RT_FIELD(m_RoomLocationBg), RT_FIELD(m_NameLabel), RT_FIELD(m_DecoLabel), RT_FIELD(m_LevelLabel),
          RT_FIELD(m_tweener), RT_FIELD(RoomAllIconAtlas), RT_FIELD(RoomAllIconName))
RT_COMPONENT(QmUILayoutRoomHav)

#define QM_ROOM_HAV_MESSAGES(X) X(OnClick_Visit) X(OnClick_Swap) X(OnClick_Upgrade) X(OnClick_SetRoomName)
RT_MESSAGE_NAMES(QmUILayoutRoomHavMessages, QM_ROOM_HAV_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_ROOM_HAV_MESSAGES)

namespace {

void Show(rt::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
// Through the object's tween player when it has one, animated.
void ShowAnimated(rt::GameObject* go, bool on) {
  // The object is checked first because the tween player is looked up on it.
  if (!go) return;
  if (auto* tween = go->GetComponent<QmUITweenAnimPlayer>())
    tween->SetActiveWithTween(on, false, false);
  else
    go->SetActive(on);
}
// A room without a field row gets 0, so at any level from 0 up it counts as fully upgraded and its
// upgrade button does nothing.
int32_t MaxLevel(const CDRoomInfo& room) { return room.FieldData() ? room.FieldData()->MaxLv() : 0; }

}  // namespace

QmUILayoutRoomHav::QmUILayoutRoomHav() { RegisterMessages(); }

void QmUILayoutRoomHav::RegisterMessages() { RT_MESSAGE_METHODS(QmUILayoutRoomHavMessages, QM_ROOM_HAV_MESSAGES); }

eQmLayoutSpawnResult QmUILayoutRoomHav::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (auto data = QmSlotRecord::Exact<ItemSlotData>(*this)) UpdateSlotInfo(data->m_roominfo);
  // With a record UpdateSlotInfo has already done this once; for a row without one this is the
  // only call.
  EventExecuteUpdateInfo();
  return result;
}

// A null room empties m_roominfo, which turns all four click handlers off, but the widgets keep
// their last contents.
void QmUILayoutRoomHav::UpdateSlotInfo(const std::shared_ptr<CDRoomInfo>& room) {
  m_roominfo = room;
  if (room) {
    const int32_t max = MaxLevel(*room);
    // Level 3 of 5 shows the upgrade part, level 5 of 5 the maximum part; the two tests are
    // opposites, so exactly one is on.
    Show(UpgradeRoot.Get(), room->m_Level < max);
    Show(UpgradeMaxRoot.Get(), room->m_Level >= max);
    const QmRoomListView view = View();
    // Asked with the room's own key, the one a visit uses. Without the callback the tag is hidden.
    Show(NewTagRoot.Get(), view.isNew && view.isNew(room->Field_UniqueKey));
    // A room's name is the player's text: it prints as written.
    if (m_NameLabel) m_NameLabel->SetText(rt::ui::UIText::EscapeSymbols(room->RoomName().value_or(std::string())));
    if (m_DecoLabel) m_DecoLabel->SetText("+" + QmUtil::GetComma(room->m_LimitedDeco));
    if (m_LevelLabel) m_LevelLabel->SetText(std::to_string(room->m_Level));
    const bool location = view.isLocationView && view.isLocationView();
    // Unlike the plain switches above, the change between the two icons goes through the tween
    // player where there is one.
    ShowAnimated(RoomIconRoot.Get(), !location);
    ShowAnimated(RoomIconLocationRoot.Get(), location);
    // Without a field row both room icons keep their earlier sprites; only the location background
    // below is still set.
    if (const DBC_FieldList* field = room->FieldData()) {
      if (m_RoomLocationIcon)
        QmUtil::SetSpriteInfo(m_RoomLocationIcon.Get(), field->FieldAtlasType, field->FieldIcon() + "_a");
      if (m_RoomIcon) QmUtil::SetSpriteInfo(m_RoomIcon.Get(), field->FieldAtlasType, field->FieldIcon());
    }
    if (m_RoomLocationBg) QmUtil::SetSpriteInfo(m_RoomLocationBg.Get(), RoomAllIconAtlas, RoomAllIconName);
  }
  EventExecuteUpdateInfo();
}

// The rewind comes first, so enabling plays the animation from its start.
void QmUILayoutRoomHav::ResetTweenerToBeginning() {
  if (!m_tweener) return;
  m_tweener->ResetToBeginning();
  m_tweener->SetEnabled(true);
}

// Leaves the animation at its start and switched off.
void QmUILayoutRoomHav::StopTweener() {
  if (!m_tweener) return;
  m_tweener->ResetToBeginning();
  m_tweener->SetEnabled(false);
}

void QmUILayoutRoomHav::OnClick_Visit() {
  // The room visit chain loads the room of that key.
  if (m_roominfo) QmRequest::Request("QmRequest._Room_Visit", QmRequestRoom::_Room_Visit(m_roominfo->Field_UniqueKey));
}

// Returns a copy, so a callback stays alive while it runs even if it makes the list replace this
// row's record. Without a record the view is empty, which is why callers test a callback before
// calling it.
QmRoomListView QmUILayoutRoomHav::View() const {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  return data ? data->view : QmRoomListView{};
}

void QmUILayoutRoomHav::OnClick_Swap() {
  const QmRoomListView view = View();
  if (m_roominfo && view.swap) view.swap(m_roominfo);
}

void QmUILayoutRoomHav::OnClick_Upgrade() {
  const QmRoomListView view = View();
  // The level is tested again at the tap because the room is shared and may have been upgraded
  // since the row was drawn. The null test has to come first, as MaxLevel takes a reference.
  if (m_roominfo && m_roominfo->m_Level < MaxLevel(*m_roominfo) && view.upgrade) view.upgrade(m_roominfo);
}

void QmUILayoutRoomHav::OnClick_SetRoomName() {
  const QmRoomListView view = View();
  // The name is passed on as stored, not in the escaped form written to the label; a room without
  // a name gives an empty string.
  if (m_roominfo && view.rename) view.rename(m_roominfo->Field_UniqueKey, m_roominfo->RoomName().value_or(std::string()));
}
