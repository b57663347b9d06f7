#include "skeletal/sprites/qm_tk2d_material_info.h"

#include <cmath>
#include <vector>

#include "runtime/base/global_reset.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/time.h"

QmTk2dMaterialInfo::QmTk2dMaterialInfo() : UserZeroTime(rt::Time::RealtimeSinceStartup()) {}

bool QmTk2dMaterialInfo::Register(ITk2dMaterialUser* user) {
  if (!user) return false;
  const int id = user->MaterialUserId();
  if (UserDic.count(id)) return false;
  auto* object = dynamic_cast<rt::Object*>(user);
  UserDic[id] = User{rt::Ref<rt::Object>(object), object != nullptr, user};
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

bool QmTk2dMaterialInfo::HasUser(const ITk2dMaterialUser* user) const {
  if (!user) return false;
  auto it = UserDic.find(user->MaterialUserId());
  return it != UserDic.end() && it->second.user == user && !it->second.Gone();
}

float QmTk2dMaterialInfo::UserZeroElapsedSeconds() const { return rt::Time::RealtimeSinceStartup() - UserZeroTime; }

void QmTk2dMaterialInfo::OnMaterialLoaded(rt::sprites::SpriteCollectionData& collection) {
  if (UserDic.empty()) return;
  std::vector<int> gone;
  // A callback may register or unregister users: walk a copy.
  const auto users = UserDic;
  for (const auto& [id, entry] : users) {
    if (entry.Gone()) {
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
      // The atlas owns its material: only our hold on it goes.
      LoadedMaterial.reset();
      break;
  }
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
