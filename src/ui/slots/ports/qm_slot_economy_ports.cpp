/*
 * Keeps the single skin-edit seam, built on the first call, whose fallback answers false to every
 * edit request.
 */
#include <memory>

#include "ui/slots/ports/qm_slot_edit_windows_port.h"

rt::Seam<IQmSlotSkinEdit>& SlotSkinEditSeam() {
  static rt::Seam<IQmSlotSkinEdit> seam("IQmSlotSkinEdit", "room objects", []() -> std::shared_ptr<IQmSlotSkinEdit> {
    return std::make_shared<QmSlotNoSkinEdit>();
  });
  return seam;
}
RT_SEAM_AT_START(SlotSkinEditSeam);
