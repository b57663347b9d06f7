#pragma once
// Atlas textures stay in memory only while something shows them: every user of an atlas
// (enabled sprites, the field's sprite collections, the lucky box's icons) registers and
// unregisters; the atlas's material is loaded from its bundle for the first user and, for
// auto-destroy atlases, destroyed once it has had no user for UnLoadWaitSeconds, unless a new
// user came first. The per-atlas record lives here, beside the atlas (the toolkit's atlas knows
// no game types).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/base/date_time.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace rt {
class Material;
}
namespace rt::ui {
class UIAtlas;
}

class QmUIAtlasMaterialInfo {
 public:
  enum class eDestroyType { NoUse = 0, DontDestroy = 1, AutoDestroy = 2 };
  enum class eLoadType { Resources = 0, AssetBundle = 1 };

  QmUIAtlasMaterialInfo();

  std::string ShaderName;
  // Its last element is the asset name in the bundle: a PNG or JPEG picture that becomes the
  // material's "_MainTex".
  std::string MaterialResourcesPath;
  std::string MaterialAssetBundleName;
  eDestroyType MaterialDestroyType = eDestroyType::NoUse;
  eLoadType LoadType = eLoadType::Resources;
  std::shared_ptr<rt::Material> LoadedMaterial;
  rt::DateTime UserZeroTime;

  bool IsUserZero() const { return m_UserCount < 1; }
  int32_t UserCount() const { return m_UserCount; }
  float UserZeroElapsedSeconds() const;

  void Register() { ++m_UserCount; }
  void UnRegister();
  void UnloadAsset();
  void DestoryInfo();

 private:
  int32_t m_UserCount = 0;
};

class QmUIAtlasMaterialMgr : public rt::Component {
 public:
  static QmUIAtlasMaterialMgr* Get();
  static bool IsInstancing();
  static bool IsAllowRegister() { return !IsPanoramaMode; }

  static inline bool IsPanoramaMode = false;
  static inline float UnLoadWaitSeconds = 1.0f;
  static std::map<std::string, std::shared_ptr<QmUIAtlasMaterialInfo>>& ZeroUserInfoDic();
  static std::set<std::string>& LoadFailHashSet();
  // The record of an atlas (none: the atlas keeps its own material, nothing is counted).
  static void SetMaterialInfo(rt::ui::UIAtlas* atlas, std::shared_ptr<QmUIAtlasMaterialInfo> info);
  static std::shared_ptr<QmUIAtlasMaterialInfo> MaterialInfo(const rt::ui::UIAtlas* atlas);

  static void Register(rt::ui::UIAtlas* atlas);
  static void UnRegister(rt::ui::UIAtlas* atlas);
  static void Register(const std::string& spriteName);
  static void UnRegister(const std::string& spriteName);
  static void LoadMaterial(QmUIAtlasMaterialInfo* info);
  static std::shared_ptr<rt::Material> InstantiateMaterial(const rt::Material* mat, const std::string& shaderName);
  static void ClearAll();
  void Init() {}

  // Counting follows the toolkit's sprites from here on (their register hooks).
  static void InstallSpriteHooks();
  // Every static back to its start, the manager and the records forgotten; for tests and the
  // game's reset.
  static void Reset();

 protected:
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
};

