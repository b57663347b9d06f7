/*
 * Holds the two seams through which home contexts reach code built above them. Each is a
 * function-local static, created on first use, with a harmless default until something is
 * installed.
 */
#include "context/home/qm_home_neighbours.h"

rt::Seam<IQmHomeRequests>& HomeRequestsSeam() {
  static rt::Seam<IQmHomeRequests> seam("HomeRequestsSeam", "",
                                        [] { return std::shared_ptr<IQmHomeRequests>(std::make_shared<QmNoHomeRequests>()); });
  return seam;
}
RT_SEAM_AT_START(HomeRequestsSeam);

// The default yields an empty list, so callers can loop over the result without an installed edit
// mode.
rt::Seam<QmEditFieldObjects>& EditFieldObjectsSeam() {
  static rt::Seam<QmEditFieldObjects> seam("EditFieldObjectsSeam", "", [] {
    return std::make_shared<QmEditFieldObjects>([] { return std::vector<std::shared_ptr<CDFieldObject>>(); });
  });
  return seam;
}
RT_SEAM_AT_START(EditFieldObjectsSeam);
