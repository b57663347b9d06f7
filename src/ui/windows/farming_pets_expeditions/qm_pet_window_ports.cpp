/*
 * Connects the pet windows to their callers: a check for the player's pet, the start of pet care
 * from a food item, and the air-balloon window's pet tooltip. Windows and pets are looked up when
 * a call comes, and a missing one skips its step quietly.
 */
#include "ui/windows/farming_pets_expeditions/qm_pet_window_ports.h"

#include "requests/qm_request_pet_feeding.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field/camera/camera_ctrl.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_food_password.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_care.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "runtime/engine/transform.h"


bool QmIsMyPetInField() { return QmPetManager::MyPetAICtrl() != nullptr; }

void QmBeginPetCare(int32_t focusItemId) {
  QmUIWindowPetCare* w = QmUIMode::WindowPetCare();
  if (!w) return;
  // The camera moves only when both the pet and the camera exist; care mode begins either way.
  if (QmPetAICtrl* pet = QmPetManager::MyPetAICtrl())
    if (CameraCtrl* camera = CameraCtrl::instance()) camera->FocusTarget(pet->GetTransform());
  // Set before BeginMode, so the mode starts with the focus already in place.
  w->FocusItemId = focusItemId;
  w->BeginMode();
}

void InstallAirBalloonPetTooltip() {
  AirBalloonPetTooltipSeam().Install(QmAirBalloonPetTooltip(
      [](const std::shared_ptr<CDPet>& pet, rt::Transform* at, int32_t tooltipOptions, int32_t petOptions) {
        if (QmUIWindowPetHouseTooltip* tip = QmUIMode::WindowPetHouseTooltip())
          tip->ShowTooltipInfo(pet, at, tooltipOptions, rt::ui::UIWidget::Pivot::Center, petOptions);
      }));
}
