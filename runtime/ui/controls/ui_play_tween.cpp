#include "runtime/ui/controls/ui_play_tween.h"

#include "runtime/engine/game_object.h"

namespace rt::ui {

UIPlayTween* UIPlayTween::current = nullptr;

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
  if (playDirection == UITweener::Direction::Reverse) forward = !forward;
  mPlayed.clear();
  for (UITweener* tw : tweens) {
    if (tw->tweenGroup != tweenGroup) continue;
    if (playDirection == UITweener::Direction::Toggle) {
      tw->Toggle();
    } else {
      tw->Play(forward);
    }
    if (resetOnPlay) tw->ResetToBeginning();
    mPlayed.emplace_back(tw);
  }
  // A toggle's direction is the one the first tween took.
  mForward = mPlayed.empty() || !mPlayed.front().Get() ? forward
                                                      : mPlayed.front()->direction() == UITweener::Direction::Forward;
  mPlaying = !mPlayed.empty();
}

void UIPlayTween::Update() {
  if (!mPlaying) return;
  for (const rt::Ref<UITweener>& tw : mPlayed)
    if (tw.Get() && tw->Enabled()) return;
  OnFinished();
}

void UIPlayTween::OnFinished() {
  mPlaying = false;
  mPlayed.clear();
  rt::GameObject* go = tweenTarget.Get() ? tweenTarget.Get() : GetGameObject();
  if ((disableWhenFinished == DisableCondition::DisableAfterForward && mForward) ||
      (disableWhenFinished == DisableCondition::DisableAfterReverse && !mForward))
    go->SetActive(false);
  if (current) return;
  current = this;
  EventDelegate::Execute(onFinished);
  current = nullptr;
}

void UIPlayTween::OnEnable() {
  if (trigger == Trigger::OnActivate) Play(true);
}

bool UIPlayTween::OnMessage(std::string_view name, const std::any& arg) {
  const bool* flag = std::any_cast<bool>(&arg);
  bool handled = true;
  if (!Enabled()) {
    handled = false;
  } else if (name == "OnClick") {
    if (trigger == Trigger::OnClick) Play(true);
  } else if (name == "OnDoubleClick") {
    if (trigger == Trigger::OnDoubleClick) Play(true);
  } else if (name == "OnHover" && flag) {
    if (trigger == Trigger::OnHover || (trigger == Trigger::OnHoverTrue && *flag) ||
        (trigger == Trigger::OnHoverFalse && !*flag))
      Play(trigger == Trigger::OnHover ? *flag : true);
  } else if (name == "OnPress" && flag) {
    if (trigger == Trigger::OnPress || (trigger == Trigger::OnPressTrue && *flag) ||
        (trigger == Trigger::OnPressFalse && !*flag))
      Play(trigger == Trigger::OnPress ? *flag : true);
  } else {
    handled = false;
  }
  return rt::Component::OnMessage(name, arg) || handled;
}

}  // namespace rt::ui
