/*
 * Returns the same quest window seam to every caller; with the fallback, main, sub and event
 * quests all get one colour.
 */
#include "ui/slots/ports/qm_slot_quest_windows.h"

rt::Seam<IQmSlotQuestWindows>& SlotQuestWindowsSeam() {
  static rt::Seam<IQmSlotQuestWindows> seam("IQmSlotQuestWindows", "windows",
                                            []() -> std::shared_ptr<IQmSlotQuestWindows> {
                                              return std::make_shared<QmSlotNoQuestWindows>();
                                            });
  return seam;
}
RT_SEAM_AT_START(SlotQuestWindowsSeam);
