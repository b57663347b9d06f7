#include "tutorial/steps/qm_tutorial_windows.h"

#include <memory>

rt::Seam<IQmTutorialWindows>& TutorialWindowsSeam() {
  static rt::Seam<IQmTutorialWindows> seam("IQmTutorialWindows", "",
                                           []() -> std::shared_ptr<IQmTutorialWindows> { return std::make_shared<QmTutorialNoWindows>(); });
  return seam;
}
RT_SEAM_AT_START(TutorialWindowsSeam);
