#include "context/pet/qm_pet_neighbours.h"

#include "foundation/ui_services/qm_ui_services.h"

rt::Seam<IQmPetWindows>& PetWindowsSeam() {
  static rt::Seam<IQmPetWindows> seam("PetWindowsSeam", "windows",
                                      [] { return std::shared_ptr<IQmPetWindows>(std::make_shared<QmNoPetWindows>()); });
  return seam;
}
RT_SEAM_AT_START(PetWindowsSeam);

bool QmPetNeighbours::IsWindowShown(eQmWindowType type) {
  IQmUiPresenter& presenter = QmUiServices::Presenter();
  rt::Component* window = presenter.GetWindow(type);
  return window != nullptr && presenter.IsShowWindow(window);
}
