/*
 * Ties the listening to the window's enabled state: OnEnable connects both signals and OnDisable
 * disconnects them before its other steps. Presses pass through OnInput, where KeepsListFor of the
 * derived window may spare the list, while a zoom calls EndListMode directly.
 */
#include "ui/windows/farming_pets_expeditions/qm_farming_field_list_window.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_widget.h"  // the farming row holds widget handles
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/qm_placement_object.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui/slots/activity/qm_ui_layout_farming_slot.h"

void QmFarmingFieldListWindow::OnEnable() {
  QmUIWindow::OnEnable();
  rt::Ref<QmFarmingFieldListWindow> self(this);
  input_ = QmInputManager::OnInputEvent().Connect([self](eQmInputEvent e, std::any payload) {
    if (QmFarmingFieldListWindow* w = self.Get()) w->OnInput(static_cast<int32_t>(e), payload);
  });
  zoom_ = CameraCtrl::OnZoomEvent().Connect([self] {
    if (QmFarmingFieldListWindow* w = self.Get()) w->EndListMode();
  });
}

void QmFarmingFieldListWindow::OnDisable() {
  input_.Disconnect();
  zoom_.Disconnect();
  OnListDisabled();
  // The dragged slot is a static shared by the farming rows, not a member of this window. The
  // search includes inactive children, since the row may already be switched off here.
  if (QmUILayoutFarmingSlot* dragged = QmUILayoutFarmingSlot::msDragSlot)
    if (QmUIDragDropItem* drag = dragged->GetGameObject()->GetComponentInChildren<QmUIDragDropItem>(true))
      drag->StopDragging();
  QmUIWindow::OnDisable();
}

void QmFarmingFieldListWindow::OnInput(int32_t inputEvent, const std::any& payload) {
  const auto e = static_cast<eQmInputEvent>(inputEvent);
  if (e == eQmInputEvent::OnDown_Ground) {
    EndListMode();
  } else if (e == eQmInputEvent::OnDown_FieldDepthChecker) {
    // A payload of another type and a pressed object that is no placement object both reach
    // KeepsListFor as null.
    const auto* pressed = std::any_cast<QmFieldDepthChecker*>(&payload);
    if (!KeepsListFor(pressed ? dynamic_cast<QmPlacementObject*>(*pressed) : nullptr)) EndListMode();
  }
}
