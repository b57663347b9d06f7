#pragma once
// The resource facet of the utility class: every asset by path and bundle kind, from a bundle
// through the asset loader when the build loads bundles, else from the built-in resources; the
// bundle brackets; templates into scene objects; asset and documents paths. Loads never fail
// loudly: a failure gives none.

#include <memory>
#include <string>

#include "foundation/util/qm_bundle_name_type.h"
#include "runtime/engine/assets/asset_bundle.h"

#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Asset;
class GameObject;
class SpawnPool;
class TemplateAsset;
class Transform;
}  // namespace rt

namespace QmUtil {

std::shared_ptr<rt::Asset> ResourcesLoad(const std::string& objPath, const std::string& bundleName,
                                         bool useObjPath = false, bool bUseCashing = false);
std::shared_ptr<rt::Asset> ResourcesLoad(const std::string& objPath, eBundleNameType kind,
                                         bool useObjPath = false, bool bUseCashing = false);
std::shared_ptr<rt::Asset> RawLoad(const std::string& objPath, const std::string& bundleName);
std::vector<std::shared_ptr<rt::Asset>> ResourcesLoadAll(eBundleNameType kind);
void ResourcesCashing(const std::string& objname, eBundleNameType kind);

bool IsCanLoadAsync();
rt::AssetBundleRequestPtr RawLoadAsync(const std::string& objPath, const std::string& bundleName);
rt::AssetBundleRequestPtr AssetbundleLoadAsync(const std::string& objPath, eBundleNameType kind);
rt::AssetBundleRequestPtr AssetbundleLoadAsyncAll(eBundleNameType kind);

void BeginAssetBundle(const std::string& name);
void BeginAssetBundle(eBundleNameType kind);
void EndAssetBundle(const std::string& name);
void EndAssetBundle(eBundleNameType kind);
// Every kind but None, Shader, the "raw_" kinds, and UI when useUIBundleUnLoad.
void BeginAssetBundleAll(bool useUIBundleUnLoad);
void EndAssetBundleAll(bool useUIBundleUnLoad);
void UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects);
void UnloadAssetBundle(eBundleNameType kind, bool unloadAllLoadedObjects);
void UnloadAllAssetBundle(bool unloadAllLoadedObjects);
void DestroyAllAssetBundle(bool unloadAllLoadedObjects);

std::shared_ptr<rt::TemplateAsset> GetPrefab(const std::string& prefabPath);
rt::GameObject* PrefabToGameObject(const std::string& prefabPath, bool usePrefabUtility = false);
rt::GameObject* PrefabToGameObject(const std::string& prefabPath, eBundleNameType kind,
                                   bool usePrefabUtility = false);
rt::GameObject* PrefabToGameObject(const std::shared_ptr<rt::TemplateAsset>& prefab,
                                   bool usePrefabUtility, const std::string& prefabPath);
void DestroyObject(rt::GameObject* obj);

// A copy from the spawn pool: by name when the pool knows a template of that name (nothing is
// loaded), else the template loaded with ResourcesLoad, which the pool then learns. The spawned
// copy's transform, or none (no pool, or no template at the path). The forms without a place
// spawn at the origin, unrotated.
rt::Transform* SpawnWithBundle(rt::SpawnPool* pool, const std::string& prefabName,
                               eBundleNameType kind, rt::Vector3 position,
                               rt::Quaternion rotation);
rt::Transform* SpawnWithBundle(rt::SpawnPool* pool, const std::string& prefabName,
                               eBundleNameType kind);
rt::Transform* SpawnWithBundle(rt::SpawnPool* pool, const std::string& prefabName,
                               eBundleNameType kind, bool useObjPath, bool bUseCashing);

std::string DataPath_To_AssetPath(const std::string& dataPath);
std::string AssetPath_To_DataPath(const std::string& assetPath);
std::string pathForDocumentsFile(const std::string& filename);
std::string pathForDocumentsFileNew(const std::string& filename);
std::string pathForDocuments();
// The folder returned by the last pathForDocuments, for the reset.
void ResetDocumentsPath();

}  // namespace QmUtil
