#pragma once
// Equipping and storing a pet. A stored pet leaves the field only when the server agreed: after
// a refusal the pet house still lists it as equipped, so it stays shown. Main thread only.

#include <cstdint>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct EquipPetRes;

// The player's own pet on the field and its buff balloons until the field's pet manager is in;
// the pet windows follow. The fallback does nothing.
class IQmPetField {
 public:
  virtual ~IQmPetField() = default;
  virtual void DespawnMyPet() = 0;
  // Spawns the pet only when one is equipped.
  virtual void SpawnMyPet() = 0;
  virtual void RemovePetBuffBalloons() = 0;
  // The pet house window, else the catch-success window, shows the changed pets.
  virtual void RefreshPetWindows() = 0;
};
rt::Seam<IQmPetField>& PetFieldSeam();

class QmRequestPet {
 public:
  static constexpr float kSendDelaySeconds = 0.5f;
  static rt::Routine _EquipPet(int64_t petUid, bool isEquip);
  static eCommonResponse OnResEquipPet_Orvik(Ref_CmdResult code, EquipPetRes& res);
};
