/*
 * Supplies the position part of a press tween: capture the resting position, tween to it plus an
 * offset, or snap back.
 */
#include "runtime/ui/controls/ui_button_offset.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/tweens/tweens.h"

namespace rt::ui {

void UIButtonOffset::Capture() { mPos = tweenTarget->LocalPosition(); }

void UIButtonOffset::TweenTo(Look look) {
  // From rest at (10, 20, 0) the default press goes to (12, 18, 0).
  const rt::Vector3 offset = look == Look::Pressed ? pressed : look == Look::Hover ? hover : rt::Vector3{};
  TweenPosition::Begin(tweenTarget->GetGameObject(), duration, mPos + offset);
}

void UIButtonOffset::ResetNow() {
  if (TweenPosition* t = tweenTarget->GetGameObject()->GetComponent<TweenPosition>()) {
    t->SetValue(mPos);
    t->SetEnabled(false);
  }
}

}  // namespace rt::ui
