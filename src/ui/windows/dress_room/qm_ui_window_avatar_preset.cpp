/*
 * Shows the player's avatar presets as rows of a scroll view and passes a row's buttons on to the
 * dress room and the name window. Data runs one way: UpdateInfo turns the shared preset context
 * into row records, and UpdateLayoutScrollView lays those records out. A changed preset repaints
 * the existing records in place, while a new list reply rebuilds them. If the presets are not
 * loaded yet, showing the window requests them, and the reply listener set up before showing fills
 * the rows.
 */
#include "ui/windows/dress_room/qm_ui_window_avatar_preset.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "context/character/cd_avatar.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "requests/qm_request.h"
#include "requests/qm_request_avatar.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_avatar_preset_slot.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "ui/windows/home_edit/qm_ui_window_room_name_edit.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowAvatarPreset, QmUIWindow, RT_FIELD(LayoutScroll))
QM_UI_WINDOW_REGISTER(WindowAvatarPreset, Avatar_Preset, QmUIWindowAvatarPreset)

QmUIWindowAvatarPreset* QmUIWindowAvatarPreset::Current() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  QmUIWindowData* row = mgr ? mgr->GetWindowData(eQmWindowType::Avatar_Preset) : nullptr;
  // Null when there is no manager, no window row, or an instance of another type.
  return row ? dynamic_cast<QmUIWindowAvatarPreset*>(row->Inst()) : nullptr;
}

void QmUIWindowAvatarPreset::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // A row's expand button: the dress room opens on its preset scene.
  ListenWhileShown(QmUILayoutAvatarPresetSlot::OnExpand().Connect([] {
    if (QmUIWindowDressRoom* w = QmUIWindowDressRoom::Current()) w->SetScene(QmUIWindowDressRoom::DressRoomSceneType::AVATAR_PRESET);
  }));
  // A row's name button: the name window for the avatar.
  ListenWhileShown(QmUILayoutAvatarPresetSlot::OnEditName().Connect([](int32_t avatarId, const std::string& name) {
    if (QmUIWindowRoomNameEdit* names = QmUIWindowRoomNameEdit::Current()) names->ShowSetAvatarName(avatarId, name);
  }));
  CDAvatarPreset* presets = CDAvatarPreset::Get();
  // A change keeps the records and the scroll position; the list reply below rebuilds the records
  // and starts from the default position.
  ListenWhileShown(presets->OnPresetsChanged().Connect([this] { ReflashInfo(); }));
  ListenWhileShown(presets->OnListReplied().Connect([this] { UpdateInfo(); }));
}

void QmUIWindowAvatarPreset::OnShowAfter() {
  CDAvatarPreset* presets = CDAvatarPreset::Get();
  // The shared pointer is built on an empty owner, so it refers to the presets without owning
  // them, and dropping the context deletes nothing.
  if (presets) SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), presets));
  if (presets && !presets->AvatarDic().empty()) {
    // Refreshed before UpdateInfo, which reads the expand id to decide whether the row for buying
    // a slot is added.
    presets->UpdateAvatarExpandId();
    UpdateInfo();
  } else {
    // The list's answer fills the presets and lays the rows out while this window shows.
    QmRequest::Request("QmRequest._GetAvatarList", QmRequestAvatar::_GetAvatarList());
  }
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->Movement().StopMove();
}

void QmUIWindowAvatarPreset::OnHideAfter() {
  // Emptied first, so the layout call below runs with a count of zero and drops the rows.
  mAvatarPresetSlotDatas.clear();
  UpdateLayoutScrollView(false);
}

void QmUIWindowAvatarPreset::UpdateInfo() {
  mAvatarPresetSlotDatas.clear();
  CDAvatarPreset* presets = CDAvatarPreset::Get();
  if (presets) {
    for (const std::shared_ptr<CDAvatar>& avatar : presets->GetListSortById())
      mAvatarPresetSlotDatas.push_back(QmUILayoutAvatarPresetSlot::SlotData::CreateAvatarSlot(avatar));
    QmNetGameData* data = QmNetGameData::Get();
    // The expand row comes after the sorted avatars, so it is the last one: three avatars with a
    // further expansion give four rows.
    if (data && data->IsNextAvatarExpandData(presets->AvatarExpandId()))
      mAvatarPresetSlotDatas.push_back(QmUILayoutAvatarPresetSlot::SlotData::CreateExpandSlot());
  }
  UpdateLayoutScrollView(false);
}

void QmUIWindowAvatarPreset::UpdateLayoutScrollView(bool keepPosition) {
  if (!LayoutScroll) return;
  std::optional<QmUILayoutScrollView::Items> laid =
      LayoutScroll->AutoSettingLayout(keepPosition, static_cast<int>(mAvatarPresetSlotDatas.size()), &mAvatarPresetSlotDatas);
  // If the view lays nothing out, the item list becomes empty instead of keeping items from the
  // earlier layout.
  LayoutItemList = laid ? *laid : QmUILayoutScrollView::Items{};
  LayoutScroll->RefreshScrollView(true, false);
}
