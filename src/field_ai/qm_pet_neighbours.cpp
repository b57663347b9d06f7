/*
 * Supplies the three seams through which the pets reach characters, handler pool and balloons,
 * each with a plain fallback behind it. Users ask a seam function for the current implementation
 * and need not know which one answers. Of the fallbacks, the pool is the one that creates and
 * destroys objects.
 */
#include "field_ai/qm_pet_neighbours.h"

#include <memory>

#include "characters/handler/qm_object_handler.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"

namespace {

constexpr const char* kPetHandlerTemplate = "Prefabs/Pet/Pet_Handler";

class StandingPets final : public IQmPetCharacters {
 public:
  // The null result means there is nothing to hold and no move will be reported.
  std::shared_ptr<void> SubscribeMoves(QmObjectHandler&, QmCharacterMoveListener) override { return nullptr; }
  // The walk runs as a coroutine on the pet's own handler, so stopping that handler's coroutines
  // ends it.
  void Move(QmObjectHandler& pet, TileCoord tile) override { pet.StartCoroutine(QmWalkNPCBody(&pet, tile)); }
  void ShowPetBuffEffect(QmObjectHandler&, int32_t) override {}
  void OnMyPetClick(QmPetAICtrl& pet) override { pet.TouchAnimation(); }
};

class PetsFromTemplate final : public IQmPetHandlerPool {
 public:
  // A missing asset, or one of another type, gives null through the cast. An instance without a
  // handler is destroyed at once, so no stray object stays in the scene.
  QmObjectHandler* SpawnPetHandler() override {
    auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(rt::Resources::Load(kPetHandlerTemplate));
    rt::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
    if (!go) return nullptr;
    if (auto* handler = go->GetComponent<QmObjectHandler>()) return handler;
    rt::Object::DestroyImmediate(go);
    return nullptr;
  }
  void DespawnPet(QmObjectHandler* handler) override {
    if (handler) rt::Object::Destroy(handler->GetGameObject());
  }
};

class NoPetBalloons final : public IQmPetBalloons {
 public:
  void RemoveExploreBalloons() override {}
  void AddExploreBalloon(QmPetAICtrl&, int64_t) override {}
  void PlaceBalloon(QmUIFieldBalloonInfo&, rt::Vector3) override {}
};

}  // namespace

// The function-local static is built on first use, so callers do not depend on the order in which
// source files initialise their statics.
rt::Seam<IQmPetCharacters>& PetCharactersSeam() {
  static rt::Seam<IQmPetCharacters> seam("IQmPetCharacters", "", [] {
    return std::shared_ptr<IQmPetCharacters>(std::make_shared<StandingPets>());
  });
  return seam;
}
RT_SEAM_AT_START(PetCharactersSeam);

rt::Seam<IQmPetHandlerPool>& PetHandlerPoolSeam() {
  static rt::Seam<IQmPetHandlerPool> seam("IQmPetHandlerPool", "", [] {
    return std::shared_ptr<IQmPetHandlerPool>(std::make_shared<PetsFromTemplate>());
  });
  return seam;
}
RT_SEAM_AT_START(PetHandlerPoolSeam);

rt::Seam<IQmPetBalloons>& PetBalloonsSeam() {
  static rt::Seam<IQmPetBalloons> seam("IQmPetBalloons", "", [] {
    return std::shared_ptr<IQmPetBalloons>(std::make_shared<NoPetBalloons>());
  });
  return seam;
}
RT_SEAM_AT_START(PetBalloonsSeam);
