#pragma once
// A place items may be dropped into: a dropped item is moved under `reparentTarget` (this object
// when none), keeping where it was released. A drop on any object below the container counts.

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

namespace rt::ui {

class UIDragDropContainer : public rt::Cloneable<UIDragDropContainer> {
 public:
  RT_DESCRIBED(UIDragDropContainer);
  rt::Ref<rt::GameObject> reparentTarget;

  rt::GameObject* target() { return reparentTarget.Get() ? reparentTarget.Get() : GetGameObject(); }
};

}  // namespace rt::ui
