#pragma once
// The NPC and pet handlers of the field come from one spawn pool and go back to it: a handler
// given back is parked, inactive, under the pool's object and handed out again by the next spawn
// of its template instead of a new copy. The pool's object belongs to the scene it was made in
// (its copies do too); a later scene gets a new pool on first use.

#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_pet_neighbours.h"
#include "runtime/engine/object.h"

namespace rt {
class SpawnPool;
}

class QmFieldHandlerPools final : public IQmNPCHandlerPool, public IQmPetHandlerPool {
 public:
  static constexpr const char* kNPCHandlerTemplate = "Prefabs/NPC/NPC_Handler";
  static constexpr const char* kPetHandlerTemplate = "Prefabs/Pet/Pet_Handler";

  // Under the parent at the NPCs' default position.
  QmObjectHandler* SpawnNPCHandler(rt::Transform* parent) override;
  void DespawnNPC(QmObjectHandler* handler) override;
  // Under the pool's object at the origin; the pet manager parents and places it.
  QmObjectHandler* SpawnPetHandler() override;
  void DespawnPet(QmObjectHandler* handler) override;

  // The pool, made on first use; none while no scene runs.
  rt::SpawnPool* Pool();

 private:
  QmObjectHandler* Spawn(const char* templatePath, rt::Transform* parent, rt::Vector3 position);
  void Despawn(QmObjectHandler* handler);
  rt::Ref<rt::SpawnPool> pool_;
};
