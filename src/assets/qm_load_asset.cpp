/*
 * Loads assets by bundle and asset name and keeps them in a name-keyed cache. A load takes a hold
 * on the bundle, reads from it, stores the result and gives the hold back, at once for blocking
 * loads and on completion for asynchronous ones. Cached assets therefore outlast the hold they
 * were loaded under, and a lookup checks that they are still alive. The plain load and unload
 * calls leave the hold to the caller.
 */
#include "assets/qm_load_asset.h"

#include "assets/qm_asset_bundles_mgr.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/bundle_format.h"
#include "assets/qm_reset_stage.h"

namespace {

struct CacheEntry {
  std::string bundle;  // the bundle it came from (lower case)
  std::shared_ptr<rt::Asset> asset;
};

struct LoaderState {
  std::optional<BuildInfo> buildInfo;
  std::map<std::string, CacheEntry> cache;
};

LoaderState& S() {
  static LoaderState state;
  return state;
}

std::string LowerName(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Null assets are skipped, so a cache entry always has an asset and readers dereference it
// unchecked. The key comes from the asset's own name, not the requested one; a second asset with
// the same key replaces the first.
void PutInCache(const std::string& bundleName, const std::shared_ptr<rt::Asset>& asset) {
  if (asset) S().cache[rt::AssetKeyOf(asset->Name())] = CacheEntry{LowerName(bundleName), asset};
}

// A null assetName asks for every asset in the bundle. The cache is filled but not consulted, so
// each call starts a load.
rt::AssetBundleRequestPtr StartAsync(const std::string& bundleName, const std::string* assetName) {
  QmAssetBundlesMgr::LoadAssetBundle(bundleName);
  std::shared_ptr<rt::AssetBundle> bundle = QmAssetBundlesMgr::GetLoadedAssetBundle(bundleName);
  if (!bundle) {
    // The hold is given back even when no bundle came out, to pair with the load above.
    QmAssetBundlesMgr::UnloadAssetBundle(bundleName, false);
    return nullptr;
  }
  rt::AssetBundleRequestPtr request =
      assetName ? bundle->LoadAssetAsync(*assetName) : bundle->LoadAllAssetsAsync();
  // The name is captured by value because this may run after the caller's string is gone. The
  // bundle stays held until here, so it is not released in the middle of the load.
  auto finish = [bundleName](rt::AsyncOperation& op) {
    for (const auto& asset : static_cast<rt::AssetBundleRequest&>(op).AllAssets())
      PutInCache(bundleName, asset);
    QmAssetBundlesMgr::UnloadAssetBundle(bundleName, false);
  };
  // A request that is already done is finished directly, without relying on Completed to fire for
  // a late listener.
  if (request->IsDone()) finish(*request);
  else request->Completed().Connect(finish);
  return request;
}

}  // namespace

std::optional<std::string> BuildInfo::GetBundlePath(const std::string& bundleName) const {
  auto it = BundlePaths.find(bundleName);
  if (it == BundlePaths.end()) return std::nullopt;
  return it->second;
}

// Null while no info is set. The pointer leads into the stored state, so it must not be kept
// across SetBuildInfo or Reset.
BuildInfo* QmLoadAsset::buildinfo() { return S().buildInfo ? &*S().buildInfo : nullptr; }

void QmLoadAsset::SetBuildInfo(std::optional<BuildInfo> info) { S().buildInfo = std::move(info); }

// A cache hit returns before the bundle is touched. Without bUseCashing the cache is neither read
// nor written.
std::shared_ptr<rt::Asset> QmLoadAsset::GetAssetBundle(const std::string& bundleName,
                                                       const std::string& assetName,
                                                       bool bUseCashing) {
  if (bUseCashing) {
    if (auto cached = FindCached(assetName)) return cached;
  }
  QmAssetBundlesMgr::LoadAssetBundle(bundleName);
  std::shared_ptr<rt::Asset> asset;
  if (auto bundle = QmAssetBundlesMgr::GetLoadedAssetBundle(bundleName))
    asset = bundle->LoadAsset(assetName);
  if (bUseCashing) PutInCache(bundleName, asset);
  // Passes false for unloadAllLoadedObjects because the asset is still to be handed to the caller.
  QmAssetBundlesMgr::UnloadAssetBundle(bundleName, false);
  return asset;
}

std::vector<std::shared_ptr<rt::Asset>> QmLoadAsset::GetAllAssetBundles(
    const std::string& bundleName) {
  QmAssetBundlesMgr::LoadAssetBundle(bundleName);
  std::vector<std::shared_ptr<rt::Asset>> all;
  if (auto bundle = QmAssetBundlesMgr::GetLoadedAssetBundle(bundleName))
    all = bundle->LoadAllAssets();
  for (const auto& asset : all) PutInCache(bundleName, asset);
  QmAssetBundlesMgr::UnloadAssetBundle(bundleName, false);
  return all;
}

rt::AssetBundleRequestPtr QmLoadAsset::GetAssetBundleAsync(const std::string& bundleName,
                                                           const std::string& assetName) {
  return StartAsync(bundleName, &assetName);
}

rt::AssetBundleRequestPtr QmLoadAsset::GetAssetBundleAsyncAll(const std::string& bundleName) {
  return StartAsync(bundleName, nullptr);
}

void QmLoadAsset::LoadAssetBundle(const std::string& bundleName) {
  QmAssetBundlesMgr::LoadAssetBundle(bundleName);
}

void QmLoadAsset::UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObjects) {
  QmAssetBundlesMgr::UnloadAssetBundle(bundleName, unloadAllLoadedObjects);
}

// Gives back one hold per open name, not all of them: a bundle with three holders still has two
// afterwards.
void QmLoadAsset::UnloadAllAssetBundle(bool unloadAllLoadedObjects) {
  for (const std::string& name : QmAssetBundlesMgr::Store().OpenBundleNames())
    QmAssetBundlesMgr::UnloadAssetBundle(name, unloadAllLoadedObjects);
}

void QmLoadAsset::DestroyAllAssetBundle(bool unloadAllLoadedObjects) {
  QmAssetBundlesMgr::DestroyAllAssetBundle(unloadAllLoadedObjects);
  // The cache goes too, as its entries would otherwise keep references to assets whose bundles are
  // gone.
  ClearCache();
}

// A dead asset counts as a miss. Its entry stays until a load stores the same key again or the
// cache is cleared.
std::shared_ptr<rt::Asset> QmLoadAsset::FindCached(const std::string& assetName) {
  auto it = S().cache.find(rt::AssetKeyOf(assetName));
  if (it == S().cache.end() || !it->second.asset->IsAlive()) return nullptr;
  return it->second.asset;
}

void QmLoadAsset::AddCashingObject(const std::string& bundleName,
                                   const std::shared_ptr<rt::Asset>& asset) {
  // Names are unique across the build's bundles; the bundle is kept for the memory overlay.
  PutInCache(bundleName, asset);
}

void QmLoadAsset::ClearCache() { S().cache.clear(); }

// Bundles come out in name order and assets in key order, since both maps are sorted. Dead assets
// are listed with a false flag.
std::vector<std::pair<std::string, std::vector<QmLoadAsset::CachedAsset>>> QmLoadAsset::CachedAssets() {
  std::map<std::string, std::vector<CachedAsset>> byBundle;
  for (const auto& [key, entry] : S().cache)
    byBundle[entry.bundle].push_back({entry.asset->Name(), entry.asset->IsAlive()});
  return {byBundle.begin(), byBundle.end()};
}

void QmLoadAsset::Reset() {
  ClearCache();
  S().buildInfo.reset();
  // This reset is also registered by itself at the same stage; running it twice is harmless, as it
  // only closes what is open and sets fixed defaults.
  QmAssetBundlesMgr::Reset();
}
RT_GLOBAL_RESET(kQmResetStageAssets, "QmLoadAsset::Reset", &QmLoadAsset::Reset)
