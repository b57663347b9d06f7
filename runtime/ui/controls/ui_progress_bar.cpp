#include "runtime/ui/controls/ui_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {

UIProgressBar* UIProgressBar::current = nullptr;

UIProgressBar::UIProgressBar(const UIProgressBar& o)
    : rt::Cloneable<UIProgressBar>(o),
      foregroundWidget(o.foregroundWidget),
      backgroundWidget(o.backgroundWidget),
      thumb(o.thumb),
      numberOfSteps(o.numberOfSteps),
      fillDirection(o.fillDirection),
      onChange(o.onChange),
      onDragFinished(o.onDragFinished),
      mValue(o.mValue) {}

float UIProgressBar::value() const {
  if (numberOfSteps > 1) return std::round(mValue * (numberOfSteps - 1)) / (numberOfSteps - 1);
  return mValue;
}

void UIProgressBar::Set(float v, bool notify) {
  v = std::clamp(std::isnan(v) ? 0.f : v, 0.f, 1.f);
  const float before = value();
  mValue = v;
  if (before == value()) return;
  ForceUpdate();
  if (notify && !current) {
    current = this;
    EventDelegate::Execute(onChange);
    current = nullptr;
  }
}

void UIProgressBar::Start() {
  mStarted = true;
  ForceUpdate();
}

float UIProgressBar::alpha() const {
  if (const UIWidget* w = foregroundWidget.Get()) return w->alpha();
  if (const UIWidget* w = backgroundWidget.Get()) return w->alpha();
  return 1;
}

void UIProgressBar::SetAlpha(float a) {
  if (UIWidget* w = foregroundWidget.Get()) w->SetAlpha(a);
  if (UIWidget* w = backgroundWidget.Get()) w->SetAlpha(a);
  if (rt::Transform* t = thumb.Get())
    if (UIWidget* w = t->GetGameObject()->GetComponent<UIWidget>()) w->SetAlpha(a);
}

void UIProgressBar::ForceUpdate() {
  const float v = value();
  if (UIWidget* fg = foregroundWidget.Get()) {
    auto* sprite = dynamic_cast<UIBasicSprite*>(fg);
    if (sprite && sprite->type() == UIBasicSprite::Type::Filled) {
      sprite->SetFillDirection(isHorizontal() ? UIBasicSprite::FillDirection::Horizontal
                                              : UIBasicSprite::FillDirection::Vertical);
      sprite->SetInvert(isInverted());
      sprite->SetFillAmount(v);
    } else {
      if (mFullSize < 0) mFullSize = isHorizontal() ? fg->width() : fg->height();
      const int size = static_cast<int>(std::lround(mFullSize * v));
      if (isHorizontal()) {
        fg->SetWidth(size);
      } else {
        fg->SetHeight(size);
      }
      fg->SetEnabled(v > 0.001f);
    }
  }
  PlaceThumb(isInverted() ? 1 - v : v);
}

namespace {
// The rect positions along the bar are measured on: the background, else the foreground.
const UIWidget* ReferenceRect(const UIWidget* bg, const UIWidget* fg) { return bg ? bg : fg; }
}  // namespace

void UIProgressBar::PlaceThumb(float f) {
  rt::Transform* t = thumb.Get();
  const UIWidget* ref = ReferenceRect(backgroundWidget.Get(), foregroundWidget.Get());
  if (!t || !ref) return;
  const std::array<rt::Vector3, 4> c = ref->worldCorners();
  rt::Vector3 p;
  if (isHorizontal()) {
    const rt::Vector3 left = (c[0] + c[1]) * 0.5f, right = (c[2] + c[3]) * 0.5f;
    p = left + (right - left) * f;
  } else {
    const rt::Vector3 bottom = (c[0] + c[3]) * 0.5f, top = (c[1] + c[2]) * 0.5f;
    p = bottom + (top - bottom) * f;
  }
  t->SetPosition(p);
}

std::optional<float> UIProgressBar::ScreenToFraction(rt::Vector2 screen) const {
  const UIWidget* ref = ReferenceRect(backgroundWidget.Get(), foregroundWidget.Get());
  if (!ref) return std::nullopt;
  const UICamera* uiCam = UICamera::FindCameraForLayer(ref->GetGameObject()->Layer());
  const rt::Camera* cam = uiCam ? uiCam->cachedCamera() : nullptr;
  if (!cam) return std::nullopt;
  const std::array<rt::Vector3, 4> wc = ref->worldCorners();
  const rt::Plane plane(wc[0], wc[1], wc[2]);
  const rt::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
  float dist = 0;
  if (!plane.Raycast(ray, dist)) return std::nullopt;
  const rt::Vector3 local = ref->GetTransform()->InverseTransformPoint(ray.GetPoint(dist));
  const std::array<rt::Vector3, 4> lc = ref->localCorners();
  const float f = isHorizontal() ? (local.x - lc[0].x) / (lc[2].x - lc[0].x)
                                 : (local.y - lc[0].y) / (lc[1].y - lc[0].y);
  if (!std::isfinite(f)) return std::nullopt;
  return isInverted() ? 1 - f : f;
}

void UIProgressBar::ListenToParts() {
  std::vector<rt::GameObject*> parts = {GetGameObject()};
  if (UIWidget* w = backgroundWidget.Get()) parts.push_back(w->GetGameObject());
  if (UIWidget* w = foregroundWidget.Get()) parts.push_back(w->GetGameObject());
  if (rt::Transform* t = thumb.Get()) parts.push_back(t->GetGameObject());
  rt::Ref<UIProgressBar> self(this);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (std::find(parts.begin(), parts.begin() + i, parts[i]) != parts.begin() + i) continue;
    UIEventListener* l = UIEventListener::Get(parts[i]);
    l->onPress = [self](rt::GameObject* go, bool pressed) {
      if (UIProgressBar* b = self.Get(); b && b->Enabled()) b->OnPressPart(go, pressed);
    };
    l->onDrag = [self](rt::GameObject* go, rt::Vector2) {
      if (UIProgressBar* b = self.Get(); b && b->Enabled()) b->OnDragPart(go);
    };
    l->onKey = [self](rt::GameObject*, rt::KeyCode key) {
      if (UIProgressBar* b = self.Get(); b && b->Enabled()) b->OnKeyPart(key);
    };
  }
}

void UIProgressBar::OnPressPart(rt::GameObject* part, bool pressed) {
  (void)part;
  if (pressed) {
    if (auto f = ScreenToFraction(UICamera::lastEventPosition)) SetValue(FractionToValue(*f));
  } else if (onDragFinished) {
    onDragFinished();
  }
}

void UIProgressBar::OnDragPart(rt::GameObject* part) {
  (void)part;
  if (auto f = ScreenToFraction(UICamera::lastEventPosition)) SetValue(FractionToValue(*f));
}

}  // namespace rt::ui
