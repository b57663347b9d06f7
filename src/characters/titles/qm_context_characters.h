#pragma once
// What the player-state contexts ask of the characters: the room's own avatar shows the buffs
// it has and its name plate follows a title change, and the player's own displayed characters
// rebuild after a look change. The client's wiring installs it into ContextCharactersSeam.

#include <memory>

#include "context/context_neighbours.h"

std::shared_ptr<IQmContextCharacters> MakeContextCharacters();
