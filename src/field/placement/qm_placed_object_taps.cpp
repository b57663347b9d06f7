#include "field/placement/qm_placed_object_taps.h"

#include <memory>

rt::Seam<IQmPlacedObjectTaps>& PlacedObjectTapsSeam() {
  static rt::Seam<IQmPlacedObjectTaps> seam("IQmPlacedObjectTaps", "windows",
                                            [] { return std::shared_ptr<IQmPlacedObjectTaps>(std::make_shared<QmNoPlacedObjectTaps>()); });
  return seam;
}
RT_SEAM_AT_START(PlacedObjectTapsSeam);

rt::Seam<IQmPlacedObjectCharacters>& PlacedObjectCharactersSeam() {
  static rt::Seam<IQmPlacedObjectCharacters> seam("IQmPlacedObjectCharacters", "field AI", [] {
    return std::shared_ptr<IQmPlacedObjectCharacters>(std::make_shared<QmNoPlacedObjectCharacters>());
  });
  return seam;
}
RT_SEAM_AT_START(PlacedObjectCharactersSeam);
