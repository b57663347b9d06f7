#pragma once
// What the pets ask of the subsystems around them: the characters' move events, walks, buff
// effects and pet taps; the pool of pet handlers; the pet balloons of the balloon panel. Each
// fallback gives the least a pet needs to stand beside its owner.

#include <cstdint>
#include <functional>
#include <memory>

#include "field/grid/tile_coord.h"
#include "runtime/base/seam.h"

#include "runtime/engine/math/vector3.h"

class QmObjectHandler;
class QmPetAICtrl;
class QmUIFieldBalloonInfo;

// The move events of one character.
struct QmCharacterMoveListener {
  std::function<void()> onMoveStart;
  std::function<void()> onMoveComplete;
  // Placed on the tile without walking.
  std::function<void(TileCoord)> onMoveDirectly;
};

// The characters' side of a pet (the client's wiring binds the characters' movement). The
// fallback raises no move events (pets stand where they were placed until the characters report walks), walks a pet along
// the path finder's route, shows no buff effect and answers a tap on the own pet with its touch
// animation only.
class IQmPetCharacters {
 public:
  virtual ~IQmPetCharacters() = default;
  // Listens to the character's moves while the returned subscription is held.
  virtual std::shared_ptr<void> SubscribeMoves(QmObjectHandler& handler, QmCharacterMoveListener listener) = 0;
  // The pet walks to the tile, its route from the path finder.
  virtual void Move(QmObjectHandler& pet, TileCoord tile) = 0;
  // The owner shows the pet's buff effect.
  virtual void ShowPetBuffEffect(QmObjectHandler& owner, int32_t petId) = 0;
  // The player tapped the own pet (the touch animation, then pet care).
  virtual void OnMyPetClick(QmPetAICtrl& pet) = 0;
};
rt::Seam<IQmPetCharacters>& PetCharactersSeam();

// Where pet handlers come from and go back to (the field's handler pool in the client). The fallback makes
// each from the "Prefabs/Pet/Pet_Handler" template and destroys it when given back.
class IQmPetHandlerPool {
 public:
  virtual ~IQmPetHandlerPool() = default;
  virtual QmObjectHandler* SpawnPetHandler() = 0;
  virtual void DespawnPet(QmObjectHandler* handler) = 0;
};
rt::Seam<IQmPetHandlerPool>& PetHandlerPoolSeam();

// The pets' balloons on the home's balloon panel (installed by the client's wiring; the
// fallback shows none).
class IQmPetBalloons {
 public:
  virtual ~IQmPetBalloons() = default;
  // Every pet explore balloon goes.
  virtual void RemoveExploreBalloons() = 0;
  // The explore-complete balloon over the own pet (keyed by the pet's unique id), appearing.
  virtual void AddExploreBalloon(QmPetAICtrl& pet, int64_t petUid) = 0;
  // The balloon's field point follows the pet.
  virtual void PlaceBalloon(QmUIFieldBalloonInfo& balloon, rt::Vector3 worldPos) = 0;
};
rt::Seam<IQmPetBalloons>& PetBalloonsSeam();
