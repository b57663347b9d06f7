#pragma once
// The user manager's answers to the characters: the handlers' bodies, and the room characters'
// hiding and places on a field build.

#include <memory>

class IQmCharacterBodies;
class IQmRoomCharacterPlacement;

std::shared_ptr<IQmCharacterBodies> MakeQmUserMgrCharacterBodies();
std::shared_ptr<IQmRoomCharacterPlacement> MakeQmUserMgrRoomCharacterPlacement();
