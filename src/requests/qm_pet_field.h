#pragma once
// What the pet requests ask of the field (requests/qm_request_pet.h, qm_request_pet_care.h).

#include "runtime/base/seam.h"

// The player's own pet on the field and its buff balloons until the field's pet manager is in;
// the pet windows follow. The fallback does nothing.
class IQmPetField {
 public:
  virtual ~IQmPetField() = default;
  virtual void DespawnMyPet() = 0;
  // Spawns the pet only when one is equipped.
  virtual void SpawnMyPet() = 0;
  virtual void RemovePetBuffBalloons() = 0;
};
rt::Seam<IQmPetField>& PetFieldSeam();
