#pragma once
// Where handlers get their character and pet bodies: the user manager's pool or fresh copies
// of the look's template. It sits above the characters, so the wiring installs it.

#include "runtime/base/seam.h"

class ICharLook;
class QmObjectChar;

class IQmCharacterBodies {
 public:
  virtual ~IQmCharacterBodies() = default;
  // A body made from the look (none when the look has no template).
  virtual QmObjectChar* SpawnCharacter(const ICharLook& look, bool usePool) = 0;
  // The body goes back to its pool or is destroyed.
  virtual void DespawnCharacter(QmObjectChar* body) = 0;
};
rt::Seam<IQmCharacterBodies>& CharacterBodiesSeam();
