#pragma once
// Equipping and storing a pet. A stored pet leaves the field only when the server agreed: after
// a refusal the pet house still lists it as equipped, so it stays shown. Main thread only.

#include <cstdint>

#include "network/qm_network.h"
#include "requests/qm_pet_field.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct EquipPetRes;

class QmRequestPet {
 public:
  static constexpr float kSendDelaySeconds = 0.5f;
  static rt::Routine _EquipPet(int64_t petUid, bool isEquip);
  static eCommonResponse OnResEquipPet_Orvik(Ref_CmdResult code, EquipPetRes& res);
};
