#pragma once
// The field set-up steps' NPCs: the friend's summoned NPCs through the NPC manager, and the
// zone-open balloons on the balloon panel. Above both, which stand beside each other.

#include <memory>

class IQmFieldTaskNpcs;

std::shared_ptr<IQmFieldTaskNpcs> MakeQmFieldTaskNpcs();
