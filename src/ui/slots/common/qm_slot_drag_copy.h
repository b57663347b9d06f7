#pragma once
// The dragged copy of a list row: some of its parts hide while it is dragged inside the list,
// and once it has left the list's clip all of them show again.

#include <vector>

#include "runtime/engine/object.h"

namespace rt {
class GameObject;
class Transform;
}  // namespace rt

namespace QmSlotDragCopy {

void HideParts(const std::vector<rt::Ref<rt::GameObject>>& parts);
void ShowAllParts(rt::Transform& row);

}  // namespace QmSlotDragCopy
