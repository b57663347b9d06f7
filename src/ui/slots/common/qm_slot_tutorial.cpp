/*
 * Decides whether a row's tap counts, reading the tutorial flag first and asking the tutorial's
 * seam only while it is set.
 */
#include "ui/slots/common/qm_slot_tutorial.h"

#include <memory>

#include "field/grid/constants.h"

rt::Seam<IQmSlotTutorial>& SlotTutorialSeam() {
  // Built on the first call, so code that runs during static initialisation can use the seam in
  // any order.
  static rt::Seam<IQmSlotTutorial> seam("IQmSlotTutorial", "",
                                        []() -> std::shared_ptr<IQmSlotTutorial> { return std::make_shared<QmSlotNoTutorial>(); });
  return seam;
}
RT_SEAM_AT_START(SlotTutorialSeam);

namespace QmSlotTapGate {

bool IsStartTutorial() { return Constants::IsStartTutorial; }

bool Passes(bool isShowIndicator, bool checkUiOpenLock) {
  if (!Constants::IsStartTutorial) return true;
  // The lock wins even over a shown indicator.
  if (checkUiOpenLock && SlotTutorialSeam()->Lock_UI_Open()) return false;
  return isShowIndicator;
}

void ReportDrop(int32_t itemId) {
  if (Constants::IsStartTutorial) SlotTutorialSeam()->SetDrop_TargetId(itemId);
}

}  // namespace QmSlotTapGate
