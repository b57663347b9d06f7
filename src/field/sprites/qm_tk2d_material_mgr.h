#pragma once
// Loads linked sprite-collection materials when their first user registers (at once, or in the
// background with a limit on loads running together), and unloads a material some seconds after
// its last user left. Every bundle a load opens is closed again when the load is done.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/qm_singleton_instance.h"
#include "skeletal/sprites/qm_tk2d_material_info.h"
#include "runtime/engine/component.h"

class IQmTk2dMaterialMgr;

// How long, in seconds, a material of each kind of user waits before it is destroyed (-1: never).
// The manager's unload waits for UnLoadWaitSeconds instead; nothing reads these yet.
struct QmTk2dMaterialDestroyInfo {
  float girl01 = 15;
  float boy01 = 15;
  float npc = 1;
  float objs = -1;
};

class QmTk2dMaterialMgr : public rt::Component, public QmSingletonInstance<QmTk2dMaterialMgr> {
 public:
  enum class eLoadType : int32_t { Normal = 0, Async = 1 };

  struct QmTk2dMaterialLoadInfo {
    std::string CollectionName;
    rt::Ref<rt::sprites::SpriteCollectionData> Collection;
  };
  struct QmTk2dMaterialAsyncLoadWaitInfo {
    rt::Ref<rt::sprites::SpriteCollectionData> Collection;
    std::weak_ptr<QmTk2dMaterialInfo> MaterialInfo;
    std::string AssetbundleName;
  };

  static inline bool AllowMaterialForceUnLoad = false;
  static inline bool IsAllowUnRegister = true;
  static inline bool UseLowTexture = false;
  static inline float UnLoadWaitSeconds = 1.0f;
  static inline int32_t RawAsyncLoadingCount = 3;
  static inline bool AllowDestroyAssetMaterial = true;
  static inline eLoadType LoadType = eLoadType::Normal;
  static inline int32_t CurrentAsyncLoadCount = 0;
  static constexpr int32_t ForceUnLoadDivisionCount = 5;

  static QmTk2dMaterialMgr* Get();
  // The manager as the collection links reach it (for Tk2dMaterialMgrSeam).
  static std::shared_ptr<IQmTk2dMaterialMgr> AsLinksManager();
  void Init() {}

  // A user registered for a material that is not loaded yet.
  static void Register(rt::sprites::SpriteCollectionData& collection, int materialId, ITk2dMaterialUser& user,
                       bool callOnLoaded);
  // Releases the materials no one has used for the wait (or at once, without the wait).
  static void UnLoadProcess(bool checkUnloadWaitSeconds);
  static void RunAsyncLoad();
  // Strips the textures of every loaded material (its users keep the material object), spread
  // over about ForceUnLoadDivisionCount frames behind the wait window.
  static rt::Routine _ForceUnLoadAll();
  // Loads back every stripped material in one frame behind the wait window; nothing when none
  // was stripped.
  static void ForceReLoadingAll();
  static void ClearAll();

  // The remote options of the connected game server.
  struct RemoteOptions {
    float rawRemoveSeconds = 1.0f;  // of the device's memory class
    int32_t rawAsyncLoadingCount = 3;
    bool assetsFromBundles = false;
    bool allowMaterialForceUnLoad = false;
    bool allowDestroyAssetMaterial = true;
  };
  static void ApplyRemoteOptions(const RemoteOptions& options);
  static void Reset();

  static const std::map<int, QmTk2dMaterialLoadInfo>& LoadInfoDic() { return sLoadInfoDic; }
  static const std::vector<QmTk2dMaterialAsyncLoadWaitInfo>& AsyncLoadWaitInfos() { return sAsyncLoadWaitInfos; }
  static const std::vector<std::string>& LoadingBundleNames() { return sLoadingBundleNames; }
  // "raw_{0}" of the lower-case material name without " material".
  static std::string RawBundleName(const std::string& materialName);
  // Material names come from collection records: only a plain asset name is ever loaded.
  static bool IsLoadableName(const std::string& materialName);

 protected:
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static rt::Routine LoadRoutine(rt::Ref<rt::sprites::SpriteCollectionData> collection,
                                 std::shared_ptr<QmTk2dMaterialInfo> info, std::string bundleName);
  static bool LoadNow(rt::sprites::SpriteCollectionData& collection, QmTk2dMaterialInfo& info);
  static rt::Routine ReLoadRoutine();
  static bool AnyWaitingReload();

  static inline std::map<int, QmTk2dMaterialLoadInfo> sLoadInfoDic;
  static inline std::vector<QmTk2dMaterialAsyncLoadWaitInfo> sAsyncLoadWaitInfos;
  static inline std::vector<std::string> sLoadingBundleNames;
};
