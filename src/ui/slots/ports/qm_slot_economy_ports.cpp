#include <memory>

#include "ui/slots/ports/qm_slot_edit_windows_port.h"

rt::Seam<IQmSlotEditWindows>& SlotEditWindowsSeam() {
  static rt::Seam<IQmSlotEditWindows> seam("IQmSlotEditWindows", "windows", []() -> std::shared_ptr<IQmSlotEditWindows> {
    return std::make_shared<QmSlotNoEditWindows>();
  });
  return seam;
}
RT_SEAM_AT_START(SlotEditWindowsSeam);

rt::Seam<IQmSlotSkinEdit>& SlotSkinEditSeam() {
  static rt::Seam<IQmSlotSkinEdit> seam("IQmSlotSkinEdit", "room objects", []() -> std::shared_ptr<IQmSlotSkinEdit> {
    return std::make_shared<QmSlotNoSkinEdit>();
  });
  return seam;
}
RT_SEAM_AT_START(SlotSkinEditSeam);
