#pragma once
// Scales a target on hover and press (a button's pop), relative to its own scale.

#include "runtime/engine/math/vector3.h"
#include "runtime/ui/controls/ui_press_tween.h"

namespace rt::ui {

class UIButtonScale : public rt::Cloneable<UIButtonScale, UIPressTween> {
 public:
  RT_DESCRIBED(UIButtonScale);
  rt::Vector3 hover{1.1f, 1.1f, 1.1f};
  rt::Vector3 pressed{1.05f, 1.05f, 1.05f};

 protected:
  void Capture() override;
  void TweenTo(Look look) override;
  void ResetNow() override;

 private:
  rt::Vector3 mScale;
};

}  // namespace rt::ui
