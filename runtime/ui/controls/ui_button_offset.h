#pragma once
// Moves a target by an offset from its own position on hover and press.

#include "runtime/engine/math/vector3.h"
#include "runtime/ui/controls/ui_press_tween.h"

namespace rt::ui {

class UIButtonOffset : public rt::Cloneable<UIButtonOffset, UIPressTween> {
 public:
  RT_DESCRIBED(UIButtonOffset);
  rt::Vector3 hover;
  rt::Vector3 pressed{2, -2, 0};

 protected:
  void Capture() override;
  void TweenTo(Look look) override;
  void ResetNow() override;

 private:
  rt::Vector3 mPos;
};

}  // namespace rt::ui
