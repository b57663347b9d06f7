/*
 * Holds the state of on/off toggles and keeps the groups consistent. Enabled toggles register in
 * one shared list, which group lookups and Set walk, so a disabled toggle is neither found nor
 * switched off by its group. Clicks arrive through OnMessage and end in Set, which updates the
 * value, then the sprite, then runs the change list with `current` set.
 */
#include "runtime/ui/controls/ui_toggle.h"

#include <algorithm>

#include "runtime/engine/game_object.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/tweens/tweens.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {

UIToggle* UIToggle::current = nullptr;

namespace {
std::vector<UIToggle*>& Toggles() {
  static std::vector<UIToggle*> list;
  return list;
}
}  // namespace

const std::vector<UIToggle*>& UIToggle::list() { return Toggles(); }

UIToggle* UIToggle::GetActiveToggle(int group) {
  for (UIToggle* t : Toggles())
    if (t->group == group && t->value()) return t;
  return nullptr;
}

// A copy begins with the source's present value, not its original `startsActive`. `mStarted` and
// `mIsActive` keep their defaults, so the copy goes through its own Start.
UIToggle::UIToggle(const UIToggle& o)
    : rt::Cloneable<UIToggle>(o),
      group(o.group),
      activeSprite(o.activeSprite),
      startsActive(o.value()),
      instantTween(o.instantTween),
      optionCanBeNone(o.optionCanBeNone),
      onChange(o.onChange) {}

void UIToggle::OnEnable() {
  Toggles().push_back(this);
  // Shown during a frame, it is drawn before its Start: the mark shows its value from then.
  if (!mStarted) ShowSprite(startsActive, true);
}

void UIToggle::OnDisable() { std::erase(Toggles(), this); }

void UIToggle::Start() {
  mStarted = true;
  // The opposite value makes the Set below see a change; otherwise it would return early and
  // neither the sprite nor the change list would follow.
  mIsActive = !startsActive;
  const bool instant = instantTween;
  instantTween = true;
  Set(startsActive, true);
  instantTween = instant;
}

void UIToggle::ShowSprite(bool on, bool instant) {
  UIWidget* sprite = activeSprite.Get();
  if (!sprite) return;
  const float a = on ? 1.f : 0.f;
  // A running fade is disabled first, or it would go on overwriting the alpha set here.
  if (instant || !IsActiveAndEnabled()) {
    if (TweenAlpha* t = sprite->GetGameObject()->GetComponent<TweenAlpha>()) t->SetEnabled(false);
    sprite->SetAlpha(a);
  } else {
    TweenAlpha::Begin(sprite->GetGameObject(), kFadeDuration, a);
  }
}

// The group is walked over a copy of the list, because change handlers run inside the loop and may
// enable or disable toggles. Toggles switched off here run their change lists before this one
// does.
void UIToggle::Set(bool state, bool notify) {
  if (!mStarted) {
    mIsActive = state;
    startsActive = state;
    ShowSprite(state, true);
    return;
  }
  if (mIsActive == state) return;
  // The others of the group go off first, so the group never shows two on.
  if (group != 0 && state)
    for (UIToggle* t : std::vector<UIToggle*>(Toggles()))
      if (t != this && t->group == group) t->Set(false, notify);
  mIsActive = state;
  ShowSprite(state, instantTween);
  // While one change list runs, toggles set from inside it change value and sprite but do not run
  // their own lists, which stops handlers that set each other from recursing.
  if (notify && !current) {
    current = this;
    EventDelegate::Execute(onChange);
    current = nullptr;
  }
}

void UIToggle::OnClick() {
  if (!Enabled()) return;
  // The lit toggle of a group ignores clicks, as switching it off would leave the group with none
  // on.
  if (group != 0 && value() && !optionCanBeNone) return;
  Set(!value(), true);
}

bool UIToggle::OnMessage(std::string_view name, const std::any& arg) {
  if (name == UIEvent::OnClick) OnClick();
  return rt::Component::OnMessage(name, arg) || name == UIEvent::OnClick;
}

bool UIToggle::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnClick || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui
