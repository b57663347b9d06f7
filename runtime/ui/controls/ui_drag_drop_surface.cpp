/*
 * Turns a drop event into a call of OnDrop, which passes the dropped object to the listener if one
 * is set.
 */
#include "runtime/ui/controls/ui_drag_drop_surface.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/events/ui_event_names.h"

namespace rt::ui {

void UIDragDropSurface::OnDrop(rt::GameObject* dropped) {
  if (onDrop) onDrop(dropped);
}

bool UIDragDropSurface::OnMessage(std::string_view name, const std::any& arg) {
  if (name == UIEvent::OnDrop && Enabled()) {
    rt::GameObject* const* dropped = std::any_cast<rt::GameObject*>(&arg);
    OnDrop(dropped ? *dropped : nullptr);
  }
  // The base runs first, so it sees the drop too; a drop counts as handled even while this
  // component is disabled.
  return rt::Component::OnMessage(name, arg) || name == UIEvent::OnDrop;
}

bool UIDragDropSurface::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnDrop || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui
