/*
 * Holds one static seam, built on first use, that every caller shares.
 */
#include "ui/windows/request/qm_request_window_ports.h"

rt::Seam<QmRequestTutorialOpenUI>& RequestTutorialOpenUISeam() {
  static rt::Seam<QmRequestTutorialOpenUI> seam("RequestTutorialOpenUISeam");
  return seam;
}
RT_SEAM_AT_START(RequestTutorialOpenUISeam);
