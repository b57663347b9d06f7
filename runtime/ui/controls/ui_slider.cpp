#include "runtime/ui/controls/ui_slider.h"

namespace rt::ui {

void UISlider::Start() {
  UIProgressBar::Start();
  ListenToParts();
}

void UISlider::OnKeyPart(rt::KeyCode key) {
  const float step = numberOfSteps > 1 ? 1.f / (numberOfSteps - 1) : kKeyStep;
  const rt::KeyCode up = isHorizontal() ? rt::KeyCode::RightArrow : rt::KeyCode::UpArrow;
  const rt::KeyCode down = isHorizontal() ? rt::KeyCode::LeftArrow : rt::KeyCode::DownArrow;
  // The keys move the thumb on screen: an inverted bar runs against them.
  const float sign = isInverted() ? -1.f : 1.f;
  if (key == up) SetValue(value() + step * sign);
  if (key == down) SetValue(value() - step * sign);
}

}  // namespace rt::ui
