#include "runtime/ui/controls/ui_scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {

void UIScrollBar::Start() {
  UIProgressBar::Start();
  ListenToParts();
}

void UIScrollBar::SetBarSize(float size) {
  size = std::clamp(std::isnan(size) ? 1.f : size, 0.f, 1.f);
  if (size == mSize) return;
  mSize = size;
  ForceUpdate();
}

void UIScrollBar::ForceUpdate() {
  UIWidget* fg = foregroundWidget.Get();
  UIWidget* bg = backgroundWidget.Get();
  if (!fg || !bg) return;
  // The bar's span along the background in the background's space, then into the bar's parent.
  const std::array<rt::Vector3, 4> c = bg->localCorners();
  const float v = isInverted() ? 1 - value() : value();
  const float length = isHorizontal() ? c[2].x - c[0].x : c[1].y - c[0].y;
  const float bar = std::max(length * mSize, static_cast<float>(isHorizontal() ? fg->minWidth : fg->minHeight));
  const float start = (length - bar) * v;
  rt::Vector3 lo = c[0], hi = c[2];
  if (isHorizontal()) {
    lo.x = c[0].x + start;
    hi.x = lo.x + bar;
  } else {
    lo.y = c[0].y + start;
    hi.y = lo.y + bar;
  }
  rt::Transform* parent = fg->GetTransform()->Parent();
  rt::Vector3 a = bg->GetTransform()->TransformPoint(lo), b = bg->GetTransform()->TransformPoint(hi);
  if (parent) {
    a = parent->InverseTransformPoint(a);
    b = parent->InverseTransformPoint(b);
  }
  fg->SetRect(a.x, a.y, b.x - a.x, b.y - a.y);
}

float UIScrollBar::FractionToValue(float f) const {
  if (mSize >= 1) return value();
  return (f - mSize * 0.5f) / (1 - mSize);
}

void UIScrollBar::OnPressPart(rt::GameObject* part, bool pressed) {
  mDragOffset = 0;
  const UIWidget* fg = foregroundWidget.Get();
  if (pressed && fg && part == fg->GetGameObject()) {
    // Taken by the bar: remember where, so the bar does not jump under the finger.
    if (auto f = ScreenToFraction(UICamera::lastEventPosition)) mDragOffset = FractionToValue(*f) - value();
    return;
  }
  UIProgressBar::OnPressPart(part, pressed);
}

void UIScrollBar::OnDragPart(rt::GameObject* part) {
  (void)part;
  if (auto f = ScreenToFraction(UICamera::lastEventPosition)) SetValue(FractionToValue(*f) - mDragOffset);
}

}  // namespace rt::ui
