/*
 * Gives each of the two routine requests its own function-local static seam, built on first call
 * and constructed without a fallback factory.
 */
#include "ui/slots/ports/qm_slot_board_windows.h"

rt::Seam<QmSlotResetRequest>& SlotResetRequestSeam() {
  static rt::Seam<QmSlotResetRequest> seam("SlotResetRequest", "promotions and commerce requests");
  return seam;
}
RT_SEAM_AT_START(SlotResetRequestSeam);

rt::Seam<QmSlotProfileRequestInfo>& SlotProfileRequestInfoSeam() {
  static rt::Seam<QmSlotProfileRequestInfo> seam("SlotProfileRequestInfo", "social requests");
  return seam;
}
RT_SEAM_AT_START(SlotProfileRequestInfoSeam);
