#pragma once
// The own pet, as the code below the pet manager reaches it: its handler, the request layer's
// follower with its reactions, and its moves on the plaza square.

#include <memory>

class IQmMyPetSquareMoves;
class IQmPetFollower;
class QmObjectHandler;

// The own pet's handler (none without the pet).
QmObjectHandler* QmMyPetHandler();
std::shared_ptr<IQmPetFollower> MakeQmMyPetFollower();
std::shared_ptr<IQmMyPetSquareMoves> MakeQmMyPetSquareMoves();
