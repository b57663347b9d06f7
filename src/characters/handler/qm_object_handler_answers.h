#pragma once
// The handler on a placed object, as windows and sub-states reach it by that object.

#include <memory>

#include "runtime/engine/math/color.h"

class IQmCharacterHandlers;

namespace rt {
class GameObject;
}

std::shared_ptr<IQmCharacterHandlers> MakeQmObjectHandlers();
// Sub-states tint a handler that uses colour instead of its widget; false when the object has
// no such handler.
bool QmTintHandlerColor(rt::GameObject* go, rt::Color color);
