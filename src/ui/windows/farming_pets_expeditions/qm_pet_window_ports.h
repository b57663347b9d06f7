#pragma once
// What the pet requests ask of the pet windows of this folder: the care window's rebuild after
// a feeding or a paid cool time, its refresh after a default action, and the pet house's rows
// and feeding selection. The air-balloon rows those replies also redraw are not
// built yet: they show nothing.

#include <memory>

class IQmPetCareWindows;
class IQmItemInfoNeighbours;
class IQmSlotPetHouseWindow;
class QmUIWindowPetHouse;

std::shared_ptr<IQmPetCareWindows> MakePetCareWindows();
// The pet house window when it was made and shows, else none (a reply opens nothing).
QmUIWindowPetHouse* QmShownPetHouse();
// The pet house rows' view of their window: whether it is feeding.
std::shared_ptr<IQmSlotPetHouseWindow> MakePetHouseRowsWindow();
// The item info window's pet food (the care mode focused on the food) and food plate (the code
// keypad and its unlock) actions; the others go on to `previous`.
std::shared_ptr<IQmItemInfoNeighbours> MakeFarmingItemInfoNeighbours(std::shared_ptr<IQmItemInfoNeighbours> previous);
// The pet tooltip the air-balloon window opens over a pet row (a pet in a bad mood offers feeding).
void InstallAirBalloonPetTooltip();
