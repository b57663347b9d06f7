#pragma once
// What the pet field and the main menu ask of the catch results: the rows after a change of the
// house, and the main menu's button for a pet still waiting, laid over the install before it.

#include <memory>

class IQmMainMenuWindows;
class IQmPetField;

// The own pet in the field (through the pet manager) and the pet windows' redraw after a change.
std::shared_ptr<IQmPetField> MakeQmPetField();
std::shared_ptr<IQmMainMenuWindows> MakePetCatchMainMenu(std::shared_ptr<IQmMainMenuWindows> previous);
