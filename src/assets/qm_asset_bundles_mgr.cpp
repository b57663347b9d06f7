/*
 * Wraps one bundle store shared by the whole game and tells it how a bundle name becomes a file
 * path and which quality variant to open. Initialize opens the manifest bundle first, without
 * manifest handling, and hands the parsed manifest to the store; until then variant names pass
 * through unchanged. Loads and releases go to the store, which counts holders, while a separate
 * map here counts openings.
 */
#include "assets/qm_asset_bundles_mgr.h"

#include <map>

#include "assets/qm_safe_path.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

std::string QmAssetBundlesMgr::BaseDownloadingURL;
std::string QmAssetBundlesMgr::HybridDownloadingURL;
bool QmAssetBundlesMgr::AssetBundleUnloadWithDestroy = true;
eBundleQuality QmAssetBundlesMgr::Quality = eBundleQuality::High;
// The seam is built on the first call, so code that runs during static initialization can use it
// whatever the file order.
rt::Seam<QmPatchedBundleQuery>& PatchedBundleSeam() {
  static rt::Seam<QmPatchedBundleQuery> seam("QmPatchedBundleQuery");
  return seam;
}
RT_SEAM_AT_START(PatchedBundleSeam);

namespace {

std::map<std::string, int>& CreateCountMap() {
  static std::map<std::string, int> counts;
  return counts;
}

// Lowers ASCII letters only; other bytes stay as they are, whatever the locale.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
// The size test must come first: for a text shorter than the suffix the unsigned subtraction would
// wrap and substr would throw.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

// The two callbacks are installed once, when the store is built. The unload switch is copied in on
// each call, so a change to the public static reaches the store the next time anyone asks for it.
rt::AssetBundleStore& QmAssetBundlesMgr::Store() {
  static rt::AssetBundleStore store = [] {
    rt::AssetBundleStore s;
    s.SetPathResolver(&QmAssetBundlesMgr::FilePathOf);
    s.SetVariantMapper(&QmAssetBundlesMgr::RemapVariantName);
    return s;
  }();
  store.SetUnloadWithDestroy(AssetBundleUnloadWithDestroy);
  return store;
}

std::string QmAssetBundlesMgr::FilePathOf(const std::string& lowerName) {
  // Bundle names come from the manifest and the server: a name that could leave the bundle
  // folder resolves to no file, so the bundle does not open.
  const std::string& folder =
      PatchedBundleSeam().Get() && PatchedBundleSeam().Get()(lowerName) ? HybridDownloadingURL : BaseDownloadingURL;
  return QmUtil::PathInFolder(folder, lowerName, QmUtil::eNameRule::FileName, "QmAssetBundlesMgr")
      .value_or("");
}

bool QmAssetBundlesMgr::Initialize(const std::string& manifestAssetBundleName) {
  rt::AssetBundleStore& store = Store();
  std::shared_ptr<rt::AssetBundle> bundle = store.Open(manifestAssetBundleName, false);
  if (!bundle) return false;
  auto asset = std::dynamic_pointer_cast<rt::TextAsset>(bundle->LoadAsset("AssetBundleManifest"));
  // Reported when the asset is absent or is not a text asset, because Parse, which gets this
  // string for its own error, does not run then.
  std::string error = "no asset \"AssetBundleManifest\"";
  std::optional<rt::BundleManifest> manifest;
  if (asset) manifest = rt::BundleManifest::Parse(asset->Text(), &error);
  if (!manifest) {
    rt::Debug::LogError("QmAssetBundlesMgr: manifest bundle " + manifestAssetBundleName + ": " +
                        error);
    return false;
  }
  store.SetManifest(std::move(manifest));
  return true;
}

const rt::BundleManifest* QmAssetBundlesMgr::AssetBundleManifestObject() {
  return Store().Manifest();
}

void QmAssetBundlesMgr::LoadAssetBundle(const std::string& assetBundleName,
                                        bool isLoadingAssetBundleManifest) {
  // The holder count is read before and after the open, so only a step from none to some is
  // counted: 0 to 1 adds one, 1 to 2 adds nothing, and a failed open that stays at 0 adds nothing.
  const bool wasOpen = Store().ReferencedCount(assetBundleName) > 0;
  Store().Open(assetBundleName, !isLoadingAssetBundleManifest);
  if (!wasOpen && Store().ReferencedCount(assetBundleName) > 0) ++CreateCountMap()[Lower(assetBundleName)];
}

std::vector<std::pair<std::string, int>> QmAssetBundlesMgr::CreateCounts() {
  return {CreateCountMap().begin(), CreateCountMap().end()};
}

void QmAssetBundlesMgr::UnloadAssetBundle(const std::string& assetBundleName,
                                          bool unloadAllLoadedObjects) {
  Store().Release(assetBundleName, unloadAllLoadedObjects);
}

void QmAssetBundlesMgr::DestroyAllAssetBundle(bool unloadAllLoadedObjects) {
  (void)unloadAllLoadedObjects;  // every bundle goes with its objects
  Store().DestroyAll();
}

std::shared_ptr<rt::AssetBundle> QmAssetBundlesMgr::GetLoadedAssetBundle(
    const std::string& assetBundleName) {
  return Store().GetLoaded(assetBundleName);
}

int QmAssetBundlesMgr::ReferencedCount(const std::string& assetBundleName) {
  return Store().ReferencedCount(assetBundleName);
}

// Swaps the quality suffix of listed raw_ bundles and returns other names untouched, in their own
// case. With Quality High, "Raw_Hero.low" becomes "raw_hero.high" if the manifest lists it in any
// case. Any Quality but High, None included, picks ".low".
std::string QmAssetBundlesMgr::RemapVariantName(const std::string& assetBundleName) {
  const rt::BundleManifest* manifest = Store().Manifest();
  if (manifest == nullptr) return assetBundleName;
  std::string lower = Lower(assetBundleName);
  for (const std::string& listed : manifest->GetAllAssetBundlesWithVariant()) {
    if (Lower(listed) != lower) continue;
    if (!StartsWith(lower, "raw_") || !(EndsWith(lower, ".high") || EndsWith(lower, ".low")))
      return assetBundleName;
    std::string stem = lower.substr(0, lower.find('.'));
    return stem + (Quality == eBundleQuality::High ? ".high" : ".low");
  }
  return assetBundleName;
}

// The bundles are destroyed while the unload switch still has its current value; the default set
// below reaches the store at the next Store() call.
void QmAssetBundlesMgr::Reset() {
  Store().DestroyAll();
  CreateCountMap().clear();
  Store().SetManifest(std::nullopt);
  AssetBundleUnloadWithDestroy = true;
  Quality = eBundleQuality::High;
  BaseDownloadingURL.clear();
  HybridDownloadingURL.clear();
}
RT_GLOBAL_RESET(kQmResetStageAssets, "QmAssetBundlesMgr::Reset", &QmAssetBundlesMgr::Reset)
