/*
 * Holds the one window-manager seam in a function-local static, with a maker of
 * QmUINoWindowManager as its fallback.
 */
#include "ui_base/framework/qm_ui_framework_neighbours.h"

#include <memory>

rt::Seam<IQmUIWindowManager>& UIWindowManagerSeam() {
  static rt::Seam<IQmUIWindowManager> seam(
      "IQmUIWindowManager", "", []() -> std::shared_ptr<IQmUIWindowManager> { return std::make_shared<QmUINoWindowManager>(); });
  return seam;
}
RT_SEAM_AT_START(UIWindowManagerSeam);
