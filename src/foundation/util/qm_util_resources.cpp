/*
 * Loads assets by path and bundle kind, makes scene objects or pooled copies from templates, and
 * converts between asset, data and documents paths. Most loads first ask BundleMode: in a bundle
 * build they go to QmLoadAsset with a bundle name and a bare asset name, otherwise to the built-in
 * resources or to an empty result. Overloads taking a kind turn it into its name and pass it on.
 * Bundle brackets do nothing outside a bundle build, so callers can place them unconditionally.
 * The one piece of state kept here is the last documents path, used to notice a change.
 */
#include "foundation/util/qm_util_resources.h"

#include <filesystem>

#include "assets/qm_load_asset.h"
#include "assets/qm_safe_path.h"
#include "foundation/util/qm_util_crash.h"
#include "runtime/base/format.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "assets/qm_reset_stage.h"

namespace QmUtil {
namespace {

// Empty until pathForDocuments is first called and again after a reset; empty means there is
// nothing to compare with.
std::string documentsPathAtLastCall;

// Absent build info counts as a build without bundles, so loads then take the built-in route.
bool BundleMode() {
  const BuildInfo* info = QmLoadAsset::buildinfo();
  return info != nullptr && info->IsBundleLoad;
}

// Accepts both separators and keeps an extension: "ui/icons/star.png" gives "star.png". A path
// ending in a separator gives the empty text.
std::string AssetNameOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The enum value's name doubles as the bundle name given to the loader, so renaming a value
// changes which bundle is asked for.
std::string KindName(eBundleNameType kind) {
  return std::string(QmEnum::eBundleNameType_GetName(kind));
}

// The search goes on behind each inserted text, so a replacement that contains the searched text
// cannot loop. An empty search text would match at every position, hence the early return.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Decides for both BeginAssetBundleAll and EndAssetBundleAll, which keeps the pair symmetric only
// if both get the same flag: beginning with false and ending with true leaves the UI bundle open.
bool InAllSet(eBundleNameType kind, bool useUIBundleUnLoad) {
  std::string name = KindName(kind);
  if (kind == eBundleNameType::None || kind == eBundleNameType::Shader) return false;
  if (name.rfind("raw_", 0) == 0) return false;
  return !(useUIBundleUnLoad && kind == eBundleNameType::UI);
}

}  // namespace

// In a bundle build only the last path segment counts, and useObjPath has no effect. Otherwise the
// path is used as given for the None kind or with useObjPath; for other bundles the build info
// supplies the folder, so "x/star" with folder "Art/UI" loads "Art/UI/star". bUseCashing matters
// only for bundles.
std::shared_ptr<rt::Asset> ResourcesLoad(const std::string& objPath, const std::string& bundleName,
                                         bool useObjPath, bool bUseCashing) {
  std::string assetName = AssetNameOf(objPath);
  if (BundleMode()) return QmLoadAsset::GetAssetBundle(bundleName, assetName, bUseCashing);
  if (bundleName == KindName(eBundleNameType::None) || useObjPath) return rt::Resources::Load(objPath);
  const BuildInfo* info = QmLoadAsset::buildinfo();
  // BundleMode is also false when there is no build info, so the pointer must be checked before
  // the folder lookup.
  if (info == nullptr) return nullptr;
  std::optional<std::string> folder = info->GetBundlePath(bundleName);
  if (!folder) return nullptr;
  return rt::Resources::Load(rt::Format("{0}/{1}", {*folder, assetName}));
}

std::shared_ptr<rt::Asset> ResourcesLoad(const std::string& objPath, eBundleNameType kind,
                                         bool useObjPath, bool bUseCashing) {
  return ResourcesLoad(objPath, KindName(kind), useObjPath, bUseCashing);
}

// Unlike ResourcesLoad, this does no folder lookup: outside a bundle build the path is used whole
// and bundleName is ignored.
std::shared_ptr<rt::Asset> RawLoad(const std::string& objPath, const std::string& bundleName) {
  if (BundleMode()) return QmLoadAsset::GetAssetBundle(bundleName, AssetNameOf(objPath), false);
  return rt::Resources::Load(objPath);
}

std::vector<std::shared_ptr<rt::Asset>> ResourcesLoadAll(eBundleNameType kind) {
  if (!BundleMode()) return {};
  return QmLoadAsset::GetAllAssetBundles(KindName(kind));
}

// Loads with caching on and drops the result; the point is that the loader holds the asset for a
// later request.
void ResourcesCashing(const std::string& objname, eBundleNameType kind) {
  if (!BundleMode() || objname.empty()) return;
  QmLoadAsset::GetAssetBundle(KindName(kind), AssetNameOf(objname), true);
}

// Worth asking before an asynchronous load: when this is false, the request functions below return
// null and the caller has to load synchronously.
bool IsCanLoadAsync() { return BundleMode(); }

rt::AssetBundleRequestPtr RawLoadAsync(const std::string& objPath, const std::string& bundleName) {
  if (!BundleMode()) return nullptr;
  return QmLoadAsset::GetAssetBundleAsync(bundleName, AssetNameOf(objPath));
}

rt::AssetBundleRequestPtr AssetbundleLoadAsync(const std::string& objPath, eBundleNameType kind) {
  return RawLoadAsync(objPath, KindName(kind));
}

rt::AssetBundleRequestPtr AssetbundleLoadAsyncAll(eBundleNameType kind) {
  if (!BundleMode()) return nullptr;
  return QmLoadAsset::GetAssetBundleAsyncAll(KindName(kind));
}

void BeginAssetBundle(const std::string& name) {
  if (BundleMode()) QmLoadAsset::LoadAssetBundle(name);
}
void BeginAssetBundle(eBundleNameType kind) { BeginAssetBundle(KindName(kind)); }
// Passes false for unloadAllLoadedObjects, so closing a bracket does not ask for objects already
// loaded from the bundle to go too. UnloadAssetBundle leaves that choice to the caller.
void EndAssetBundle(const std::string& name) {
  if (BundleMode()) QmLoadAsset::UnloadAssetBundle(name, false);
}
void EndAssetBundle(eBundleNameType kind) { EndAssetBundle(KindName(kind)); }

void BeginAssetBundleAll(bool useUIBundleUnLoad) {
  // Casts each number from 0 up to the count, which relies on the enum values being consecutive
  // from zero.
  for (int i = 0; i < eBundleNameType_Count; ++i) {
    auto kind = static_cast<eBundleNameType>(i);
    if (InAllSet(kind, useUIBundleUnLoad)) BeginAssetBundle(kind);
  }
}

void EndAssetBundleAll(bool useUIBundleUnLoad) {
  for (int i = 0; i < eBundleNameType_Count; ++i) {
    auto kind = static_cast<eBundleNameType>(i);
    if (InAllSet(kind, useUIBundleUnLoad)) EndAssetBundle(kind);
  }
}

// In a bundle build, true also asks the loader to drop the objects loaded from the bundle, which
// must then no longer be in use.
void UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects) {
  if (BundleMode()) QmLoadAsset::UnloadAssetBundle(name, unloadAllLoadedObjects);
}
void UnloadAssetBundle(eBundleNameType kind, bool unloadAllLoadedObjects) {
  UnloadAssetBundle(KindName(kind), unloadAllLoadedObjects);
}
void UnloadAllAssetBundle(bool unloadAllLoadedObjects) {
  if (BundleMode()) QmLoadAsset::UnloadAllAssetBundle(unloadAllLoadedObjects);
}
void DestroyAllAssetBundle(bool unloadAllLoadedObjects) {
  if (BundleMode()) QmLoadAsset::DestroyAllAssetBundle(unloadAllLoadedObjects);
}

// Reads the built-in resources even in a bundle build. Gives null both when nothing is found and
// when the asset is not a template.
std::shared_ptr<rt::TemplateAsset> GetPrefab(const std::string& prefabPath) {
  return std::dynamic_pointer_cast<rt::TemplateAsset>(rt::Resources::Load(prefabPath));
}

rt::GameObject* PrefabToGameObject(const std::string& prefabPath, bool usePrefabUtility) {
  return PrefabToGameObject(prefabPath, eBundleNameType::None, usePrefabUtility);
}

rt::GameObject* PrefabToGameObject(const std::string& prefabPath, eBundleNameType kind,
                                   bool usePrefabUtility) {
  // None goes straight to the built-in resources. Through ResourcesLoad, a bundle build would ask
  // the loader for a bundle named after None instead.
  std::shared_ptr<rt::Asset> asset = kind == eBundleNameType::None
                                         ? rt::Resources::Load(prefabPath)
                                         : ResourcesLoad(prefabPath, kind, false, false);
  return PrefabToGameObject(std::dynamic_pointer_cast<rt::TemplateAsset>(asset), usePrefabUtility,
                            prefabPath);
}

// The other overloads end here, so a failed load or an asset of another type arrives as a null
// template and is logged once. The path serves only that message.
rt::GameObject* PrefabToGameObject(const std::shared_ptr<rt::TemplateAsset>& prefab,
                                   bool usePrefabUtility, const std::string& prefabPath) {
  (void)usePrefabUtility;
  // A shared pointer can outlive the engine's asset, so holding one does not prove that the
  // template is still usable.
  if (!prefab || !prefab->IsAlive()) {
    rt::Debug::LogError(rt::Format("PrefabToGameObject:: prefab is null {0}", {prefabPath}));
    return nullptr;
  }
  return prefab->Instantiate();
}

void DestroyObject(rt::GameObject* obj) { rt::Object::Destroy(obj); }

namespace {

// The pool is asked with the full prefabName, folders included. When it knows the name, kind,
// useObjPath and bUseCashing play no part.
rt::Transform* Spawn(rt::SpawnPool* pool, const std::string& prefabName, eBundleNameType kind,
                     bool useObjPath, bool bUseCashing, rt::Vector3 position,
                     rt::Quaternion rotation) {
  // Checked before the first call on the pool, which may be null or already destroyed.
  if (!rt::IsAlive(pool)) return nullptr;
  if (pool->HasTemplate(prefabName)) return pool->Spawn(prefabName, position, rotation);
  auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(
      ResourcesLoad(prefabName, kind, useObjPath, bUseCashing));
  if (!prefab) return nullptr;
  return pool->Spawn(prefab, position, rotation);
}

}  // namespace

rt::Transform* SpawnWithBundle(rt::SpawnPool* pool, const std::string& prefabName,
                               eBundleNameType kind, rt::Vector3 position,
                               rt::Quaternion rotation) {
  return Spawn(pool, prefabName, kind, false, false, position, rotation);
}

rt::Transform* SpawnWithBundle(rt::SpawnPool* pool, const std::string& prefabName,
                               eBundleNameType kind) {
  return Spawn(pool, prefabName, kind, false, false, rt::Vector3::Zero(),
               rt::Quaternion::Identity());
}

rt::Transform* SpawnWithBundle(rt::SpawnPool* pool, const std::string& prefabName,
                               eBundleNameType kind, bool useObjPath, bool bUseCashing) {
  return Spawn(pool, prefabName, kind, useObjPath, bUseCashing, rt::Vector3::Zero(),
               rt::Quaternion::Identity());
}

// With the data path "/proj/Assets", "/proj/Assets/ui/a.png" loses that part and becomes
// "Assets/ui/a.png". Backslashes are turned first so that a Windows-style input can match the data
// path.
std::string DataPath_To_AssetPath(const std::string& dataPath) {
  std::string path = ReplaceAll(dataPath, "\\", "/");
  path = ReplaceAll(path, rt::Application::DataPath(), "");
  return ReplaceAll("Assets" + path, "\\", "/");
}

// The reverse of DataPath_To_AssetPath: six characters, "Assets", are cut and the slash behind
// them stays to join the rest to the data path. "Assets/ui/a.png" becomes "/proj/Assets/ui/a.png"
// for the data path "/proj/Assets".
std::string AssetPath_To_DataPath(const std::string& assetPath) {
  std::string path = ReplaceAll(assetPath, "\\", "/");
  // Only the leading folder: "Assets" elsewhere in a path is part of a name.
  if (path == "Assets" || path.rfind("Assets/", 0) == 0) path.erase(0, 6);
  return ReplaceAll(rt::Application::DataPath() + path, "\\", "/");
}

namespace {
// The flag makes a difference on iOS alone, choosing the persistent folder over the temporary
// cache. Android uses the parent of the persistent path, so "/data/app/files" gives "/data/app";
// other platforms use the parent of the data path.
std::string DocumentsFolder(bool iosPersistent) {
  switch (rt::Application::Platform()) {
    case rt::RuntimePlatform::IPhonePlayer:
      return iosPersistent ? rt::Application::PersistentDataPath()
                           : rt::Application::TemporaryCachePath();
    case rt::RuntimePlatform::Android: {
      std::string p = rt::Application::PersistentDataPath();
      size_t slash = p.rfind('/');
      return slash == std::string::npos ? p : p.substr(0, slash);
    }
    default:
      return std::filesystem::path(rt::Application::DataPath()).parent_path().string();
  }
}
}  // namespace

// The empty text (logged) for a name that would leave the documents folder.
std::string pathForDocumentsFile(const std::string& filename) {
  return PathInFolder(DocumentsFolder(false), filename, eNameRule::RelativePath,
                      "pathForDocumentsFile")
      .value_or("");
}

// Differs from pathForDocumentsFile only on iOS, where files go to the persistent folder. A
// refused name gives the empty text here too.
std::string pathForDocumentsFileNew(const std::string& filename) {
  return PathInFolder(DocumentsFolder(true), filename, eNameRule::RelativePath,
                      "pathForDocumentsFileNew")
      .value_or("");
}

// Reports when the platform's persistent path differs from the one seen at the previous call, then
// returns the current path regardless. The first call has nothing to compare and reports nothing.
std::string pathForDocuments() {
  std::string current = rt::Application::PersistentDataPath();
  if (!documentsPathAtLastCall.empty() && documentsPathAtLastCall != current) {
    Fabric_Exception("QmUtil.pathForDocuments Error",
                     rt::Format("QmUtil.pathForDocuments Path Changed [ last = {0}, current = {1} ]",
                                {documentsPathAtLastCall, current}),
                     2);
  }
  // Stored after the comparison, so one change is reported once and not at every later call.
  documentsPathAtLastCall = current;
  return current;
}

// Registered as a global reset, so a path from before the reset is not compared with one from
// after it.
void ResetDocumentsPath() { documentsPathAtLastCall.clear(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmUtil::ResetDocumentsPath", &ResetDocumentsPath)

}  // namespace QmUtil
