/*
 * Keeps the set of users drawing with one linked material and releases that material by the way it
 * was loaded. Register and UnRegister maintain the set, and the moment it empties is stamped in
 * UserZeroTime. DestoryInfo does not look at the users, so the caller decides when a release is
 * due.
 */
#include "characters/sprites/qm_tk2d_material_info.h"

#include "runtime/base/global_reset.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"

bool QmTk2dMaterialInfo::Register(rt::sprites::SpriteMaterialUser* user) {
  if (!user) return false;
  // An id already present keeps its first user, and the result is false.
  return users_.emplace(user->MaterialUserId(), user).second;
}

void QmTk2dMaterialInfo::UnRegister(rt::sprites::SpriteMaterialUser* user, double nowSeconds) {
  if (!user) return;
  // The time is stamped just on the removal that empties the map, so a repeated UnRegister does
  // not move it.
  if (users_.erase(user->MaterialUserId()) > 0 && users_.empty()) UserZeroTime = nowSeconds;
}

bool QmTk2dMaterialInfo::HasUser(const rt::sprites::SpriteMaterialUser* user) const {
  if (!user) return false;
  auto it = users_.find(user->MaterialUserId());
  // The pointer is compared too, since another user could be registered under the same id.
  return it != users_.end() && it->second == user;
}

void QmTk2dMaterialInfo::DestoryInfo(bool onlyTexture, bool allowDestroyingAssetMaterial) {
  if (!LoadedMaterial) return;
  auto destroyTexture = [&](std::string_view property) {
    if (auto t = LoadedMaterial->GetTexture(property)) {
      // Detached first, so the material does not go on pointing at a destroyed texture.
      LoadedMaterial->SetTexture(property, nullptr);
      // Bundle textures are ours to end; resources textures are only let go.
      if (LoadType == eLoadType::AssetBundle) rt::Object::DestroyImmediate(t.get(), allowDestroyingAssetMaterial);
    }
  };
  switch (LoadType) {
    case eLoadType::Resources:
    case eLoadType::AssetBundle:
      destroyTexture("_MainTex");
      destroyTexture("_MaskTex");
      if (!onlyTexture) rt::Object::DestroyImmediate(LoadedMaterial.get(), allowDestroyingAssetMaterial);
      break;
    // Here the textures are left alone and onlyTexture has no effect.
    case eLoadType::NGUIAtlas:
      rt::Object::DestroyImmediate(LoadedMaterial.get(), false);
      break;
  }
  LoadedMaterial.reset();
}

void QmTk2dMaterialInfo::InstallAsLinkRecord() {
  rt::sprites::MaterialLinkRecord::factory = [] { return std::make_shared<QmTk2dMaterialInfo>(); };
}

// The wiring installs the game's records and links into the collections' static slots; a reset
// puts the collections back to their own plain behaviour.
RT_GLOBAL_RESET(rt::kResetStageUi + 5, "QmTk2dMaterialInfo::InstallAsLinkRecord", [] {
  rt::sprites::MaterialLinkRecord::factory = nullptr;
  rt::sprites::SpriteCollectionData::SetMaterialProvider(nullptr);
})
