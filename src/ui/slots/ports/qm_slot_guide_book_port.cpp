/*
 * Owns the guide book seam and the factory for its fallback.
 */
#include "ui/slots/ports/qm_slot_guide_book_port.h"

rt::Seam<IQmSlotGuideBookWindows>& SlotGuideBookWindowsSeam() {
  static rt::Seam<IQmSlotGuideBookWindows> seam("IQmSlotGuideBookWindows", "windows",
                                                []() -> std::shared_ptr<IQmSlotGuideBookWindows> {
                                                  // Unlike a stateless fallback this one holds the tap
                                                  // flag, so a flag set on one instance is not seen by
                                                  // another.
                                                  return std::make_shared<QmSlotNoGuideBookWindows>();
                                                });
  return seam;
}
RT_SEAM_AT_START(SlotGuideBookWindowsSeam);
