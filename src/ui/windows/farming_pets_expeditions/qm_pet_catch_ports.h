#pragma once
// What the pet replies, the pet field and the main menu ask of the catch results and the pet
// info popup: the caught pet shown (the taming scene's windows closing), its rows and the popup
// redrawn after a rename, the rows after a change of the house. Each window answer is laid over the install before it, which keeps every
// other answer.

#include <memory>

class IQmPetField;
class IQmPetHouseWindows;

std::shared_ptr<IQmPetHouseWindows> MakePetCatchHouseWindows(std::shared_ptr<IQmPetHouseWindows> previous);
// The own pet in the field (through the pet manager) and the pet windows' redraw after a change.
std::shared_ptr<IQmPetField> MakeQmPetField();
