#pragma once
// The nickname the texts fill in (gamedata/access/qm_string_format.h): the prologue's while it
// runs, else the player's profile.

#include "gamedata/access/qm_string_format.h"

QmNicknameSource MakeQmNicknameSource();
