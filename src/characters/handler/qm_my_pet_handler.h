#pragma once
// The handler of the player's own pet, which the pet manager keeps (none until it lands).

#include <functional>

#include "runtime/base/seam.h"

class QmObjectHandler;

rt::Seam<std::function<QmObjectHandler*()>>& MyPetHandlerSeam();
