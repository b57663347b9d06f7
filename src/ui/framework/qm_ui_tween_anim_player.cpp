/*
 * Plays one clip at a time on its own object. Start puts the begin values in place and points
 * playing_ at one of the player's own clips, Update moves elapsed_ on and samples the clip, and
 * Finish clears playing_ and settles the self state. Window and self clips share this one slot, so
 * starting a clip drops the running one without finishing it.
 */
#include "src/ui/framework/qm_ui_tween_anim_player.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/geometry/ui_rect.h"

RT_ROOT_RECORD(QmUITweenClip, RT_FIELD(use), RT_FIELD(delay), RT_FIELD(duration), RT_FIELD(animatePosition),
               RT_FIELD(positionFrom), RT_FIELD(positionTo), RT_FIELD(animateScale), RT_FIELD(scaleFrom),
               RT_FIELD(scaleTo), RT_FIELD(animateAlpha), RT_FIELD(alphaFrom), RT_FIELD(alphaTo))
RT_ROOT_RECORD(QmUITweenAnimPlayer, RT_FIELD(executeOrder), RT_FIELD(windowShow), RT_FIELD(windowShowAction),
               RT_FIELD(windowHide), RT_FIELD(windowHideAction), RT_FIELD(selfEnable), RT_FIELD(selfDisable))
RT_COMPONENT(QmUITweenAnimPlayer)

void QmUITweenAnimPlayer::Sample(const QmUITweenClip& clip, float factor) {
  // The last frame usually overshoots; a factor of 1.1 becomes 1, so the clip lands exactly on its
  // end values.
  factor = std::clamp(factor, 0.0f, 1.0f);
  rt::Transform* t = GetTransform();
  if (clip.animatePosition) t->SetLocalPosition(rt::Vector3::Lerp(clip.positionFrom, clip.positionTo, factor));
  if (clip.animateScale) t->SetLocalScale(rt::Vector3::Lerp(clip.scaleFrom, clip.scaleTo, factor));
  if (clip.animateAlpha)
    if (auto* rect = GetComponent<rt::ui::UIRect>())
      rect->SetAlpha(clip.alphaFrom + (clip.alphaTo - clip.alphaFrom) * factor);
}

void QmUITweenAnimPlayer::Start(const QmUITweenClip& clip, bool instant) {
  // Cleared first so that a clip that ends at once leaves the player idle, which
  // SetSelfTweenAnimation checks after the call.
  playing_ = nullptr;
  elapsed_ = 0;
  if (instant || clip.duration <= 0) {
    Sample(clip, 1);
    return;
  }
  // The begin values apply at once, so the object already holds them during the delay.
  Sample(clip, 0);
  playing_ = &clip;
}

void QmUITweenAnimPlayer::PlayWindow(const QmUITweenClip& clip, bool instant) {
  if (!clip.use) return;
  // A window clip is not a self tween, so IsSelfTweenEnabled answers false while it plays.
  selfState_ = eSelfState::None;
  Start(clip, instant);
}

void QmUITweenAnimPlayer::Update() {
  if (!playing_) return;
  elapsed_ += rt::Time::DeltaTime();
  const QmUITweenClip& clip = *playing_;
  if (elapsed_ < clip.delay) return;
  // With delay 0.5 and duration 2, an elapsed time of 1.5 gives (1.5 - 0.5) / 2 = 0.5, the middle
  // of the clip.
  const float f = clip.duration > 0 ? (elapsed_ - clip.delay) / clip.duration : 1;
  Sample(clip, f);
  if (f >= 1) Finish();
}

void QmUITweenAnimPlayer::Finish() {
  // Has to be read before playing_ is cleared on the next line.
  const bool hiding = playing_ == &selfDisable;
  playing_ = nullptr;
  if (!simulate_) finishedSelfState_ = selfState_;
  // A hidden object is switched off only once its disable tween has ended; an enable tween started
  // meanwhile replaces that clip, so the object stays active.
  if (hiding && selfState_ == eSelfState::Disable) GetGameObject()->SetActive(false);
}

void QmUITweenAnimPlayer::SetSelfTweenAnimation(eSelfState state, bool instant, bool isSimulate) {
  const QmUITweenClip* clip = state == eSelfState::Enable    ? &selfEnable
                              : state == eSelfState::Disable ? &selfDisable
                                                             : nullptr;
  if (!clip || !clip->use) return;
  selfState_ = state;
  simulate_ = isSimulate;
  Start(*clip, instant);
  if (!playing_) {
    // Ended at once: record it as a finished run would.
    playing_ = clip;
    // Finish recognises a hide by playing_ pointing at selfDisable; without the pointer put back,
    // an instant hide would leave the object active.
    Finish();
  }
}

void QmUITweenAnimPlayer::SetActiveWithTween(bool active, bool instant, bool isSimulate) {
  rt::GameObject* go = GetGameObject();
  if (active) {
    go->SetActive(true);
    if (selfEnable.use) SetSelfTweenAnimation(eSelfState::Enable, instant, isSimulate);
    return;
  }
  // With nothing visible to animate, or no disable tween in use, the object is switched off
  // directly.
  if (!go->ActiveInHierarchy() || !selfDisable.use) {
    go->SetActive(false);
    return;
  }
  SetSelfTweenAnimation(eSelfState::Disable, instant, isSimulate);
}

float QmUITweenAnimPlayer::GetTweenSelfDuration(eSelfState state) const {
  if (state == eSelfState::Enable) return selfEnable.TotalDuration();
  if (state == eSelfState::Disable) return selfDisable.TotalDuration();
  return 0;
}

bool QmUITweenAnimPlayer::ApplyBeginValue(eSelfState state) {
  const QmUITweenClip* clip = state == eSelfState::Enable    ? &selfEnable
                              : state == eSelfState::Disable ? &selfDisable
                                                             : nullptr;
  if (!clip || !clip->use) return false;
  // Stops this clip so that the next Update does not overwrite the begin values; a different
  // running clip carries on.
  if (playing_ == clip) playing_ = nullptr;
  Sample(*clip, 0);
  return true;
}
