#pragma once
// A button: the colour states of UIButtonColor, a disabled state, optional state sprites, and the
// click list run on a click while the button is enabled. `current` is the button whose click
// list is running; no other button's list starts meanwhile.

#include <string>
#include <vector>

#include "runtime/ui/controls/ui_button_color.h"
#include "runtime/ui/events/event_delegate.h"

namespace rt::ui {

class UIButton : public rt::Cloneable<UIButton, UIButtonColor> {
 public:
  RT_DESCRIBED(UIButton);

  static UIButton* current;

  // Run on every click, in order. A template sets the whole list.
  std::vector<EventDelegate> onClick;
  // A drag of any touch passing over shows the button pressed (otherwise only its own press).
  bool dragHighlight = false;
  // Sprite names shown on the target's sprite per state (empty: keep the sprite).
  std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;

  // Enabled: the component is enabled and its collider (if any) takes touches.
  bool isEnabled() const override;
  void SetIsEnabled(bool enabled);

  void SetState(State s, bool immediate) override;
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void OnInit() override;
  virtual void OnClick();
  void OnDragOver() override;
  void OnDragOut() override;
};

}  // namespace rt::ui
