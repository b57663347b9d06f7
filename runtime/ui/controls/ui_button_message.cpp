/*
 * Compares each incoming event with the one trigger chosen and, on a match, sends functionName to
 * the target with this object as argument. Hover and press each serve two triggers, told apart by
 * their bool: a press event with false is a release.
 */
#include "runtime/ui/controls/ui_button_message.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/events/ui_event_names.h"

namespace rt::ui {

bool UIButtonMessage::OnMessage(std::string_view name, const std::any& arg) {
  if (IsActiveAndEnabled()) {
    const bool* flag = std::any_cast<bool>(&arg);
    bool fire = false;
    switch (trigger) {
      case Trigger::OnClick: fire = name == UIEvent::OnClick; break;
      case Trigger::OnDoubleClick: fire = name == UIEvent::OnDoubleClick; break;
      case Trigger::OnMouseOver: fire = name == UIEvent::OnHover && flag && *flag; break;
      case Trigger::OnMouseOut: fire = name == UIEvent::OnHover && flag && !*flag; break;
      case Trigger::OnPress: fire = name == UIEvent::OnPress && flag && *flag; break;
      case Trigger::OnRelease: fire = name == UIEvent::OnPress && flag && !*flag; break;
    }
    if (fire) Send();
  }
  // The event goes on to the base class whether or not it fired, and only the base's answer is
  // returned.
  return rt::Component::OnMessage(name, arg);
}

bool UIButtonMessage::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnClick || name == UIEvent::OnDoubleClick || name == UIEvent::OnHover || name == UIEvent::OnPress || rt::Component::HandlesMessage(name);
}

void UIButtonMessage::Send() {
  // An empty name sends nothing, even when the trigger matches.
  if (functionName.empty()) return;
  rt::GameObject* go = target.Get() ? target.Get() : GetGameObject();
  // The message names a handler, not an event: it carries the object that sent it.
  if (includeChildren) {
    go->BroadcastMessage(functionName, GetGameObject());
  } else {
    go->SendMessage(functionName, GetGameObject());
  }
}

}  // namespace rt::ui
