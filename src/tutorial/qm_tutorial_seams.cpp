/*
 * Gives each question the tutorial puts to other code one shared seam. Each is a function-local
 * static, built on the first call, so it is ready even when reached during static initialisation
 * elsewhere.
 */
#include "tutorial/qm_tutorial_seams.h"

rt::Seam<QmTutorialStartFromLogin>& TutorialStartFromLoginSeam() {
  static rt::Seam<QmTutorialStartFromLogin> seam("QmTutorialStartFromLogin", "");
  return seam;
}
RT_SEAM_AT_START(TutorialStartFromLoginSeam);

rt::Seam<QmTutorialCraftSliderActive>& TutorialCraftSliderSeam() {
  static rt::Seam<QmTutorialCraftSliderActive> seam("QmTutorialCraftSliderActive", "windows");
  return seam;
}
RT_SEAM_AT_START(TutorialCraftSliderSeam);

rt::Seam<QmTutorialGuestBookWriteMode>& TutorialGuestBookWriteModeSeam() {
  static rt::Seam<QmTutorialGuestBookWriteMode> seam("QmTutorialGuestBookWriteMode", "windows");
  return seam;
}
RT_SEAM_AT_START(TutorialGuestBookWriteModeSeam);
