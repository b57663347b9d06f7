#pragma once
// A toggle: a value flipped by a click, shown by a sprite that fades in and out. Toggles of one
// group (group != 0) keep one of them on: switching one on switches the others off, and a click
// on the one that is on does nothing unless `optionCanBeNone`. Before it starts a toggle only
// stores its value in `startsActive`; the start applies it as a change, without a fade.

#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/ui/events/event_delegate.h"

namespace rt::ui {

class UIWidget;

class UIToggle : public rt::Cloneable<UIToggle> {
 public:
  RT_DESCRIBED(UIToggle);

  // The toggle whose change list is running.
  static UIToggle* current;
  // Enabled toggles, in the order they were enabled.
  static const std::vector<UIToggle*>& list();
  // The toggle of the group that is on, or null.
  static UIToggle* GetActiveToggle(int group);

  int group = 0;
  rt::Ref<UIWidget> activeSprite;
  bool startsActive = false;
  // Changes show at once instead of fading.
  bool instantTween = false;
  bool optionCanBeNone = false;
  std::vector<EventDelegate> onChange;
  // Seconds of the sprite's fade.
  static constexpr float kFadeDuration = 0.15f;

  UIToggle() = default;
  UIToggle(const UIToggle& o);

  bool value() const { return mStarted ? mIsActive : startsActive; }
  void SetValue(bool v) { Set(v, true); }
  // Sets the value; the change list runs when `notify` and the value changed.
  virtual void Set(bool state, bool notify);

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnClick();

 private:
  void ShowSprite(bool on, bool instant);
  bool mIsActive = true;
  bool mStarted = false;
};

}  // namespace rt::ui
