/*
 * Supplies the one shared seam through which rows reach the farming windows, with a do-nothing
 * fallback.
 */
#include "ui/slots/ports/qm_slot_farming_windows.h"

rt::Seam<IQmSlotFarmingWindows>& SlotFarmingWindowsSeam() {
  // The static local is built on first use, whatever order the source files initialise in.
  static rt::Seam<IQmSlotFarmingWindows> seam("IQmSlotFarmingWindows", "windows",
                                              []() -> std::shared_ptr<IQmSlotFarmingWindows> {
                                                return std::make_shared<QmSlotNoFarmingWindows>();
                                              });
  return seam;
}
RT_SEAM_AT_START(SlotFarmingWindowsSeam);
