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
#include "context/inventory/cd_popup_extend.h"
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

QmUIWindowPetCatchSuccess* ShownCatchSuccess() {
  QmUIWindowPetCatchSuccess* w = QmUIMode::WindowPetCatchSuccess();
  return w && w->IsShowWindow() ? w : nullptr;
}

// Only a shown window is fetched: the taming scene's windows are not made just to be closed.
void CloseIfShown(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  if (mgr && mgr->IsShowWindow(type)) QmUIWindow::CloseWindow(mgr->GetWindow(type));
}

class CatchHouseWindows final : public IQmPetHouseWindows {
 public:
  explicit CatchHouseWindows(std::shared_ptr<IQmPetHouseWindows> previous) : previous_(std::move(previous)) {}

  void ShowCaughtPet() override {
    CloseIfShown(eQmWindowType::Pet_TamBG);
    CloseIfShown(eQmWindowType::Pet_Action);
    if (QmUIWindowPetCatchSuccess* w = QmUIMode::WindowPetCatchSuccess()) w->ShowPetCatch();
    if (previous_) previous_->ShowCaughtPet();
  }
  void PetRenamed(const std::shared_ptr<CDPet>& pet) override {
    if (QmUIWindowPetPopupInfo* info = QmUIMode::WindowPetPopupInfo(); info && info->IsShowWindow())
      info->OnEndRenamePet(pet ? pet->PetName().value_or("") : "");
    if (QmUIWindowPetHouse* house = QmShownPetHouse()) house->UpdatePetInfo(pet);
    if (QmUIWindowPetCatchSuccess* w = ShownCatchSuccess()) w->UpdatePetInfo(pet);
    // The air-balloon party list shows pet names too.
    if (QmUIWindowAirBalloonMain* balloon = QmUIMode::WindowAirBalloonMain(); balloon && balloon->IsShowWindow())
      balloon->UpdatePetInfo(pet);
    if (previous_) previous_->PetRenamed(pet);
  }

  void ShowEvolutionResult(int32_t petId, int32_t evolutionStep) override {
    if (QmUIWindowPetEvolutionResult* w = QmUIMode::WindowPetEvolutionResult()) w->SetInfo(petId, evolutionStep);
    if (previous_) previous_->ShowEvolutionResult(petId, evolutionStep);
  }
  void UpdatePetHouse() override {
    if (QmUIWindowPetHouse* house = QmShownPetHouse()) house->UpdateInfo();
    if (previous_) previous_->UpdatePetHouse();
  }
  void ResetTamingFood() override {
    if (previous_) previous_->ResetTamingFood();
  }
  void ShowTamingPet(int32_t petId, int32_t grade) override {
    if (previous_) previous_->ShowTamingPet(petId, grade);
  }
  void StartCatchGame(int32_t foodItemId, bool isSuccess, int32_t petId, int32_t buffId) override {
    if (previous_) previous_->StartCatchGame(foodItemId, isSuccess, petId, buffId);
  }
  void ShowPetHouseExpanded(int32_t beforePetHouseId, int32_t afterPetHouseId) override {
    if (previous_) previous_->ShowPetHouseExpanded(beforePetHouseId, afterPetHouseId);
  }
  void ShowExploreReward(const ConfirmExplorePetRes& res) override {
    if (previous_) previous_->ShowExploreReward(res);
  }

 private:
  std::shared_ptr<IQmPetHouseWindows> previous_;
};

// Equipping and storing a pet respawn the own pet through the pet manager; the pet house
// window, else the catch-success window, shows the changed pets.
class PetField final : public IQmPetField {
 public:
  void DespawnMyPet() override {
    if (QmPetManager* pets = QmPetManager::Get()) pets->DespawnMyPet();
  }
  void SpawnMyPet() override {
    if (QmPetManager* pets = QmPetManager::Get()) pets->SpawnMyPet();
  }
  void RemovePetBuffBalloons() override { PetBalloonsSeam().Get().RemoveExploreBalloons(); }
  void RefreshPetWindows() override {
    if (QmUIWindowPetHouse* house = QmShownPetHouse())
      house->UpdateInfo();
    else if (QmUIWindowPetCatchSuccess* w = ShownCatchSuccess())
      w->UpdateScrollView();
  }
};

}  // namespace

std::shared_ptr<IQmPetHouseWindows> MakePetCatchHouseWindows(std::shared_ptr<IQmPetHouseWindows> previous) {
  return std::make_shared<CatchHouseWindows>(std::move(previous));
}
std::shared_ptr<IQmPetField> MakeQmPetField() { return std::make_shared<PetField>(); }
