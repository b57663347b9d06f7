#pragma once
// What the pet replies, the pet field and the main menu ask of the catch results and the pet
// info popup: the caught pet shown (the taming scene's windows closing), its rows and the popup
// redrawn after a rename, the rows after a change of the house, and the main menu's button for
// a pet still waiting. Each is laid over the install before it, which keeps every other answer.

#include <memory>

class IQmMainMenuWindows;
class IQmPetField;
class IQmPetHouseWindows;

std::shared_ptr<IQmPetHouseWindows> MakePetCatchHouseWindows(std::shared_ptr<IQmPetHouseWindows> previous);
std::shared_ptr<IQmPetField> MakePetCatchField(std::shared_ptr<IQmPetField> previous);
std::shared_ptr<IQmMainMenuWindows> MakePetCatchMainMenu(std::shared_ptr<IQmMainMenuWindows> previous);
