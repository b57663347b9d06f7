/*
 * Provides the seam through which pet requests reach the field, with a fallback that lets them run
 * when nothing there answers.
 */
#include "requests/qm_pet_field.h"

#include <memory>

namespace {
class NoPetField final : public IQmPetField, public rt::SeamFallback {
 public:
  void DespawnMyPet() override {}
  void SpawnMyPet() override {}
  void RemovePetBuffBalloons() override {}
};
}  // namespace

rt::Seam<IQmPetField>& PetFieldSeam() {
  static rt::Seam<IQmPetField> seam("IQmPetField", "field AI", [] {
    return std::shared_ptr<IQmPetField>(std::make_shared<NoPetField>());
  });
  return seam;
}
RT_SEAM_AT_START(PetFieldSeam);
