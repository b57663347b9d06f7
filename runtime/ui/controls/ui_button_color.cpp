/*
 * Gives a widget the colour that matches the state of a button. Touch events come in through
 * OnMessage, go to the handler for each, and end in SetState, which records the state and calls
 * UpdateColor to tween or set the colour. Initialisation is guarded by mInitDone and runs from
 * Start, or from SetState, defaultColor or SetDefaultColor when one of them is called earlier; it
 * reads the widget's own colour as the default, so it must come before the first colour change.
 */
#include "runtime/ui/controls/ui_button_color.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/tweens/tweens.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {

UIButtonColor::UIButtonColor(const UIButtonColor& o)
    : rt::Cloneable<UIButtonColor>(o),
      tweenTarget(o.tweenTarget),
      hover(o.hover),
      pressed(o.pressed),
      disabledColor(o.disabledColor),
      duration(o.duration) {}

void UIButtonColor::OnInit() {
  // Raised first, so an override that calls SetState or SetDefaultColor after this does not
  // initialise again.
  mInitDone = true;
  if (!tweenTarget.Get()) tweenTarget = GetGameObject();
  // Without a widget both colours stay as they are, white on a fresh component.
  if (UIWidget* w = tweenTarget->GetComponent<UIWidget>()) mStartingColor = w->color();
  mDefaultColor = mStartingColor;
}

void UIButtonColor::Start() {
  if (!mInitDone) OnInit();
  if (!isEnabled()) SetState(State::Disabled, true);
}

// A button switched off while hidden shows so again when it comes back.
void UIButtonColor::OnEnable() {
  if (!mInitDone) return;
  // Immediate, because OnDisable left mState at Normal: a plain change to Normal would be skipped
  // as no change.
  if (!isEnabled()) SetState(State::Disabled, true);
  // Only a live hover: the object a finger last touched is not hovered once the finger is gone.
  else SetState(UICamera::HoverShown() == GetGameObject() ? State::Hover : State::Normal, true);
}

// A switched-off button shows its default colour at once, so it never comes back half tweened.
void UIButtonColor::OnDisable() {
  if (!mInitDone || !tweenTarget.Get()) return;
  // Written directly: SetState would go through UpdateColor and begin a new tween on an object
  // being switched off.
  mState = State::Normal;
  if (TweenColor* tc = tweenTarget->GetComponent<TweenColor>()) {
    tc->SetValue(mDefaultColor);
    tc->SetEnabled(false);
  } else if (UIWidget* w = tweenTarget->GetComponent<UIWidget>()) {
    w->SetColor(mDefaultColor);
  }
}

rt::Color UIButtonColor::defaultColor() {
  if (!mInitDone) OnInit();
  return mDefaultColor;
}

void UIButtonColor::SetDefaultColor(rt::Color c) {
  if (!mInitDone) OnInit();
  mDefaultColor = c;
  // In any other state the new default waits until the button next returns to Normal.
  if (mState == State::Normal) UpdateColor(true);
}

rt::Color UIButtonColor::ColorOf(State s) const {
  switch (s) {
    case State::Hover: return hover;
    case State::Pressed: return pressed;
    case State::Disabled: return disabledColor;
    default: return mDefaultColor;
  }
}

void UIButtonColor::SetState(State s, bool immediate) {
  if (!mInitDone) OnInit();
  if (mState == s && !immediate) return;
  mState = s;
  UpdateColor(immediate);
}

void UIButtonColor::UpdateColor(bool instant) {
  rt::GameObject* target = tweenTarget.Get();
  if (!target || !target->GetComponent<UIWidget>()) return;
  TweenColor* tc = TweenColor::Begin(target, duration, ColorOf(mState));
  // Begin heads for the state's colour over the duration; an instant change jumps to that end
  // value and stops the tween.
  if (instant && tc->Enabled()) {
    tc->SetValue(tc->to);
    tc->SetEnabled(false);
  }
}

bool UIButtonColor::IsPressedByCurrentTouch() const {
  return UICamera::currentTouch && UICamera::currentTouch->pressed.Get() == GetGameObject();
}

void UIButtonColor::OnHover(bool isOver) {
  if (isEnabled()) SetState(isOver ? State::Hover : State::Normal, false);
}

void UIButtonColor::OnPress(bool isPressed) {
  if (!isEnabled()) return;
  if (isPressed) {
    SetState(State::Pressed, false);
    return;
  }
  // A mouse still over the button shows hover; a lifted finger hovers nothing.
  const bool mouseOver = UICamera::currentTouch && UICamera::currentTouch->id < 0 &&
                         UICamera::currentTouch->current.Get() == GetGameObject();
  SetState(mouseOver ? State::Hover : State::Normal, false);
}

void UIButtonColor::OnDragOver() {
  // A press that began elsewhere and slides across this button leaves its colour alone.
  if (isEnabled() && IsPressedByCurrentTouch()) SetState(State::Pressed, false);
}

void UIButtonColor::OnDragOut() {
  if (isEnabled() && IsPressedByCurrentTouch()) SetState(State::Normal, false);
}

bool UIButtonColor::OnMessage(std::string_view name, const std::any& arg) {
  // Null when the argument is not a bool; hover and press then go to the base class alone.
  const bool* flag = std::any_cast<bool>(&arg);
  if (name == UIEvent::OnHover && flag) {
    OnHover(*flag);
  } else if (name == UIEvent::OnPress && flag) {
    OnPress(*flag);
  } else if (name == UIEvent::OnDragOver) {
    OnDragOver();
  } else if (name == UIEvent::OnDragOut) {
    OnDragOut();
  } else {
    return rt::Component::OnMessage(name, arg);
  }
  rt::Component::OnMessage(name, arg);
  return true;
}

bool UIButtonColor::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnHover || name == UIEvent::OnPress || name == UIEvent::OnDragOver || name == UIEvent::OnDragOut || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui
