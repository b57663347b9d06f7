/*
 * Works out the virtual screen height from the scaling settings and the real screen, and scales
 * the root's transform to match. activeHeight is the base: the root scale derives from it, as does
 * the pixel ratio in the constrained modes. UpdateScale runs at start and on every update, so a
 * resized screen or changed setting is picked up without any notice.
 */
#include "runtime/ui/core/ui_root.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/screen.h"

namespace rt::ui {

int UIRoot::Screen::Height() { return rt::Screen::Height(); }
int UIRoot::Screen::Width() { return rt::Screen::Width(); }

int UIRoot::activeHeight() const {
  // The floor of 2 keeps the divisions below away from zero.
  const int sh = std::max(2, Screen::Height());
  if (scalingStyle == Scaling::Flexible) return std::clamp(sh, minimumHeight, maximumHeight);
  const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(sh);
  const float initialAspect = static_cast<float>(manualWidth) / static_cast<float>(manualHeight);
  // Fitting both ways keeps the whole manual area visible. With 1280x720 on a 1024x768 screen the
  // aspect 1.333 is below 1.778, so the height becomes 1280 / 1.333 = 960; a wider screen keeps
  // 720.
  if (fitWidth && fitHeight) {
    if (aspect < initialAspect) return static_cast<int>(std::lround(manualWidth / aspect));
    return manualHeight;
  }
  if (fitWidth) return static_cast<int>(std::lround(manualWidth / aspect));
  return manualHeight;
}

// In flexible mode the ratio is 1 within the height limits; with a maximum of 1536, a 2048-pixel
// screen gives 0.75.
float UIRoot::GetPixelSizeAdjustment(int screenHeight) const {
  const int h = std::max(2, screenHeight);
  if (scalingStyle != Scaling::Flexible) return static_cast<float>(activeHeight()) / h;
  if (h < minimumHeight) return static_cast<float>(minimumHeight) / h;
  if (h > maximumHeight) return static_cast<float>(maximumHeight) / h;
  return 1.0f;
}

void UIRoot::UpdateScale() {
  const float s = rootScale();
  rt::Transform* t = GetTransform();
  const rt::Vector3 ls = t->LocalScale();
  // Writes only on a real difference. The tolerance is tiny because the scale is too: 2 / 720 is
  // about 0.0028.
  if (std::fabs(ls.x - s) > 1e-7f || std::fabs(ls.y - s) > 1e-7f || std::fabs(ls.z - s) > 1e-7f)
    t->SetLocalScale({s, s, s});
}

UIRoot* UIRoot::Find(rt::GameObject* go) {
  return go ? go->GetComponentInParent<UIRoot>(true) : nullptr;
}

// An object outside any root counts one unit per pixel.
float UIRoot::GetPixelSizeAdjustment(rt::GameObject* go) {
  UIRoot* r = Find(go);
  return r ? r->pixelSizeAdjustment() : 1.0f;
}

// Null gives a scale of one; with no root above, the product runs to the top of the hierarchy.
rt::Vector3 UIRoot::GetRelativeScaleUIRoot(rt::Transform* t) {
  rt::Vector3 s = rt::Vector3::One();
  for (rt::Transform* c = t; c; c = c->Parent()) {
    if (c->GetGameObject()->GetComponent<UIRoot>()) break;
    s = rt::Vector3::Scale(s, c->LocalScale());
  }
  return s;
}

}  // namespace rt::ui
