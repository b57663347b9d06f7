/*
 * Lets the pet code change the own pet in the field through an interface, without reaching for the
 * pet manager itself. The object keeps no state and fetches the manager on each call, so it stays
 * usable when the manager is replaced between calls.
 */
#include "ui/windows/farming_pets_expeditions/qm_pet_catch_ports.h"

#include <optional>
#include <utility>

#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field_ai/qm_pet_neighbours.h"
#include "requests/qm_request_pet.h"
#include "requests/qm_request_pet_care.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "context/client_data.h"
#include "context/extend/cd_popup_extend.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "ui/windows/farming_pets_expeditions/qm_pet_window_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_evolution.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"

namespace {

// Equipping and storing a pet respawn the own pet through the pet manager.
class PetField final : public IQmPetField {
 public:
  // Without a manager this does nothing and reports nothing. A respawn takes two calls, this one
  // and then SpawnMyPet, and the caller keeps that order.
  void DespawnMyPet() override {
    if (QmPetManager* pets = QmPetManager::Get()) pets->DespawnMyPet();
  }
  void SpawnMyPet() override {
    if (QmPetManager* pets = QmPetManager::Get()) pets->SpawnMyPet();
  }
  // Reached through the balloon seam, so it does not depend on a living pet manager.
  void RemovePetBuffBalloons() override { PetBalloonsSeam().Get().RemoveExploreBalloons(); }
};

}  // namespace

std::shared_ptr<IQmPetField> MakeQmPetField() { return std::make_shared<PetField>(); }
