#pragma once
// The pets move through the characters' own movement; a tap on the own pet begins its care.

#include <memory>

class IQmPetCharacters;

std::shared_ptr<IQmPetCharacters> MakeQmCharacterPets();
