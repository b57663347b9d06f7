#pragma once
// What the pet requests ask of the pet windows of this folder: the care window's rebuild after
// a feeding or a paid cool time, its refresh after a default action, and the pet house's rows
// and feeding selection. The air-balloon rows those replies also redraw are not
// built yet: they show nothing.

#include <cstdint>
#include <memory>

class IQmPetCareWindows;
class QmUIWindowPetHouse;

std::shared_ptr<IQmPetCareWindows> MakePetCareWindows();
// The pet house window when it was made and shows, else none (a reply opens nothing).
QmUIWindowPetHouse* QmShownPetHouse();
// The item info window's pet food: whether the player's pet stands in the field, and the care
// mode opened on it (camera to the pet, the window focused on the food).
bool QmIsMyPetInField();
void QmBeginPetCare(int32_t focusItemId);
// The pet tooltip the air-balloon window opens over a pet row (a pet in a bad mood offers feeding).
void InstallAirBalloonPetTooltip();
