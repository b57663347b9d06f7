/*
 * Keeps one seam for the food rows; its fallback knows no messenger friends and drops eater lists.
 */
#include "ui/slots/ports/qm_slot_food_rows_port.h"

#include <memory>

rt::Seam<IQmSlotFoodRows>& SlotFoodRowsSeam() {
  static rt::Seam<IQmSlotFoodRows> seam("IQmSlotFoodRows", "windows", []() -> std::shared_ptr<IQmSlotFoodRows> {
    return std::make_shared<QmSlotNoFoodRows>();
  });
  return seam;
}
RT_SEAM_AT_START(SlotFoodRowsSeam);
