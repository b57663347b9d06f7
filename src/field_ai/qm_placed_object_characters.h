#pragma once
// The characters' half of a tap on a placed object: the player's character walks to the
// object and takes one of its free action spots (on a friend's home the friend follows), and
// the object's summoned NPCs come and go through the NPC manager.

#include <memory>

class IQmPlacedObjectCharacters;

std::shared_ptr<IQmPlacedObjectCharacters> QmMakePlacedObjectCharacters();
