#include "context/pet/qm_pet_neighbours.h"

#include "foundation/ui_services/qm_ui_services.h"
#include "assets/qm_reset_stage.h"

std::function<bool()> QmPetNeighbours::HasMyPetAICtrl;
std::function<void(bool)> QmPetNeighbours::SetMyPetAngry;
std::function<void(int64_t)> QmPetNeighbours::ShowExploreBallon;
std::function<bool(int32_t)> QmPetNeighbours::RemoveBalloon;
std::function<void()> QmPetNeighbours::PetCareOnEndDefaultAction;
std::function<void()> QmPetNeighbours::PetCareOnEndGiveFood;

bool QmPetNeighbours::IsWindowShown(eQmWindowType type) {
  IQmUiPresenter& presenter = QmUiServices::Presenter();
  rt::Component* window = presenter.GetWindow(type);
  return window != nullptr && presenter.IsShowWindow(window);
}

void QmPetNeighbours::Reset() {
  HasMyPetAICtrl = nullptr;
  SetMyPetAngry = nullptr;
  ShowExploreBallon = nullptr;
  RemoveBalloon = nullptr;
  PetCareOnEndDefaultAction = nullptr;
  PetCareOnEndGiveFood = nullptr;
}
RT_GLOBAL_RESET(kQmResetStageContext, "QmPetNeighbours::Reset", &QmPetNeighbours::Reset)
