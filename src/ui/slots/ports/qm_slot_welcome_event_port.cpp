/*
 * Holds the one welcome-event seam, built on the first call; the fallback's claim call returns
 * without doing anything.
 */
#include "ui/slots/ports/qm_slot_welcome_event_port.h"

#include <memory>

rt::Seam<IQmSlotWelcomeEventWindow>& SlotWelcomeEventWindowSeam() {
  static rt::Seam<IQmSlotWelcomeEventWindow> seam(
      "IQmSlotWelcomeEventWindow", "windows",
      []() -> std::shared_ptr<IQmSlotWelcomeEventWindow> { return std::make_shared<QmSlotNoWelcomeEventWindow>(); });
  return seam;
}
RT_SEAM_AT_START(SlotWelcomeEventWindowSeam);
