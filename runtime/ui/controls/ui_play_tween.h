#pragma once
// Plays the tweens of a target (of one tween group, with its children's when asked) when an
// event reaches this object: forward, in reverse, or toggled. A target that is switched off is
// left alone or switched on first; when every tween played has finished the target may be
// switched off (after a forward or a reverse run) and the finished list runs.

#include <optional>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/ui/events/event_delegate.h"
#include "runtime/ui/tweens/ui_tweener.h"

namespace rt::ui {

class UIPlayTween : public rt::Cloneable<UIPlayTween> {
 public:
  RT_DESCRIBED(UIPlayTween);
  enum class Trigger {
    OnClick = 0,
    OnHover = 1,
    OnPress = 2,
    OnHoverTrue = 3,
    OnHoverFalse = 4,
    OnPressTrue = 5,
    OnPressFalse = 6,
    OnDoubleClick = 7,
    OnActivate = 8,  // on the object's OnEnable; never from an event
    Manual = 9,
  };
  enum class EnableCondition { DoNothing = 0, EnableThenPlay = 1 };
  enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

  // The object whose tweens play (this one when none).
  rt::Ref<rt::GameObject> tweenTarget;
  int tweenGroup = 0;
  Trigger trigger = Trigger::OnClick;
  UITweener::Direction playDirection = UITweener::Direction::Forward;
  // Each play starts the tweens from the beginning of their direction.
  bool resetOnPlay = false;
  bool includeChildren = false;
  EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
  DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
  std::vector<EventDelegate> onFinished;

  // The play tween whose finished list is running.
  static UIPlayTween* current;

  // Shared with the play-animation component: the direction an event under `trigger` plays
  // (true forward), or none when the event does not trigger; whether a play that ended in
  // `forward` disables the object.
  static std::optional<bool> TriggeredPlay(Trigger trigger, std::string_view event,
                                           const std::any& arg);
  static bool DisablesAfter(DisableCondition condition, bool forward);

  UIPlayTween() = default;
  UIPlayTween(const UIPlayTween& o);

  // Plays forward (`forward`) or backward in the play direction (toggles for Toggle).
  virtual void Play(bool forward);
  bool isPlaying() const { return mPlaying; }

  bool OnMessage(std::string_view name, const std::any& arg) override;

 protected:
  void OnEnable() override;
  void Update() override;
  virtual void OnFinished();

 private:
  std::vector<rt::Ref<UITweener>> mPlayed;
  bool mPlaying = false;
  bool mForward = true;
};

}  // namespace rt::ui
