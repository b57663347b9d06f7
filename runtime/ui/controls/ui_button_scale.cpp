#include "runtime/ui/controls/ui_button_scale.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/press_events.h"
#include "runtime/ui/tweens/tweens.h"

namespace rt::ui {

UIButtonScale::UIButtonScale(const UIButtonScale& o)
    : rt::Cloneable<UIButtonScale>(o),
      tweenTarget(o.tweenTarget),
      hover(o.hover),
      pressed(o.pressed),
      duration(o.duration) {}

void UIButtonScale::Init() {
  if (mStarted) return;
  mStarted = true;
  if (!tweenTarget.Get()) tweenTarget = GetTransform();
  mScale = tweenTarget->LocalScale();
}

void UIButtonScale::TweenTo(rt::Vector3 f) {
  Init();
  TweenScale::Begin(tweenTarget->GetGameObject(), duration, {mScale.x * f.x, mScale.y * f.y, mScale.z * f.z});
}

void UIButtonScale::OnDisable() {
  if (!mStarted || !tweenTarget.Get()) return;
  if (TweenScale* t = tweenTarget->GetGameObject()->GetComponent<TweenScale>()) {
    t->SetValue(mScale);
    t->SetEnabled(false);
  }
}

bool UIButtonScale::OnMessage(std::string_view name, const std::any& arg) {
  if (Enabled()) {
    switch (ClassifyPress(GetGameObject(), name, arg)) {
      case PressLook::Pressed: TweenTo(pressed); break;
      case PressLook::Hover: TweenTo(hover); break;
      case PressLook::Normal: TweenTo(rt::Vector3::One()); break;
      case PressLook::Unchanged: break;
    }
  }
  return rt::Component::OnMessage(name, arg);
}

}  // namespace rt::ui
