/*
 * Supplies the scale part of a press tween: capture the resting scale, tween to a multiple of it,
 * or snap back.
 */
#include "runtime/ui/controls/ui_button_scale.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/tweens/tweens.h"

namespace rt::ui {

void UIButtonScale::Capture() { mScale = tweenTarget->LocalScale(); }

void UIButtonScale::TweenTo(Look look) {
  const rt::Vector3 f = look == Look::Pressed ? pressed : look == Look::Hover ? hover : rt::Vector3::One();
  // Multiplies the captured scale, not the present one, so repeats do not build up: 2 becomes 2.2
  // on the default hover.
  TweenScale::Begin(tweenTarget->GetGameObject(), duration, {mScale.x * f.x, mScale.y * f.y, mScale.z * f.z});
}

void UIButtonScale::ResetNow() {
  if (TweenScale* t = tweenTarget->GetGameObject()->GetComponent<TweenScale>()) {
    t->SetValue(mScale);
    t->SetEnabled(false);
  }
}

}  // namespace rt::ui
