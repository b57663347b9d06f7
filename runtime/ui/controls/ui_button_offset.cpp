#include "runtime/ui/controls/ui_button_offset.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/press_events.h"
#include "runtime/ui/tweens/tweens.h"

namespace rt::ui {

UIButtonOffset::UIButtonOffset(const UIButtonOffset& o)
    : rt::Cloneable<UIButtonOffset>(o),
      tweenTarget(o.tweenTarget),
      hover(o.hover),
      pressed(o.pressed),
      duration(o.duration) {}

void UIButtonOffset::Init() {
  if (mStarted) return;
  mStarted = true;
  if (!tweenTarget.Get()) tweenTarget = GetTransform();
  mPos = tweenTarget->LocalPosition();
}

void UIButtonOffset::TweenTo(rt::Vector3 offset) {
  Init();
  TweenPosition::Begin(tweenTarget->GetGameObject(), duration, mPos + offset);
}

void UIButtonOffset::OnDisable() {
  if (!mStarted || !tweenTarget.Get()) return;
  if (TweenPosition* t = tweenTarget->GetGameObject()->GetComponent<TweenPosition>()) {
    t->SetValue(mPos);
    t->SetEnabled(false);
  }
}

bool UIButtonOffset::OnMessage(std::string_view name, const std::any& arg) {
  if (Enabled()) {
    switch (ClassifyPress(GetGameObject(), name, arg)) {
      case PressLook::Pressed: TweenTo(pressed); break;
      case PressLook::Hover: TweenTo(hover); break;
      case PressLook::Normal: TweenTo({}); break;
      case PressLook::Unchanged: break;
    }
  }
  return rt::Component::OnMessage(name, arg);
}

}  // namespace rt::ui
