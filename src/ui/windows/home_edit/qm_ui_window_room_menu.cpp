/*
 * Runs a room swap from the menu button to the rebuilt home. The menu or a CDRoomSwap ask leads to
 * ShowRoomSwap, which checks the room before it shows the window, and the confirm button sends the
 * swap. The loading window then takes the touch lock, applies the answer to the user and has the
 * field rebuilt. Its two routines share m_time: _RoomSwapLoading advances it, while _Room_SwapEnd
 * waits on it before it releases the lock and closes.
 */
#include "ui/windows/home_edit/qm_ui_window_room_menu.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/client_data.h"
#include "context/edit/cd_room_swap.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "context/home/cd_room_list.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/world/field_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_room.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui/windows/home_edit/qm_ui_window_room_list.h"

RT_RECORD(QmUIWindowRoomMenu, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowRoomMenu, SubRoom_Edit_Menu, QmUIWindowRoomMenu)
RT_RECORD(QmUIWindowRoomSwap, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowRoomSwap, SubRoom_Result, QmUIWindowRoomSwap)
RT_RECORD(QmUIWindowRoomSwapLoading, QmUIWindow, RT_FIELD(m_RoomIcon), RT_FIELD(m_Progress), RT_FIELD(m_tween),
          RT_FIELD(m_duration))
QM_UI_WINDOW_REGISTER(WindowRoomSwapLoading, SubRoom_Edit_Exchange, QmUIWindowRoomSwapLoading)

#define QM_ROOM_MENU_MESSAGES(X) X(OnButton_RoomLeave) X(OnButton_RoomSwap)
#define QM_ROOM_SWAP_MESSAGES(X) X(OnClick_RoomSwap)
RT_MESSAGE_NAMES(QmRoomMenuMessages, QM_ROOM_MENU_MESSAGES)
RT_MESSAGE_NAMES(QmRoomSwapMessages, QM_ROOM_SWAP_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_ROOM_MENU_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_ROOM_SWAP_MESSAGES)

using Quenmar::GameData::DBC_FieldList;

namespace {

// Gives null while there is no user or no home; the pointer is borrowed from the user and is not
// kept by the callers.
CDHome* Home() {
  CDUser* user = ClientData::MyUser();
  return user && user->Home ? user->Home.get() : nullptr;
}

}  // namespace

// ---- The room menu

QmUIWindowRoomMenu::QmUIWindowRoomMenu() { RT_MESSAGE_METHODS(QmRoomMenuMessages, QM_ROOM_MENU_MESSAGES); }

void QmUIWindowRoomMenu::SetRoominfo() {
  CDHome* home = Home();
  std::shared_ptr<CDRoomInfo> room = home ? home->CurrentRoominfo() : nullptr;
  // With no current room the context bound before stays in place.
  if (room) SetContext(room);
}

void QmUIWindowRoomMenu::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  SetRoominfo();
  ListenWhileShown(CDRoomList::Get()->OnRoomEntered().Connect([this] { SetRoominfo(); }));
}

void QmUIWindowRoomMenu::OnButton_RoomLeave() {
  // The own home has no room to leave.
  if (FieldWorldSeam().Get().CurFieldType() == FieldType::Dovrel) return;
  QmRequest::Request("QmRequest._Room_Leave", QmRequestRoom::_Room_Leave(0));
}

void QmUIWindowRoomMenu::OnButton_RoomSwap() {
  CDHome* home = Home();
  std::shared_ptr<CDRoomInfo> room = home ? home->CurrentRoominfo() : nullptr;
  if (!room) return;
  if (QmUIWindowRoomSwap* swap = QmUIMode::WindowRoomSwap()) swap->ShowRoomSwap(room);
}

// ---- The swap window

QmUIWindowRoomSwap::QmUIWindowRoomSwap() {
  RT_MESSAGE_METHODS(QmRoomSwapMessages, QM_ROOM_SWAP_MESSAGES);
  // Connected when made: a window made hidden wakes only when it first shows.
  m_asked =
      CDRoomSwap::Get()->OnAsked().Connect([this](const std::shared_ptr<CDRoomInfo>& room) { ShowRoomSwap(room); });
}

// The menu's button and the asks heard through OnAsked both come through here, so no swap window
// opens without a passed check.
void QmUIWindowRoomSwap::ShowRoomSwap(const std::shared_ptr<CDRoomInfo>& roominfo) {
  CDRoomSwap* swap = CDRoomSwap::Get();
  if (swap->CheckRoomSwap(roominfo))
    ShowWindow(this);
  else
    swap->ShowErrorMsgBox();
}

void QmUIWindowRoomSwap::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // A shared_ptr with an empty owner: it points to the CDRoomSwap singleton but counts nothing, so
  // dropping the context never deletes it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDRoomSwap::Get()));
}

void QmUIWindowRoomSwap::OnClick_RoomSwap() {
  CloseWindow(this);
  CDRoomSwap::Get()->RoomSwap();
}

// ---- The swap loading window

void QmUIWindowRoomSwapLoading::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  CDRoomSwap* swap = CDRoomSwap::Get();
  // The lock moves from CDRoomSwap to this window, and from here on the routines below have to
  // release it.
  lock_ = swap->TakeSwapLock();
  const SwapZoneRes* res = swap->SwapAnswer().get();
  // The icon comes from the room field named in the answer. If the answer, its field or the table
  // row is missing, the icon is left as it was.
  const DBC_FieldList* row = res && res->roomField ? DBC_FieldList::GetData(res->roomField->fieldId, false) : nullptr;
  if (row && m_RoomIcon) QmUtil::SetSpriteInfo(m_RoomIcon.Get(), row->FieldAtlasType, row->FieldIcon());
  if (m_tween) m_tween->Play_Window_Hide(true);
}

void QmUIWindowRoomSwapLoading::OnShowActionFinish() {
  QmUIWindow::OnShowActionFinish();
  StartRoutine(_RoomSwapLoading(this));
}

rt::Routine QmUIWindowRoomSwapLoading::_RoomSwapLoading(rt::Ref<QmUIWindowRoomSwapLoading> self) {
  if (self->m_Progress) self->m_Progress->SetValue(0.99f);
  rt::WaitForSeconds settle{0.2f};
  co_await settle;
  // The window may be gone after any wait, so self is tested again after each co_await before a
  // member is touched.
  if (!self) co_return;
  if (self->m_tween) self->m_tween->Play_Window_Show(false);
  CDUser* user = ClientData::MyUser();
  // The answer goes into the user before CurrentField is read below, so the rebuild works from the
  // state after the swap.
  if (const std::shared_ptr<SwapZoneRes>& res = CDRoomSwap::Get()->SwapAnswer(); user && user->Home && res)
    user->UpdateRoomSwap(*res);
  RoomFieldSeam().Get().DespawnEveryNPCs();
  CDRoomList::Get()->OwnedRoomsChanged();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  // The lock leaves the window and is shared with the rebuild's callback, so it can still be
  // released if the window is destroyed. With no field there is no callback, and it is released
  // right here.
  std::shared_ptr<QmPacketWaitHold> lock = std::move(self->lock_);
  if (field) {
    rt::Ref<QmUIWindowRoomSwapLoading> window = self;
    RoomFieldSeam().Get().RebuildField(field, FieldWorldSeam().Get().CurFieldType(),
                                       [window, lock] { return _Room_SwapEnd(window, lock); });
  } else if (lock) {
    lock->Release();
  }
  self->m_time = 0;
  while (self->isRemainTime()) {
    self->m_time += rt::Time::UnscaledDeltaTime();
    // The bar runs down from full to empty: with m_duration 2 and m_time 0.5 it shows (2 - 0.5) /
    // 2 = 0.75. The last frame may overshoot, so the value is set to exactly 0 after the loop.
    if (self->m_Progress) self->m_Progress->SetValue((self->m_duration - self->m_time) / self->m_duration);
    rt::NextFrame next;
    co_await next;
    if (!self) co_return;
  }
  if (self->m_Progress) self->m_Progress->SetValue(0);
}

// Runs once the field is rebuilt. The parameters are taken by value so that the coroutine keeps
// its own copies after the callback has returned.
rt::Routine QmUIWindowRoomSwapLoading::_Room_SwapEnd(rt::Ref<QmUIWindowRoomSwapLoading> self,
                                                     std::shared_ptr<QmPacketWaitHold> lock) {
  QmRequestRoom::Room_CameraInit();
  if (CDUser* user = ClientData::MyUser()) user->UpdateRoomDeconInfo();
  // Holds the window for at least m_duration even when the rebuild was quicker. A destroyed window
  // ends the wait early, and the lock is still released.
  while (self && self->isRemainTime()) {
    rt::NextFrame next;
    co_await next;
  }
  if (lock) lock->Release();
  // Under the room list mode the whole mode ends; elsewhere only this window closes.
  if (QmUIMode::Current() == eQmUIMode::SubRoom_List)
    QmUIMode::End(eQmUIMode::SubRoom_List, QmUIMode::useWindowTask);
  else if (self)
    CloseWindow(self.Get());
}
