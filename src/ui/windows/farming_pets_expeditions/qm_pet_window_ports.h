#pragma once
// The pet windows' helpers for the other windows and the wiring.

#include <cstdint>
#include <memory>

// The item info window's pet food: whether the player's pet stands in the field, and the care
// mode opened on it (camera to the pet, the window focused on the food).
bool QmIsMyPetInField();
void QmBeginPetCare(int32_t focusItemId);
// The pet tooltip the air-balloon window opens over a pet row (a pet in a bad mood offers feeding).
void InstallAirBalloonPetTooltip();
