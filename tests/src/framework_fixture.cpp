/*
 * Switches the asset layer between a plain folder for the UI bundle, packed bundle files, and no
 * build information.
 */
#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "build_paths.h"

namespace framework_test {

void UseUiBundleFolder() {
  BuildInfo info;
  info.BundlePaths["UI"] = "UI";
  QmLoadAsset::SetBuildInfo(info);
}

bool UseSampleBundleFiles() {
  BuildInfo info;
  info.IsBundleLoad = true;
  QmLoadAsset::SetBuildInfo(info);
  // Set before Initialize, so that the bundles are looked for in the test data.
  QmAssetBundlesMgr::BaseDownloadingURL = QM_GAMEDATA_DIR;
  return QmAssetBundlesMgr::Initialize();
}

void ForgetBuildInfo() {
  QmLoadAsset::SetBuildInfo(std::nullopt);
  QmAssetBundlesMgr::Reset();
}

}  // namespace framework_test
