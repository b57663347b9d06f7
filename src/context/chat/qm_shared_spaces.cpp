/*
 * Builds the shared-space seam on first use, with a maker that supplies QmNoSharedSpaces, and
 * registers it at start.
 */
#include "context/chat/qm_shared_spaces.h"

rt::Seam<IQmSharedSpaces>& SharedSpacesSeam() {
  static rt::Seam<IQmSharedSpaces> seam("IQmSharedSpaces", "",
                                        [] { return std::shared_ptr<IQmSharedSpaces>(std::make_shared<QmNoSharedSpaces>()); });
  return seam;
}
RT_SEAM_AT_START(SharedSpacesSeam);
