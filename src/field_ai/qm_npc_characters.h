#pragma once
// The NPCs walk, wander, eat and talk through the characters' own movement, actions and titles.

#include <memory>

class IQmNPCCharacters;

std::shared_ptr<IQmNPCCharacters> MakeQmCharacterNPCs();
