/*
 * Keeps a window's sub-state in line with the view mode held by ObjectManager. A mode button
 * pressed while the window shows goes to the registry, not to the sub-state; the registry's switch
 * signal, connected on awake, then brings the new mode back through SubStateOf and SetSubsState.
 * When the show action ends, CheckCurrentViewMode reads the registry directly.
 */
#include "ui/windows/home_edit/qm_ui_window_viewmode.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_view_mode_window.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/modes/qm_ui_window_stubs.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"

RT_RECORD(QmUIWindowViewmode, QmUIWindow, RT_FIELD(SubState))
QM_UI_WINDOW_REGISTER(WindowViewmode, Room_Hud_ViewMode, QmUIWindowViewmode)

namespace {

rt::Ref<QmUIWindowViewmode>& Instance() {
  static rt::Ref<QmUIWindowViewmode> instance;
  return instance;
}

}  // namespace

QmUIWindowViewmode::QmUIWindowViewmode() = default;

QmUIWindowViewmode::~QmUIWindowViewmode() {
  // Clears the slot only if no other window has taken it since.
  if (Instance().Get() == this) Instance() = nullptr;
}

QmUIWindowViewmode* QmUIWindowViewmode::Get() { return Instance().Get(); }

void QmUIWindowViewmode::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  Instance() = this;
  // A sub-state set by the template is kept; otherwise it is looked up on the window's own object
  // and may still be null.
  if (!SubState) SubState = GetGameObject()->GetComponent<QmUISubState>();
  m_ModeSwitched = ObjectManager::OnViewModeSwitched().Connect(
      [this](ViewModeType mode) { SetSubsState(SubStateOf(mode)); });
}

void QmUIWindowViewmode::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  ListenWhileShown(QmUIRoomViewModeHandler::OnViewMode().Connect([](RoomViewModeButtonType mode) {
    // The button enum is cast straight to ViewModeType, so the two must keep matching values.
    if (ObjectManager* registry = ObjectManager::instance()) registry->SetViewMode(static_cast<ViewModeType>(mode));
  }));
}

void QmUIWindowViewmode::OnShowActionFinish() {
  QmUIWindow::OnShowActionFinish();
  // Goes past the same-name check in SetSubsState, so the state is entered even if it was the last
  // one before the show.
  CheckCurrentViewMode();
}

eQmUISubState QmUIWindowViewmode::SubStateOf(ViewModeType mode) {
  switch (mode) {
    case ViewModeType::CARPET: return eQmUISubState::CarpetMode;
    case ViewModeType::FLAT: return eQmUISubState::FlatMode;
    case ViewModeType::NORMAL: break;
  }
  // NORMAL arrives here by its break, and so does a value outside the three cases.
  return eQmUISubState::NormalMode;
}

void QmUIWindowViewmode::SetViewMode() { ReapplyRegistryViewMode(); }

void QmUIWindowViewmode::SetSubsState(eQmUISubState state) {
  if (!SubState) return;
  const char* name = rt::EnumName(state);
  // The comparison is by name, as the sub-state remembers its last state as text. A state without
  // a name is dropped.
  if (!name || SubState->LastSubStateName() == name) return;
  SubState->SetState(state, false);
}

void QmUIWindowViewmode::CheckCurrentViewMode() {
  ObjectManager* registry = ObjectManager::instance();
  if (!registry || !SubState) return;
  SubState->SetState(SubStateOf(registry->CurrentViewMode), false);
}
