/*
 * Provides the shared seam for the timeline and guest book windows.
 */
#include "ui/slots/ports/qm_timeline_rows_port.h"

rt::Seam<IQmTimelineRowWindows>& TimelineRowWindowsSeam() {
  static rt::Seam<IQmTimelineRowWindows> seam("IQmTimelineRowWindows", "windows", [] {
    // The explicit conversion makes the lambda, which declares no return type, yield the interface
    // pointer.
    return std::shared_ptr<IQmTimelineRowWindows>(std::make_shared<QmNoTimelineRowWindows>());
  });
  return seam;
}
RT_SEAM_AT_START(TimelineRowWindowsSeam);
