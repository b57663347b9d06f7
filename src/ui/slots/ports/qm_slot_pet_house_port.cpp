/*
 * Hands out one pet house seam whose fallback always answers that no feeding is under way.
 */
#include "ui/slots/ports/qm_slot_pet_house_port.h"

rt::Seam<IQmSlotPetHouseWindow>& SlotPetHouseWindowSeam() {
  static rt::Seam<IQmSlotPetHouseWindow> seam("IQmSlotPetHouseWindow", "",
                                              []() -> std::shared_ptr<IQmSlotPetHouseWindow> {
                                                // The declared return type turns the derived pointer
                                                // into one to the interface.
                                                return std::make_shared<QmSlotNoPetHouseWindow>();
                                              });
  return seam;
}
RT_SEAM_AT_START(SlotPetHouseWindowSeam);
