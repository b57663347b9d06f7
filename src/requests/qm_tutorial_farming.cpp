/*
 * Answers whether the start tutorial runs through a seam whose fallback says no, so farming then
 * takes its normal way.
 */
#include "requests/qm_tutorial_farming.h"

#include <memory>

rt::Seam<IQmTutorialFarming>& TutorialFarmingSeam() {
  static rt::Seam<IQmTutorialFarming> seam("IQmTutorialFarming", "", [] {
    return std::shared_ptr<IQmTutorialFarming>(std::make_shared<QmNoTutorialFarming>());
  });
  return seam;
}
RT_SEAM_AT_START(TutorialFarmingSeam);

bool IsStartTutorialFarming() { return TutorialFarmingSeam().Get().IsStartTutorial(); }
