#pragma once
// An object told when something dragged is dropped on it (the camera's "OnDrop"); subclasses
// replace OnDrop, others listen to `onDrop`.

#include <functional>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

namespace rt::ui {

class UIDragDropSurface : public rt::Cloneable<UIDragDropSurface> {
 public:
  RT_DESCRIBED(UIDragDropSurface);
  std::function<void(rt::GameObject* dropped)> onDrop;

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;

 protected:
  virtual void OnDrop(rt::GameObject* dropped);
};

}  // namespace rt::ui
