#pragma once
// The player's sound switches for the sound manager (foundation/sound/qm_sound_mgr.h), read
// from the local options.

#include <memory>

class IQmSoundOptions;

std::shared_ptr<IQmSoundOptions> MakeQmGameOptionSounds();
