#pragma once
// Plays a state of an animator when an event reaches this object, forward or backward (a
// negative speed from the end) or toggled, with the play tween's triggers and its switching on
// and off of the target. At the end of the run the state is held there (speed 0).

#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/ui/controls/ui_play_tween.h"

namespace rt {
class Animator;
}

namespace rt::ui {

class UIPlayAnimation : public rt::Cloneable<UIPlayAnimation> {
 public:
  RT_DESCRIBED(UIPlayAnimation);
  using Trigger = UIPlayTween::Trigger;
  using EnableCondition = UIPlayTween::EnableCondition;
  using DisableCondition = UIPlayTween::DisableCondition;

  // The animator played (the one on this object when none).
  rt::Ref<rt::Animator> target;
  std::string clipName;
  Trigger trigger = Trigger::OnClick;
  UITweener::Direction playDirection = UITweener::Direction::Forward;
  bool resetOnPlay = false;
  EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
  DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
  std::vector<EventDelegate> onFinished;

  static UIPlayAnimation* current;

  UIPlayAnimation() = default;
  UIPlayAnimation(const UIPlayAnimation& o);

  virtual void Play(bool forward);
  bool isPlaying() const { return mPlaying; }
  bool playingForward() const { return mForward; }

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;

 protected:
  void OnEnable() override;
  void Update() override;
  virtual void OnFinished();

 private:
  rt::Animator* Target() const;
  float mSpeed = 1;
  int mSkipFrames = 0;
  bool mPlaying = false;
  bool mForward = false;
  bool mPlayedOnce = false;
};

}  // namespace rt::ui
