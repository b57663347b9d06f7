/*
 * Gives access to the one shared source of character bodies through a seam; the default source
 * returns no body, so callers must accept null from SpawnCharacter and go on without one.
 */
#include "characters/handler/qm_character_bodies.h"

#include <memory>

namespace {

// Without a body source no character body appears.
class NoCharacterBodies final : public IQmCharacterBodies {
 public:
  QmObjectChar* SpawnCharacter(const ICharLook&, bool) override { return nullptr; }
  void DespawnCharacter(QmObjectChar*) override {}
};

}  // namespace

rt::Seam<IQmCharacterBodies>& CharacterBodiesSeam() {
  static rt::Seam<IQmCharacterBodies> seam("IQmCharacterBodies", "",
                                           []() -> std::shared_ptr<IQmCharacterBodies> { return std::make_shared<NoCharacterBodies>(); });
  return seam;
}
RT_SEAM_AT_START(CharacterBodiesSeam);
