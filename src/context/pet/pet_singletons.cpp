/*
 * Puts the seven pet context singletons back one after another, the house tooltip first and
 * CDPetData last; a pet context missing from this list is not touched by the call.
 */
#include "context/pet/pet_singletons.h"

#include "context/context_singleton.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_evolution.h"
#include "context/pet/cd_pet_house.h"

void ResetPetSingletons() {
  QmContextSingleton<CDPetHouseTooltip>::Reset();
  QmContextSingleton<CDPetCare>::Reset();
  QmContextSingleton<CDPetTaming>::Reset();
  QmContextSingleton<CDPetTamingAction>::Reset();
  QmContextSingleton<CDPetProgress>::Reset();
  QmContextSingleton<CDPetEvolution>::Reset();
  QmContextSingleton<CDPetData>::Reset();
}
