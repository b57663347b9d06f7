/*
 * Shares a replaceable function that returns the pet's handler; the default returns null, so
 * callers must test the result.
 */
#include "characters/handler/qm_my_pet_handler.h"

rt::Seam<std::function<QmObjectHandler*()>>& MyPetHandlerSeam() {
  static rt::Seam<std::function<QmObjectHandler*()>> seam(
      "MyPetHandler", "field AI", [] {
        return std::make_shared<std::function<QmObjectHandler*()>>([]() -> QmObjectHandler* { return nullptr; });
      });
  return seam;
}
RT_SEAM_AT_START(MyPetHandlerSeam);
