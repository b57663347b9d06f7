/*
 * Holds the one seam to the friend row windows, whose fallback factory makes a do-nothing
 * QmNoFriendRowWindows.
 */
#include "ui/slots/ports/qm_friend_rows_port.h"

rt::Seam<IQmFriendRowWindows>& FriendRowWindowsSeam() {
  static rt::Seam<IQmFriendRowWindows> seam("IQmFriendRowWindows", "windows", [] {
    return std::shared_ptr<IQmFriendRowWindows>(std::make_shared<QmNoFriendRowWindows>());
  });
  return seam;
}
RT_SEAM_AT_START(FriendRowWindowsSeam);
