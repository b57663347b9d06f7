/*
 * Holds the two seams through which placed objects reach farming characters and balloons. Each is
 * built on the first call with a maker for its do-nothing fallback, and later calls return the
 * same instance.
 */
#include "field/placement/qm_placed_object_farming.h"

#include <memory>

rt::Seam<IQmFarmingCharacters>& FarmingCharactersSeam() {
  static rt::Seam<IQmFarmingCharacters> seam("IQmFarmingCharacters", "", [] {
    return std::shared_ptr<IQmFarmingCharacters>(std::make_shared<QmNoFarmingCharacters>());
  });
  return seam;
}
RT_SEAM_AT_START(FarmingCharactersSeam);

rt::Seam<IQmPlacedObjectBalloons>& PlacedObjectBalloonsSeam() {
  static rt::Seam<IQmPlacedObjectBalloons> seam("IQmPlacedObjectBalloons", "", [] {
    return std::shared_ptr<IQmPlacedObjectBalloons>(std::make_shared<QmNoPlacedObjectBalloons>());
  });
  return seam;
}
RT_SEAM_AT_START(PlacedObjectBalloonsSeam);
