/*
 * Defines the seam between the shop rows and their windows.
 */
#include "ui/slots/ports/qm_slot_shop_windows_port.h"

// Every call returns a reference to the same static object, so callers share its state.
rt::Seam<IQmSlotShopWindows>& SlotShopWindowsSeam() {
  static rt::Seam<IQmSlotShopWindows> seam("IQmSlotShopWindows", "windows",
                                           []() -> std::shared_ptr<IQmSlotShopWindows> {
                                             return std::make_shared<QmSlotNoShopWindows>();
                                           });
  return seam;
}
RT_SEAM_AT_START(SlotShopWindowsSeam);
