#pragma once
// The windows' answer to what the field's action spots ask of the world above them
// (field/spots/qm_field_action_ctrl.h), every family's in one object: the shown field and the
// visited friend's home, the modes and windows a spot names, the touch reactions, the lucky-box
// group, the pet taming windows, crafting at a spot, a shared seat's check-in and the plaza's and
// the guild square's ways out with the player's level, guild and messages they ask, and the
// summoned NPCs' sit and lie.

#include <memory>

class IQmActionSpotWorld;

std::shared_ptr<IQmActionSpotWorld> MakeQmActionSpotAnswers();
