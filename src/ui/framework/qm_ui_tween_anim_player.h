#pragma once
// Stand-in for the widget kit's tween player until that kit lands: the least the window
// framework relies on. A player holds four window tweens (show, show action, hide, hide action)
// and two self tweens (enable, disable); each tween moves its object's local position, scale
// and widget alpha from its begin to its end values over delay + duration seconds of scaled
// time. `executeOrder` groups the players of a window's show and hide actions.

#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"

class QmUITweenClip {
 public:
  RT_DESCRIBED(QmUITweenClip);
  bool use = false;
  float delay = 0;
  float duration = 0;
  bool animatePosition = false;
  rt::Vector3 positionFrom, positionTo;
  bool animateScale = false;
  rt::Vector3 scaleFrom = rt::Vector3::One(), scaleTo = rt::Vector3::One();
  bool animateAlpha = false;
  float alphaFrom = 1, alphaTo = 1;

  float TotalDuration() const { return use ? delay + duration : 0; }
};

class QmUITweenAnimPlayer : public rt::Component {
 public:
  RT_DESCRIBED(QmUITweenAnimPlayer);
  enum class eSelfState { None = 0, Enable = 1, Disable = 2 };

  int executeOrder = 0;
  QmUITweenClip windowShow, windowShowAction, windowHide, windowHideAction;
  QmUITweenClip selfEnable, selfDisable;

  void Play_Window_Show(bool instant) { PlayWindow(windowShow, instant); }
  void Play_Window_ShowAction(bool instant) { PlayWindow(windowShowAction, instant); }
  void Play_Window_Hide(bool instant) { PlayWindow(windowHide, instant); }
  void Play_Window_HideAction(bool instant) { PlayWindow(windowHideAction, instant); }

  bool IsHaveWidgetTween() const {
    return windowShow.use || windowShowAction.use || windowHide.use || windowHideAction.use;
  }
  float WidgetShowActionTotalDuration() const { return windowShowAction.TotalDuration(); }
  float WidgetHideActionTotalDuration() const { return windowHideAction.TotalDuration(); }

  // Shows (activates, then plays the enable tween) or hides (plays the disable tween, then
  // deactivates). `instant` jumps to the end; `isSimulate` does not record the finished state.
  void SetActiveWithTween(bool active, bool instant, bool isSimulate);
  void SetSelfTweenAnimation(eSelfState state, bool instant, bool isSimulate);
  float GetTweenSelfDuration(eSelfState state) const;
  // Sets the begin values of a self tween without playing it; false without that tween.
  bool ApplyBeginValue(eSelfState state);
  bool IsSelfTweenEnabled() const { return selfState_ != eSelfState::None && playing_ != nullptr; }
  eSelfState SelfState() const { return selfState_; }
  eSelfState FinishedSelfState() const { return finishedSelfState_; }
  // The clip playing now; none when idle.
  const QmUITweenClip* Playing() const { return playing_; }

 protected:
  void Update() override;

 private:
  void PlayWindow(const QmUITweenClip& clip, bool instant);
  void Start(const QmUITweenClip& clip, bool instant);
  void Sample(const QmUITweenClip& clip, float factor);
  void Finish();

  const QmUITweenClip* playing_ = nullptr;
  float elapsed_ = 0;
  eSelfState selfState_ = eSelfState::None;
  eSelfState finishedSelfState_ = eSelfState::None;
  bool simulate_ = false;
};
