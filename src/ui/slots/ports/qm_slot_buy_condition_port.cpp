/*
 * Holds the one buy-condition tooltip seam; the factory names the interface as its return type so
 * the derived pointer converts.
 */
#include "ui/slots/ports/qm_slot_buy_condition_port.h"

rt::Seam<IQmSlotBuyConditionTooltip>& SlotBuyConditionTooltipSeam() {
  static rt::Seam<IQmSlotBuyConditionTooltip> seam(
      "IQmSlotBuyConditionTooltip", "windows",
      []() -> std::shared_ptr<IQmSlotBuyConditionTooltip> { return std::make_shared<QmSlotNoBuyConditionTooltip>(); });
  return seam;
}
RT_SEAM_AT_START(SlotBuyConditionTooltipSeam);
