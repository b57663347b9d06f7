#pragma once
// One linked material of a sprite collection at run time: where it is loaded from, whether it
// is loaded, and who draws with it. Users are counted by their instance id; a user unregisters
// before it goes away (renderers and sprites do so when they are cleared or disabled), so the
// record never calls a user that is gone.

#include <map>
#include <memory>
#include <string>

#include "runtime/sprites/sprite_collection.h"

namespace rt {
class Material;
}

class QmTk2dMaterialInfo : public rt::sprites::MaterialLinkRecord {
 public:
  enum class eStatus { None = 0, WaitLoading = 1, Loading = 2, Complete = 3, WaitReLoading = 4, Failed = 5 };
  enum class eLoadType { Resources = 0, AssetBundle = 1, NGUIAtlas = 2 };

  std::shared_ptr<rt::Material> LoadedMaterial;
  int Index = -1;  // the material id inside its collection, -1 until set up
  eStatus CurrentStatus = eStatus::None;
  eLoadType LoadType = eLoadType::Resources;
  std::string MaterialResourcesPath;
  std::string MaterialAssetBundleName;
  // Seconds of the clock given to UnRegister when the last user left (for delayed unloading).
  double UserZeroTime = 0;

  // False for none or a user already present.
  bool Register(rt::sprites::SpriteMaterialUser* user);
  void UnRegister(rt::sprites::SpriteMaterialUser* user, double nowSeconds = 0);
  bool IsUserZero() const { return users_.empty(); }
  int UserCount() const { return static_cast<int>(users_.size()); }
  bool HasUser(const rt::sprites::SpriteMaterialUser* user) const;
  // Releases the loaded material by its load type and forgets it.
  void DestoryInfo(bool onlyTexture, bool allowDestroyingAssetMaterial);

  // Makes collections read from bundles carry this record for every material link.
  static void InstallAsLinkRecord();

 private:
  std::map<int, rt::sprites::SpriteMaterialUser*> users_;
};
