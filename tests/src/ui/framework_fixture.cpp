/*
 * Sets or clears the shared build info, mapping bundle "UI" to folder "UI".
 */
#include "assets/qm_load_asset.h"

namespace framework_test {

void UseUiBundleFolder() {
  BuildInfo info;
  info.BundlePaths["UI"] = "UI";
  QmLoadAsset::SetBuildInfo(info);
}

void ForgetBuildInfo() { QmLoadAsset::SetBuildInfo(std::nullopt); }

}  // namespace framework_test
