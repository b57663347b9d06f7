#include "field/sprites/qm_tk2d_material_info.h"

#include <cmath>
#include <vector>

#include "runtime/engine/render/material.h"
#include "runtime/engine/time.h"

QmTk2dMaterialInfo::QmTk2dMaterialInfo() : UserZeroTime(rt::Time::RealtimeSinceStartup()) {}

bool QmTk2dMaterialInfo::Register(ITk2dMaterialUser* user) {
  if (!user) return false;
  const int id = user->MaterialUserId();
  if (UserDic.count(id)) return false;
  UserDic[id] = User{rt::Ref<rt::Object>(dynamic_cast<rt::Object*>(user)), user};
  return true;
}

void QmTk2dMaterialInfo::UnRegister(ITk2dMaterialUser* user) {
  if (!user) return;
  UserDic.erase(user->MaterialUserId());
  // Every call that leaves no user restarts the delay, whether or not it removed one.
  if (UserDic.empty()) UserZeroTime = rt::Time::RealtimeSinceStartup();
}

void QmTk2dMaterialInfo::UnRegisterAll(float adjustSeconds) {
  UserDic.clear();
  UserZeroTime = rt::Time::RealtimeSinceStartup() - std::ceil(adjustSeconds);
}

float QmTk2dMaterialInfo::UserZeroElapsedSeconds() const { return rt::Time::RealtimeSinceStartup() - UserZeroTime; }

void QmTk2dMaterialInfo::OnMaterialLoaded(rt::sprites::SpriteCollectionData& collection) {
  if (UserDic.empty()) return;
  std::vector<int> gone;
  // A callback may register or unregister users: walk a copy.
  const auto users = UserDic;
  for (const auto& [id, entry] : users) {
    if (!entry.life) {
      gone.push_back(id);
      continue;
    }
    entry.user->OnMaterialLoaded(collection, *this);
  }
  for (int id : gone) UserDic.erase(id);
}

void QmTk2dMaterialInfo::DestoryInfo(bool onlyTexture, bool /*allowDestroyingAssetMaterial*/) {
  if (!LoadedMaterial) return;
  switch (LoadType) {
    case eLoadType::Resources:
    case eLoadType::AssetBundle:
      // Our materials own their textures: releasing them frees the pictures; the material
      // object stays for its users while only the textures go.
      LoadedMaterial->SetTexture("_MainTex", nullptr);
      if (LoadedMaterial->HasProperty("_MaskTex")) LoadedMaterial->SetTexture("_MaskTex", nullptr);
      if (!onlyTexture) LoadedMaterial.reset();
      break;
    case eLoadType::NGUIAtlas:
      LoadedMaterial.reset();
      break;
  }
}
