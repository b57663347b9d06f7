#pragma once
// The room characters as their handlers answer for them: the own room character's spawn, stand
// and action-spot character, the hiding under full-screen windows and the rebuild of the
// player's avatars.

#include <memory>

class IQmRoomCharacters;
class IQmSpotCharacter;

std::shared_ptr<IQmRoomCharacters> MakeQmHandlerRoomCharacters();
// The own room character stands (not forced).
void QmStandOwnRoomCharacter();
// The own room character at an action spot (none without it).
std::shared_ptr<IQmSpotCharacter> QmMyRoomSpotCharacter();
// The player's avatars, the character and its copies, are built again.
void QmInitMyCharObjectsAll();
