/*
 * Keeps a name-to-collection map of weak entries, filled through Register, so that shared meshes
 * can be destroyed in one sweep.
 */
#include "field/sprites/qm_tk2d_collection_mgr.h"

#include "field/field_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "runtime/sprites/sprite_collection.h"

using rt::sprites::SpriteCollectionData;

void QmTk2dCollectionMgr::Register(SpriteCollectionData* collection) {
  if (!rt::Application::IsPlaying() || !rt::IsAlive(collection)) return;
  auto it = sRegisterDic.find(collection->Name());
  // An entry whose collection has died does not block the name; it is overwritten below.
  if (it != sRegisterDic.end() && it->second) return;
  sRegisterDic[collection->Name()] = rt::Ref<SpriteCollectionData>(collection);
}

void QmTk2dCollectionMgr::UnRegister(SpriteCollectionData* collection) {
  if (!rt::Application::IsPlaying() || !collection) return;
  auto it = sRegisterDic.find(collection->Name());
  // A collection that was refused because its name was taken must not remove the holder's entry,
  // so the pointer is compared too.
  if (it != sRegisterDic.end() && it->second.Get() == collection) sRegisterDic.erase(it);
}

void QmTk2dCollectionMgr::UnRegisterAll() { sRegisterDic.clear(); }

void QmTk2dCollectionMgr::DestroyAllCommonMesh() {
  // Dead entries are skipped, and the map itself stays as it is.
  for (auto& [name, ref] : sRegisterDic)
    if (SpriteCollectionData* c = ref.Get()) c->DestroyCommonMesh();
}

// The wiring hooks Register into the collections' resolve step; a reset takes both back.
RT_GLOBAL_RESET(kQmResetStageField, "QmTk2dCollectionMgr", [] {
  QmTk2dCollectionMgr::UnRegisterAll();
  SpriteCollectionData::onInstanceResolved = nullptr;
})
