#pragma once
// One linked material of a sprite collection at run time: where it is loaded from, how far it
// is loaded, the material once it is, and the users (sprites, skeleton renderers) that draw with
// it. A material with no user left is unloaded by the material manager some seconds later.

#include <map>
#include <memory>
#include <string>

#include "runtime/engine/object.h"
#include "runtime/sprites/sprite_collection.h"

namespace rt {
class Material;
}

using ITk2dMaterialUser = rt::sprites::SpriteMaterialUser;

class QmTk2dMaterialInfo : public rt::sprites::MaterialLinkRecord {
 public:
  enum class eState : int32_t { None = 0, WaitLoading = 1, Loading = 2, Complete = 3, WaitReLoading = 4, Failed = 5 };
  enum class eLoadType : int32_t { Resources = 0, AssetBundle = 1, NGUIAtlas = 2 };

  QmTk2dMaterialInfo();

  std::shared_ptr<rt::Material> LoadedMaterial;
  int32_t Index = -1;  // the material id inside its collection, -1 until set up
  eState CurrentStatus = eState::None;
  eLoadType LoadType = eLoadType::Resources;
  std::string MaterialResourcesPath;
  std::string MaterialAssetBundleName;
  // Users by their id. An engine-object user is held by a handle that reads as none once it is
  // gone; any other user (a renderer's helper) unregisters before it goes away.
  struct User {
    rt::Ref<rt::Object> life;
    bool tracked = false;  // the user is an engine object: `life` tells whether it is still there
    ITk2dMaterialUser* user = nullptr;
    bool Gone() const { return tracked && !life; }
  };
  std::map<int, User> UserDic;
  float UserZeroTime = 0;  // seconds since start-up on the real clock

  // False for none or a user already present.
  bool Register(ITk2dMaterialUser* user);
  void UnRegister(ITk2dMaterialUser* user);
  void UnRegisterAll(float adjustSeconds);
  bool IsUserZero() const { return UserDic.empty(); }
  int32_t UserCount() const { return static_cast<int32_t>(UserDic.size()); }
  bool HasUser(const ITk2dMaterialUser* user) const;
  float UserZeroElapsedSeconds() const;
  // Tells every live user that the material arrived; gone ones are dropped.
  void OnMaterialLoaded(rt::sprites::SpriteCollectionData& collection);
  // Releases the material (or only its textures); nothing without a loaded material.
  void DestoryInfo(bool onlyTexture, bool allowDestroyingAssetMaterial);

  // Makes collections read from bundles carry this record for every material link.
  static void InstallAsLinkRecord();
};
