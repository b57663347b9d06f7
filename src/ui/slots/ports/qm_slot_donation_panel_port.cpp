/*
 * Holds the one donation panel seam, built on first call, whose fallback factory makes a panel
 * that ignores updates.
 */
#include "ui/slots/ports/qm_slot_donation_panel_port.h"

#include <memory>

rt::Seam<IQmSlotDonationPanel>& SlotDonationPanelSeam() {
  static rt::Seam<IQmSlotDonationPanel> seam("IQmSlotDonationPanel", "windows", []() -> std::shared_ptr<IQmSlotDonationPanel> {
    return std::make_shared<QmSlotNoDonationPanel>();
  });
  return seam;
}
RT_SEAM_AT_START(SlotDonationPanelSeam);
