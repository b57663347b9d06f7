#include "runtime/ui/controls/ui_press_tween.h"

#include <optional>

#include "runtime/engine/game_object.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"

namespace rt::ui {

void UIPressTween::Init() {
  if (mStarted) return;
  mStarted = true;
  if (!tweenTarget.Get()) tweenTarget = GetTransform();
  Capture();
}

void UIPressTween::OnDisable() {
  if (mStarted && tweenTarget.Get()) ResetNow();
}

bool UIPressTween::OnMessage(std::string_view name, const std::any& arg) {
  if (Enabled()) {
    const bool* flag = std::any_cast<bool>(&arg);
    const UICamera::MouseOrTouch* t = UICamera::currentTouch;
    const bool ownPress = t && t->pressed.Get() == GetGameObject();
    std::optional<Look> look;
    if (name == UIEvent::OnPress && flag) {
      // A mouse still over the control shows hover; a lifted finger hovers nothing.
      const bool mouseOver = t && t->id < 0 && t->current.Get() == GetGameObject();
      look = *flag ? Look::Pressed : mouseOver ? Look::Hover : Look::Normal;
    } else if (name == UIEvent::OnHover && flag) {
      look = *flag ? Look::Hover : Look::Normal;
    } else if (name == UIEvent::OnDragOver && ownPress) {
      look = Look::Pressed;
    } else if (name == UIEvent::OnDragOut && ownPress) {
      look = Look::Normal;
    }
    if (look) {
      Init();
      TweenTo(*look);
    }
  }
  return rt::Component::OnMessage(name, arg);
}

bool UIPressTween::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnPress || name == UIEvent::OnHover || name == UIEvent::OnDragOver || name == UIEvent::OnDragOut || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui
