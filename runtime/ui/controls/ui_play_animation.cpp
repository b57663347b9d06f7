/*
 * Play picks a direction and a starting point, sets the animator's speed to match and asks it for
 * the state. Update then watches layer 0 until the state has reached its end, freezes it there and
 * calls OnFinished, which may switch the target off and runs the finish list. Events reach Play
 * through the trigger rules shared with UIPlayTween. The static `current` is set while a finish
 * list runs and keeps a second one from running inside it.
 */
#include "runtime/ui/controls/ui_play_animation.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/animation/animator.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/events/ui_event_names.h"

namespace rt::ui {

UIPlayAnimation* UIPlayAnimation::current = nullptr;

UIPlayAnimation::UIPlayAnimation(const UIPlayAnimation& o)
    : rt::Cloneable<UIPlayAnimation>(o),
      target(o.target),
      clipName(o.clipName),
      trigger(o.trigger),
      playDirection(o.playDirection),
      resetOnPlay(o.resetOnPlay),
      ifDisabledOnPlay(o.ifDisabledOnPlay),
      disableWhenFinished(o.disableWhenFinished),
      onFinished(o.onFinished) {}

rt::Animator* UIPlayAnimation::Target() const {
  return target.Get() ? target.Get() : GetGameObject()->GetComponent<rt::Animator>();
}

void UIPlayAnimation::Play(bool forward) {
  rt::Animator* anim = Target();
  if (!anim || clipName.empty()) return;
  rt::GameObject* go = anim->GetGameObject();
  if (!go->ActiveInHierarchy()) {
    if (ifDisabledOnPlay != EnableCondition::EnableThenPlay) return;
    for (rt::GameObject* p = go; p && !p->ActiveInHierarchy(); p = p->Parent()) p->SetActive(true);
  }
  if (playDirection == UITweener::Direction::Reverse) forward = !forward;
  // Toggle ignores the argument: the first play goes forward, and each later one turns the last
  // direction round.
  if (playDirection == UITweener::Direction::Toggle) forward = !mPlayedOnce || !mForward;
  // A finished run leaves the speed at 0, so the last nonzero size is kept for the next play.
  if (anim->Speed() != 0) mSpeed = std::fabs(anim->Speed());
  // Continues from where the state is, unless asked to start over or it plays another state.
  const rt::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
  float from = forward ? 0.f : 1.f;
  // A forward run turned back at 0.4 goes on from 0.4 towards 0. The clamp is needed because
  // normalized time can pass 1.
  if (!resetOnPlay && mPlayedOnce && info.IsName(clipName)) from = std::clamp(info.normalizedTime, 0.f, 1.f);
  anim->SetSpeed(forward ? mSpeed : -mSpeed);
  anim->Play(clipName, -1, from);
  mForward = forward;
  mPlayedOnce = true;
  mPlaying = true;
  // The animator takes the request at its next update.
  mSkipFrames = 1;
}

void UIPlayAnimation::Update() {
  if (!mPlaying) return;
  if (mSkipFrames > 0) {
    --mSkipFrames;
    return;
  }
  rt::Animator* anim = Target();
  if (!anim) {
    mPlaying = false;
    return;
  }
  const rt::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
  // While layer 0 is in another state the run stays open and does not finish.
  if (!info.IsName(clipName)) return;
  if (mForward ? info.normalizedTime < 1 : info.normalizedTime > 0) return;
  anim->SetSpeed(0);
  // The last step may have gone past the end, so the state is set exactly on it.
  anim->Play(clipName, -1, mForward ? 1.f : 0.f);
  OnFinished();
}

void UIPlayAnimation::OnFinished() {
  // Cleared before the callbacks, so a Play made by one of them stays marked as playing.
  mPlaying = false;
  rt::Animator* anim = Target();
  if (anim && UIPlayTween::DisablesAfter(disableWhenFinished, mForward))
    anim->GetGameObject()->SetActive(false);
  if (current) return;
  current = this;
  EventDelegate::Execute(onFinished);
  current = nullptr;
}

void UIPlayAnimation::OnEnable() {
  if (trigger == Trigger::OnActivate) Play(true);
}

bool UIPlayAnimation::OnMessage(std::string_view name, const std::any& arg) {
  bool handled = false;
  if (Enabled()) {
    handled = name == UIEvent::OnClick || name == UIEvent::OnDoubleClick ||
              ((name == UIEvent::OnHover || name == UIEvent::OnPress) && std::any_cast<bool>(&arg));
    // A matching event starts a play, but `handled` is true for the known events even when the
    // trigger does not match.
    if (std::optional<bool> forward = UIPlayTween::TriggeredPlay(trigger, name, arg)) Play(*forward);
  }
  return rt::Component::OnMessage(name, arg) || handled;
}

bool UIPlayAnimation::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnClick || name == UIEvent::OnDoubleClick || name == UIEvent::OnHover || name == UIEvent::OnPress || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui
