#pragma once
// The home's balloon panel and the field AI's managers, as each sees the other: the pets' explore
// balloons, the contexts' balloons (the own pet's explore balloon among them) and the NPCs out
// as the summon balloons count them. They sit here, above both: the panel and the managers stand
// beside each other.

#include <memory>

class IQmBalloonNPCs;
class IQmFieldBalloons;
class IQmPetBalloons;

std::shared_ptr<IQmPetBalloons> MakeQmPanelPetBalloons();
std::shared_ptr<IQmFieldBalloons> MakeQmPanelFieldBalloons();
std::shared_ptr<IQmBalloonNPCs> MakeQmManagerBalloonNPCs();
