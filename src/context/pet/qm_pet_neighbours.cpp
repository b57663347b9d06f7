/*
 * Asks the UI presenter afresh on each call and caches nothing; a type without a window counts as
 * not shown.
 */
#include "context/pet/qm_pet_neighbours.h"

#include "foundation/ui_services/qm_ui_services.h"

bool QmPetNeighbours::IsWindowShown(eQmWindowType type) {
  IQmUiPresenter& presenter = QmUiServices::Presenter();
  rt::Component* window = presenter.GetWindow(type);
  return window != nullptr && presenter.IsShowWindow(window);
}
