/*
 * Keeps the buff tooltip seam, which carries a std::function and names no fallback factory.
 */
#include "ui/slots/ports/qm_slot_voyage_port.h"

rt::Seam<QmSlotVoyageBuffTooltip>& SlotVoyageBuffTooltipSeam() {
  static rt::Seam<QmSlotVoyageBuffTooltip> seam("SlotVoyageBuffTooltip", "windows");
  return seam;
}
RT_SEAM_AT_START(SlotVoyageBuffTooltipSeam);
