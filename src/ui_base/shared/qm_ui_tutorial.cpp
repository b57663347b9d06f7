/*
 * Creates the tutorial seam on first call and gives it QmUINoTutorial as the fallback maker.
 */
#include "ui_base/shared/qm_ui_tutorial.h"

#include <memory>

rt::Seam<IQmUITutorial>& UITutorialSeam() {
  static rt::Seam<IQmUITutorial> seam("IQmUITutorial", "",
                                      []() -> std::shared_ptr<IQmUITutorial> { return std::make_shared<QmUINoTutorial>(); });
  return seam;
}
RT_SEAM_AT_START(UITutorialSeam);
