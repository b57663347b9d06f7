#include "field_ai/qm_handler_pools.h"

#include <memory>

#include "characters/handler/qm_object_handler.h"
#include "field/grid/constants.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/transform.h"

rt::SpawnPool* QmFieldHandlerPools::Pool() {
  if (!pool_) {
    rt::GameObject* go = rt::GameObject::Create("QmFieldHandlerPool");
    pool_ = go->AddComponent<rt::SpawnPool>();
  }
  return pool_.Get();
}

QmObjectHandler* QmFieldHandlerPools::Spawn(const char* templatePath, rt::Transform* parent, rt::Vector3 position) {
  // The handlers ship among the built-in resources.
  auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(rt::Resources::Load(templatePath));
  rt::SpawnPool* pool = prefab ? Pool() : nullptr;
  if (!pool) return nullptr;
  rt::Transform* copy = pool->Spawn(prefab, position, rt::Quaternion::Identity(), parent);
  if (!copy) return nullptr;
  auto* handler = copy->GetGameObject()->GetComponent<QmObjectHandler>();
  // A template without a handler is no handler: its copy goes back at once.
  if (!handler) pool->Despawn(copy);
  return handler;
}

void QmFieldHandlerPools::Despawn(QmObjectHandler* handler) {
  if (!handler) return;
  rt::Transform* copy = handler->GetTransform();
  if (pool_ && pool_->IsSpawned(copy)) {
    pool_->Despawn(copy);
    return;
  }
  // A handler this pool never handed out (made before the pool, or the pool's scene has gone).
  rt::Object::Destroy(handler->GetGameObject());
}

QmObjectHandler* QmFieldHandlerPools::SpawnNPCHandler(rt::Transform* parent) {
  return Spawn(kNPCHandlerTemplate, parent, Constants::NPC_DEFAULT_POSITION);
}

void QmFieldHandlerPools::DespawnNPC(QmObjectHandler* handler) { Despawn(handler); }

QmObjectHandler* QmFieldHandlerPools::SpawnPetHandler() { return Spawn(kPetHandlerTemplate, nullptr, rt::Vector3::Zero()); }

void QmFieldHandlerPools::DespawnPet(QmObjectHandler* handler) { Despawn(handler); }
