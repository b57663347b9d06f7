#pragma once
// Plays the tweens of a target (of one tween group, with its children's when asked) when an
// event reaches this object: forward, in reverse, or toggled. A target that is switched off is
// left alone or switched on first; when every tween played has finished the target may be
// switched off (after a forward or a reverse run) and the finished list runs.

#include <optional>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/ui/events/event_delegate.h"
#include "runtime/ui/tweens/ui_tweener.h"

namespace rt::ui {

class UIPlayTween : public rt::Cloneable<UIPlayTween> {
 public:
  RT_DESCRIBED(UIPlayTween);
  // OnActivate plays on the object's OnEnable, never from an event.
#define RT_UI_PLAY_TRIGGER(X)                                                                       \
  X(OnClick, 0) X(OnHover, 1) X(OnPress, 2) X(OnHoverTrue, 3) X(OnHoverFalse, 4) X(OnPressTrue, 5) \
      X(OnPressFalse, 6) X(OnDoubleClick, 7) X(OnActivate, 8) X(Manual, 9)
  RT_NESTED_ENUM(Trigger, int32_t, RT_UI_PLAY_TRIGGER);
  #define RT_UI_PLAY_ENABLE_CONDITION(X) X(DoNothing, 0) X(EnableThenPlay, 1)
  RT_NESTED_ENUM(EnableCondition, int32_t, RT_UI_PLAY_ENABLE_CONDITION);
  #define RT_UI_PLAY_DISABLE_CONDITION(X) X(DisableAfterReverse, -1) X(DoNotDisable, 0) X(DisableAfterForward, 1)
  RT_NESTED_ENUM(DisableCondition, int32_t, RT_UI_PLAY_DISABLE_CONDITION);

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

  bool HandlesMessage(std::string_view name) const override;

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
