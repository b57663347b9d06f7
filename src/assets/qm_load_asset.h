#pragma once
// The asset loader: assets out of bundles, by bundle and asset name, with a cache of loaded
// assets by lower-case name; and the build information that says whether assets come from
// bundles at all. Every single load opens its bundle and releases it again (holders are
// counted), so a bracket of LoadAssetBundle / UnloadAssetBundle keeps a bundle open across loads.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/qm_asset_bundle_load_type.h"
#include "runtime/engine/assets/asset_bundle.h"

namespace rt {
class Asset;
}


// The build's description of how assets are loaded.
struct BuildInfo {
  bool IsBundleLoad = false;
  eAssetBuldleLoadType CurrentAssetBundleLoadType = eAssetBuldleLoadType::Hybrid_Ftp_Streaming;
  // Built-in mode: the resources folder standing for each bundle.
  std::map<std::string, std::string> BundlePaths;
  std::optional<std::string> GetBundlePath(const std::string& bundleName) const;
};

class QmLoadAsset {
 public:
  // None until the build information is installed (bundle mode then holds when IsBundleLoad).
  static BuildInfo* buildinfo();
  static void SetBuildInfo(std::optional<BuildInfo> info);

  // Opens the bundle, takes the asset (from or into the cache when bUseCashing), releases it.
  static std::shared_ptr<rt::Asset> GetAssetBundle(const std::string& bundleName,
                                                   const std::string& assetName,
                                                   bool bUseCashing);
  // Every asset of the bundle, each put into the cache.
  static std::vector<std::shared_ptr<rt::Asset>> GetAllAssetBundles(const std::string& bundleName);
  // The bundle is held until the request completes; the assets then go into the cache.
  static rt::AssetBundleRequestPtr GetAssetBundleAsync(const std::string& bundleName,
                                                       const std::string& assetName);
  static rt::AssetBundleRequestPtr GetAssetBundleAsyncAll(const std::string& bundleName);

  static void LoadAssetBundle(const std::string& bundleName);
  static void UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObjects);
  // Releases one holder of every open bundle.
  static void UnloadAllAssetBundle(bool unloadAllLoadedObjects);
  static void DestroyAllAssetBundle(bool unloadAllLoadedObjects);

  static std::shared_ptr<rt::Asset> FindCached(const std::string& assetName);
  // Puts an asset of the bundle into the cache under its own (lower-case) name.
  static void AddCashingObject(const std::string& bundleName,
                               const std::shared_ptr<rt::Asset>& asset);
  static void ClearCache();
  // The cache by bundle, in name order: each cached asset's name and whether its object still
  // lives (the memory overlay's list).
  struct CachedAsset {
    std::string name;
    bool alive = false;
  };
  static std::vector<std::pair<std::string, std::vector<CachedAsset>>> CachedAssets();
  static void Reset();  // cache, build information and every bundle
};
