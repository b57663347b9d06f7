/*
 * Keeps the hook in a function static, so it can be reached during start-up whatever the
 * initialisation order.
 */
#include "src/ui/shared/qm_ui_game_status.h"

rt::Seam<std::function<bool()>>& UIStatusIsAssetBundleAfterSeam() {
  static rt::Seam<std::function<bool()>> seam("CurrentStatusIsAssetBundleAfter");
  return seam;
}

bool QmUICurrentStatusIsAssetBundleAfter() {
  const std::function<bool()>& isAfter = UIStatusIsAssetBundleAfterSeam().Get();
  return isAfter && isAfter();
}
