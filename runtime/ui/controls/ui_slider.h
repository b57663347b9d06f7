#pragma once
// A slider: a progress bar the player sets by pressing or dragging anywhere on it (background,
// foreground or thumb); the arrow keys of its axis step it while it is selected.

#include "runtime/ui/controls/ui_progress_bar.h"

namespace rt::ui {

class UISlider : public rt::Cloneable<UISlider, UIProgressBar> {
 public:
  RT_DESCRIBED(UISlider);
  // The step of a key press without steps.
  static constexpr float kKeyStep = 0.125f;

 protected:
  void Start() override;
  void OnKeyPart(rt::KeyCode key) override;
};

}  // namespace rt::ui
