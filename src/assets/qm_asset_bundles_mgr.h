#pragma once
// The game's bundles: where their files lie (the packaged folder, or the documents folder for a
// bundle the patcher downloaded), the build's manifest, quality variants, and holders counted
// by the runtime's bundle store. All state is static; main thread only.
//
// Dependencies are released when the bundle that holds them closes, not at each release of it:
// a dependency stays open while any open bundle needs it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/engine/assets/bundle_store.h"

namespace rt {
class AssetBundle;
}

enum class eBundleQuality : int { None = 0, High = 1, Low = 2 };

// Whether the patcher downloaded a newer copy of the bundle (lower-case name); the wiring
// installs the patcher's answer.
using QmPatchedBundleQuery = std::function<bool(const std::string& lowerName)>;
rt::Seam<QmPatchedBundleQuery>& PatchedBundleSeam();

class QmAssetBundlesMgr {
 public:
  static std::string BaseDownloadingURL;    // the packaged bundles
  static std::string HybridDownloadingURL;  // downloaded bundles
  static bool AssetBundleUnloadWithDestroy;
  static eBundleQuality Quality;  // the loader's texture quality

  static constexpr const char* kManifestBundleName = "brimelcostrun";

  // Opens the manifest bundle and reads its "AssetBundleManifest"; false when either fails.
  static bool Initialize(const std::string& manifestAssetBundleName = kManifestBundleName);
  static const rt::BundleManifest* AssetBundleManifestObject();

  static void LoadAssetBundle(const std::string& assetBundleName,
                              bool isLoadingAssetBundleManifest = false);
  static void UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObjects);
  static void DestroyAllAssetBundle(bool unloadAllLoadedObjects);
  // The open bundle whose held dependencies are all open, else none.
  static std::shared_ptr<rt::AssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName);
  static std::string RemapVariantName(const std::string& assetBundleName);
  static int ReferencedCount(const std::string& assetBundleName);
  // How often each bundle was opened from its file since the start (lower-case names, in name
  // order): the memory overlay's list.
  static std::vector<std::pair<std::string, int>> CreateCounts();
  static std::string FilePathOf(const std::string& lowerName);

  static rt::AssetBundleStore& Store();
  // Back to the start: no bundles, no manifest, default switches.
  static void Reset();
};
