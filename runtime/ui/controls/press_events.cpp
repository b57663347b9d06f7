/*
 * Turns a touch message into the look a control should take, from the message's name, its bool
 * argument and the touch now being handled.
 */
#include "runtime/ui/controls/press_events.h"

#include "runtime/ui/events/ui_camera.h"

namespace rt::ui {

PressLook ClassifyPress(rt::GameObject* self, std::string_view name, const std::any& arg) {
  // Null unless the argument holds exactly a bool; OnPress and OnHover then fall through to
  // Unchanged.
  const bool* flag = std::any_cast<bool>(&arg);
  const UICamera::MouseOrTouch* t = UICamera::currentTouch;
  const bool ownPress = t && t->pressed.Get() == self;
  if (name == "OnPress" && flag) {
    if (*flag) return PressLook::Pressed;
    // After a release, only a touch with a negative id that is still over this object leaves it
    // hovered; with id 0 or above it goes to Normal.
    return t && t->id < 0 && t->current.Get() == self ? PressLook::Hover : PressLook::Normal;
  }
  if (name == "OnHover" && flag) return *flag ? PressLook::Hover : PressLook::Normal;
  if (name == "OnDragOver" && ownPress) return PressLook::Pressed;
  if (name == "OnDragOut" && ownPress) return PressLook::Normal;
  return PressLook::Unchanged;
}

}  // namespace rt::ui
