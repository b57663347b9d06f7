#pragma once
// The own pet, as the code below the pet manager reaches it: its handler, the request layer's
// follower with its reactions, its moves on the plaza square, and its place on the field as the
// pet replies change it.

#include <memory>

class IQmMyPetSquareMoves;
class IQmPetField;
class IQmPetFollower;
class QmObjectHandler;

// The own pet's handler (none without the pet).
QmObjectHandler* QmMyPetHandler();
std::shared_ptr<IQmPetFollower> MakeQmMyPetFollower();
std::shared_ptr<IQmMyPetSquareMoves> MakeQmMyPetSquareMoves();
// Equipping and storing a pet respawn it through the pet manager; its buff balloons go.
std::shared_ptr<IQmPetField> MakeQmPetField();
