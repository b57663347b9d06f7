#pragma once
// The windows' answer to what the field's action spots ask of the world above them
// (field/spots/qm_field_action_ctrl.h), every family's in one object: the exchange machine's
// empty start, the lucky-box group, the pet taming windows and mode, crafting at a spot, and the
// plaza's and the guild square's ways out with the player's level, guild and messages they ask.

#include <memory>

class IQmActionSpotWorld;

std::shared_ptr<IQmActionSpotWorld> MakeQmActionSpotAnswers();
