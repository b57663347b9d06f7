/*
 * Finds a display's object handler by cast and holds the two replaceable services that displays
 * ask, the window framework and the store prices.
 */
#include "ui_base/kit/displays/qm_ui_display_ports.h"

#include "context/util/qm_util_price.h"
#include "runtime/engine/component.h"

// Null when the component is null or does not implement the handler interface.
IQmUIObjectHandler* IQmUIObjectHandler::Of(rt::Component* component) {
  return dynamic_cast<IQmUIObjectHandler*>(component);
}

rt::Seam<IQmUIDisplayFramework>& UIDisplayFrameworkSeam() {
  static rt::Seam<IQmUIDisplayFramework> seam("IQmUIDisplayFramework", "", []() -> std::shared_ptr<IQmUIDisplayFramework> {
    return std::make_shared<QmUIDisplayNoFramework>();
  });
  return seam;
}
RT_SEAM_AT_START(UIDisplayFrameworkSeam);

rt::Seam<std::function<std::optional<BillingPriceData>(int32_t)>>& UIBillingPriceSeam() {
  // Unlike the framework seam, this one is given no fallback.
  static rt::Seam<std::function<std::optional<BillingPriceData>(int32_t)>> seam("UIBillingPrice", "");
  return seam;
}
RT_SEAM_AT_START(UIBillingPriceSeam);
