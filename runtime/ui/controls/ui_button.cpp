/*
 * Adds to UIButtonColor a disabled state, a sprite per state and the click list. Messages enter
 * through OnMessage, which keeps OnClick for the button and passes the rest to the base. State
 * changes go through SetState, which lets the base act first and then swaps the sprite. Clicks and
 * drags are ignored while isEnabled is false.
 */
#include "runtime/ui/controls/ui_button.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/sprites/ui_sprite.h"

namespace rt::ui {

UIButton* UIButton::current = nullptr;

bool UIButton::isEnabled() const {
  if (!Enabled()) return false;
  const rt::Collider* c = GetGameObject()->GetComponent<rt::Collider>();
  return !c || c->Enabled();
}

void UIButton::SetIsEnabled(bool enabled) {
  // Compares with the combined state of component and collider, so a repeated call neither touches
  // them nor restarts the state change.
  if (isEnabled() == enabled) return;
  if (rt::Collider* c = GetGameObject()->GetComponent<rt::Collider>()) {
    // With a collider only the collider is switched and the component's own flag stays as it is.
    c->SetEnabled(enabled);
  } else {
    SetEnabled(enabled);
  }
  SetState(enabled ? State::Normal : State::Disabled, false);
}

void UIButton::OnInit() {
  UIButtonColor::OnInit();
  // Remembers the sprite's starting name, so the button can return to it after a hover or press
  // sprite.
  if (normalSprite.empty())
    if (UISprite* s = tweenTarget->GetComponent<UISprite>()) normalSprite = s->spriteName();
}

void UIButton::SetState(State s, bool immediate) {
  UIButtonColor::SetState(s, immediate);
  UISprite* sprite = tweenTarget.Get() ? tweenTarget->GetComponent<UISprite>() : nullptr;
  if (!sprite) return;
  // A state without its own sprite falls back to the normal one: Hover with an empty hoverSprite
  // shows normalSprite. If that is empty too, the sprite keeps what it shows.
  const std::string* name = &normalSprite;
  if (s == State::Hover && !hoverSprite.empty()) name = &hoverSprite;
  if (s == State::Pressed && !pressedSprite.empty()) name = &pressedSprite;
  if (s == State::Disabled && !disabledSprite.empty()) name = &disabledSprite;
  if (!name->empty() && sprite->spriteName() != *name) sprite->SetSpriteName(*name);
}

void UIButton::OnClick() {
  // `current` also acts as a lock: a click raised from inside a running list is dropped, not
  // queued, even when it is for the same button.
  if (current || !isEnabled()) return;
  current = this;
  EventDelegate::Execute(onClick);
  current = nullptr;
}

// With dragHighlight, any drag passing over highlights the button, not only its own press.
void UIButton::OnDragOver() {
  if (isEnabled() && (dragHighlight || IsPressedByCurrentTouch())) SetState(State::Pressed, false);
}

void UIButton::OnDragOut() {
  if (isEnabled() && (dragHighlight || IsPressedByCurrentTouch())) SetState(State::Normal, false);
}

bool UIButton::OnMessage(std::string_view name, const std::any& arg) {
  // A click skips UIButtonColor and goes on to rt::Component after the list has run. It counts as
  // handled even when the button is disabled and no list ran.
  if (name != UIEvent::OnClick) return UIButtonColor::OnMessage(name, arg);
  OnClick();
  rt::Component::OnMessage(name, arg);
  return true;
}

bool UIButton::HandlesMessage(std::string_view name) const {
  // Has to name the same extra message that OnMessage takes for itself.
  return name == UIEvent::OnClick || UIButtonColor::HandlesMessage(name);
}

}  // namespace rt::ui
