/*
 * Drives one skeleton by animation name and uses timed routines to decide what plays afterwards.
 * Start fills in the names and finds the skeleton; without a skeleton, requests are ignored. The
 * waits come from animation lengths, not from completion notices, and each routine checks after a
 * wait that the component still exists.
 */
#include "characters/control/qm_play_skeleton_ani_from_name.h"

#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/skeleton_data.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"

void PlaySkletonAniFromName::Init() {
  isLoopTrue = true;
  isLoopFalse = false;
  hoorayAnimName = "hooray";
  runningAnimName = "running";
  running2AnimName = "running2";
  smellingAnimName = "smelling";
  standAnimName = "stand01";
  totteringAnimName = "tottering";
  tottering2AnimName = "tottering2";
  walkingAnimName = "walk01";
}

void PlaySkletonAniFromName::Start() {
  Init();
  MyskeletonAni = GetComponent<QmSpine::SkeletonAnimation>();
}

// Zero stands for an unknown name or missing data as well as for an animation without length.
float PlaySkletonAniFromName::DurationOf(const std::string& name) const {
  if (!MyskeletonAni || !MyskeletonAni->skeletonDataAsset) return 0;
  std::shared_ptr<QmSpine::SkeletonData> data = MyskeletonAni->skeletonDataAsset->skeletonData;
  std::shared_ptr<QmSpine::Animation> animation = data ? data->FindAnimation(name) : nullptr;
  return animation ? animation->duration : 0;
}

void PlaySkletonAniFromName::setSkeletonAnim(const std::string& name, const std::string& next) {
  if (!MyskeletonAni) return;
  if (next.empty()) {
    MyskeletonAni->loop = isLoopTrue;
  } else {
    MyskeletonAni->loop = isLoopFalse;
    // A 2.0 s animation gives a wait of 1.6 s. The name is read here only for its length; the
    // animation itself is set below.
    StartRoutine(HandOver(this, DurationOf(name) - 0.4f, next));
  }
  MyskeletonAni->SetAnimationName(name);
}

rt::Routine PlaySkletonAniFromName::HandOver(rt::Ref<PlaySkletonAniFromName> self, float wait, std::string next) {
  rt::WaitForSeconds pause{wait};
  co_await pause;
  // The empty next name selects the looping branch, which ends the chain.
  if (self) self->setSkeletonAnim(next, {});
}

void PlaySkletonAniFromName::setSkeletonAnimReturnStand(const std::string& name, const std::string& next) {
  if (!MyskeletonAni) return;
  StartRoutine(ReturnStand(this, name, next));
}

rt::Routine PlaySkletonAniFromName::ReturnStand(rt::Ref<PlaySkletonAniFromName> self, std::string name,
                                                std::string next) {
  // Tested once, at the start: while anything but standing plays, the request is dropped, not
  // queued.
  if (!self || !self->MyskeletonAni || self->MyskeletonAni->AnimationName() != self->standAnimName) co_return;
  self->MyskeletonAni->loop = self->isLoopTrue;
  self->MyskeletonAni->SetAnimationName(name);
  // Looping is on, but the wait is one length: 1.2 s and then 0.8 s bring standing back after 2.0
  // s.
  rt::WaitForSeconds first{self->DurationOf(name)};
  co_await first;
  if (!self || !self->MyskeletonAni) co_return;
  if (!next.empty()) {
    self->MyskeletonAni->loop = self->isLoopFalse;
    self->MyskeletonAni->SetAnimationName(next);
    const float duration = self->DurationOf(next);
    rt::Debug::Log(rt::Format("{0}", {duration}), self.Get());
    rt::WaitForSeconds second{duration};
    co_await second;
    if (!self || !self->MyskeletonAni) co_return;
  }
  self->MyskeletonAni->loop = self->isLoopTrue;
  self->MyskeletonAni->SetAnimationName(self->standAnimName);
}
