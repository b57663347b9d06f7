/*
 * Gives the taming cut scene seam a function that looks up the taming background window on each
 * call and hands it the cut scene name.
 */
#include "ui/windows/farming_pets_expeditions/qm_pet_taming_ports.h"

#include <string>

#include "field/placement/qm_field_taming.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_taming.h"

void InstallPetTamingCutScene() {
  TamingCutSceneSeam().Install(QmTamingCutScene([](const std::string& cutSceneName) {
    // Without that window the name is dropped.
    if (QmUIWindowPetTamBg* scene = QmUIMode::WindowPetTamBg()) scene->SetCutScene(cutSceneName);
  }));
}
