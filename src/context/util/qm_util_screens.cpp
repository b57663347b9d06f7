/*
 * Creates the shared screens seam on the first call, with QmNoUtilScreens as its fallback
 * implementation.
 */
#include "context/util/qm_util_screens.h"

rt::Seam<IQmUtilScreens>& UtilScreensSeam() {
  static rt::Seam<IQmUtilScreens> seam("UtilScreensSeam", "windows",
                                       [] { return std::shared_ptr<IQmUtilScreens>(std::make_shared<QmNoUtilScreens>()); });
  return seam;
}
RT_SEAM_AT_START(UtilScreensSeam);
