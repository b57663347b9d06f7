/*
 * Play finds the tweens of one group on the target, starts them and remembers them in mPlayed.
 * Update waits until none of these is enabled any more, then OnFinished may switch the target off
 * and runs the finish list. Events become a play and a direction in TriggeredPlay, and OnActivate
 * plays from OnEnable instead. The static `current` is set while a finish list runs, and another
 * play tween that finishes during it skips its own list.
 */
#include "runtime/ui/controls/ui_play_tween.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/events/ui_event_names.h"

namespace rt::ui {

UIPlayTween* UIPlayTween::current = nullptr;

// The played tweens and the playing state are not copied, so a copy starts idle even if the source
// is in the middle of a run.
UIPlayTween::UIPlayTween(const UIPlayTween& o)
    : rt::Cloneable<UIPlayTween>(o),
      tweenTarget(o.tweenTarget),
      tweenGroup(o.tweenGroup),
      trigger(o.trigger),
      playDirection(o.playDirection),
      resetOnPlay(o.resetOnPlay),
      includeChildren(o.includeChildren),
      ifDisabledOnPlay(o.ifDisabledOnPlay),
      disableWhenFinished(o.disableWhenFinished),
      onFinished(o.onFinished) {}

void UIPlayTween::Play(bool forward) {
  rt::GameObject* go = tweenTarget.Get() ? tweenTarget.Get() : GetGameObject();
  if (!go->ActiveInHierarchy()) {
    if (ifDisabledOnPlay != EnableCondition::EnableThenPlay) return;
    // Switched on up to the first active parent, so the tweens run.
    for (rt::GameObject* p = go; p && !p->ActiveInHierarchy(); p = p->Parent()) p->SetActive(true);
  }
  const std::vector<UITweener*> tweens =
      includeChildren ? go->GetComponentsInChildren<UITweener>(true) : go->GetComponents<UITweener>();
  // Reverse turns the asked direction round, so a hover that ends, asking for false, plays
  // forward.
  if (playDirection == UITweener::Direction::Reverse) forward = !forward;
  mPlayed.clear();
  for (UITweener* tw : tweens) {
    if (tw->tweenGroup != tweenGroup) continue;
    if (playDirection == UITweener::Direction::Toggle) {
      tw->Toggle();
    } else {
      // The play's first step starts from the beginning: a tween whose last run had finished
      // would otherwise end at once and be reset below with nothing left to play.
      if (resetOnPlay) tw->SetTweenFactor(forward ? 0.0f : 1.0f);
      tw->Play(forward);
    }
    if (resetOnPlay) tw->ResetToBeginning();
    mPlayed.emplace_back(tw);
  }
  // A toggle's direction is the one the first tween took.
  mForward = mPlayed.empty() || !mPlayed.front().Get() ? forward
                                                      : mPlayed.front()->direction() == UITweener::Direction::Forward;
  // With no tween in the group nothing is playing, so onFinished does not run for this call.
  mPlaying = !mPlayed.empty();
}

void UIPlayTween::Update() {
  if (!mPlaying) return;
  // An enabled tween counts as still running. One that is gone or disabled no longer holds up the
  // finish.
  for (const rt::Ref<UITweener>& tw : mPlayed)
    if (tw.Get() && tw->Enabled()) return;
  OnFinished();
}

void UIPlayTween::OnFinished() {
  // Both are cleared before the callbacks, so a Play made by one of them keeps its own list and
  // state.
  mPlaying = false;
  mPlayed.clear();
  rt::GameObject* go = tweenTarget.Get() ? tweenTarget.Get() : GetGameObject();
  if (DisablesAfter(disableWhenFinished, mForward)) go->SetActive(false);
  if (current) return;
  current = this;
  EventDelegate::Execute(onFinished);
  current = nullptr;
}

// Returns the direction to play, or nothing when the event does not fit the trigger. OnHover plays
// forward on true and backward on false, while OnHoverFalse plays forward when the flag is false;
// the press triggers work the same way.
std::optional<bool> UIPlayTween::TriggeredPlay(Trigger trigger, std::string_view event,
                                               const std::any& arg) {
  if (event == UIEvent::OnClick) return trigger == Trigger::OnClick ? std::optional<bool>(true) : std::nullopt;
  if (event == UIEvent::OnDoubleClick)
    return trigger == Trigger::OnDoubleClick ? std::optional<bool>(true) : std::nullopt;
  const bool* flag = std::any_cast<bool>(&arg);
  // Hover and press need a bool argument; without one there is no play.
  if (!flag) return std::nullopt;
  const bool hover = event == UIEvent::OnHover, press = event == UIEvent::OnPress;
  if (!hover && !press) return std::nullopt;
  const Trigger both = hover ? Trigger::OnHover : Trigger::OnPress;
  const Trigger onTrue = hover ? Trigger::OnHoverTrue : Trigger::OnPressTrue;
  const Trigger onFalse = hover ? Trigger::OnHoverFalse : Trigger::OnPressFalse;
  if (trigger == both) return *flag;
  if ((trigger == onTrue && *flag) || (trigger == onFalse && !*flag)) return true;
  return std::nullopt;
}

bool UIPlayTween::DisablesAfter(DisableCondition condition, bool forward) {
  return (condition == DisableCondition::DisableAfterForward && forward) ||
         (condition == DisableCondition::DisableAfterReverse && !forward);
}

// No event leads to this trigger: TriggeredPlay returns nothing for OnActivate.
void UIPlayTween::OnEnable() {
  if (trigger == Trigger::OnActivate) Play(true);
}

bool UIPlayTween::OnMessage(std::string_view name, const std::any& arg) {
  bool handled = false;
  // A disabled component neither plays nor reports the event as handled, though the base still
  // gets the message.
  if (Enabled()) {
    handled = name == UIEvent::OnClick || name == UIEvent::OnDoubleClick ||
              ((name == UIEvent::OnHover || name == UIEvent::OnPress) && std::any_cast<bool>(&arg));
    if (std::optional<bool> forward = UIPlayTween::TriggeredPlay(trigger, name, arg)) Play(*forward);
  }
  return rt::Component::OnMessage(name, arg) || handled;
}

// Names the four events whatever the trigger is, so a true here does not mean that the event will
// start a play.
bool UIPlayTween::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnClick || name == UIEvent::OnDoubleClick || name == UIEvent::OnHover || name == UIEvent::OnPress || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui
