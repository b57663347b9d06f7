/*
 * Builds the tutorial seam on first use, with a factory for the do-nothing QmNoContextTutorial as
 * its fallback.
 */
#include "context/qm_context_tutorial.h"

rt::Seam<IQmContextTutorial>& ContextTutorialSeam() {
  static rt::Seam<IQmContextTutorial> seam(
      "ContextTutorialSeam", "",
      [] { return std::shared_ptr<IQmContextTutorial>(std::make_shared<QmNoContextTutorial>()); });
  return seam;
}
RT_SEAM_AT_START(ContextTutorialSeam);
