/*
 * Gives the shop and market rows a single entry to windows of other families, backed by a fallback
 * that ignores each call.
 */
#include "ui/slots/ports/qm_slot_shop_neighbour_windows.h"

rt::Seam<IQmSlotShopNeighbourWindows>& SlotShopNeighbourWindowsSeam() {
  static rt::Seam<IQmSlotShopNeighbourWindows> seam(
      "IQmSlotShopNeighbourWindows", "windows",
      []() -> std::shared_ptr<IQmSlotShopNeighbourWindows> { return std::make_shared<QmSlotNoShopNeighbourWindows>(); });
  return seam;
}
RT_SEAM_AT_START(SlotShopNeighbourWindowsSeam);
