#pragma once
// What the pet field asks of the catch results: the rows after a change of the house.

#include <memory>

class IQmPetField;

// The own pet in the field (through the pet manager) and the pet windows' redraw after a change.
std::shared_ptr<IQmPetField> MakeQmPetField();
