/*
 * Animates one property of a game object per class by blending a start and an end value with the
 * factor passed to OnUpdate. The Begin functions obtain the tween through UITweener::Begin and set
 * its end points; most take the current value as the start, so that call has to come before the
 * end points are written. A duration of zero or less samples the end at once and disables the
 * tween. Most classes read through value() and write through SetValue(), while TweenTransform
 * works on the transform directly.
 */
#include "runtime/ui/tweens/tweens.h"

#include <cmath>

#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {

namespace {
// The factor is not clamped, so one outside 0 to 1 overshoots: from 0 to 10 at 1.2 gives 12.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
rt::Vector3 LerpV(rt::Vector3 a, rt::Vector3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
// Blends along the arc at constant angular speed. For a dot product of 0 and t = 0.5 both weights
// are sin(45°) / sin(90°), about 0.707, so the result keeps unit length.
rt::Quaternion Slerp(rt::Quaternion a, rt::Quaternion b, float t) {
  float d = rt::Quaternion::Dot(a, b);
  // A quaternion and its negation are the same rotation; flipping one makes the blend take the
  // shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations have a sine close to zero, which the division below could not bear, so
  // they are blended linearly and normalised.
  if (d > 0.9995f)
    return rt::Quaternion{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)}.Normalized();
  const float th = std::acos(d), s = std::sin(th);
  const float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}
// Predicate for FindComponent that also accepts classes derived from UIRect. The static casts in
// TweenAlpha rely on it.
bool IsRect(const rt::Component* c) { return dynamic_cast<const UIRect*>(c) != nullptr; }
}  // namespace

rt::Vector3 TweenPosition::value() const {
  return worldSpace ? GetTransform()->Position() : GetTransform()->LocalPosition();
}
void TweenPosition::SetValue(rt::Vector3 v) {
  if (worldSpace) {
    GetTransform()->SetPosition(v);
  } else {
    GetTransform()->SetLocalPosition(v);
  }
}
void TweenPosition::OnUpdate(float f, bool) { SetValue(LerpV(from, to, f)); }
TweenPosition* TweenPosition::Begin(rt::GameObject* go, float duration, rt::Vector3 pos, bool worldSpace) {
  auto* t = UITweener::Begin<TweenPosition>(go, duration);
  // Set before value() is read, because the flag decides whether the start is a world or a local
  // position; `pos` must be given in the same space.
  t->worldSpace = worldSpace;
  t->from = t->value();
  t->to = pos;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

rt::Vector3 TweenRotation::value() const { return GetTransform()->LocalEulerAngles(); }
void TweenRotation::SetValue(rt::Vector3 e) { GetTransform()->SetLocalEulerAngles(e); }
// Each Euler angle is blended on its own, not along the shortest turn: from 350 to 10 degrees
// passes through 180 at the halfway point.
void TweenRotation::OnUpdate(float f, bool) { SetValue(LerpV(from, to, f)); }
TweenRotation* TweenRotation::Begin(rt::GameObject* go, float duration, rt::Vector3 euler) {
  auto* t = UITweener::Begin<TweenRotation>(go, duration);
  t->from = t->value();
  t->to = euler;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

rt::Vector3 TweenScale::value() const { return GetTransform()->LocalScale(); }
void TweenScale::SetValue(rt::Vector3 v) { GetTransform()->SetLocalScale(v); }
void TweenScale::OnUpdate(float f, bool) { SetValue(LerpV(from, to, f)); }
TweenScale* TweenScale::Begin(rt::GameObject* go, float duration, rt::Vector3 scale) {
  auto* t = UITweener::Begin<TweenScale>(go, duration);
  t->from = t->value();
  t->to = scale;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

// Without a widget the colour reads as white and SetValue does nothing, so the tween can run on
// such an object without effect.
rt::Color TweenColor::value() const {
  const UIWidget* w = GetComponent<UIWidget>();
  return w ? w->color() : rt::Color::White();
}
void TweenColor::SetValue(rt::Color c) {
  if (UIWidget* w = GetComponent<UIWidget>()) w->SetColor(c);
}
void TweenColor::OnUpdate(float f, bool) { SetValue(rt::Color::Lerp(from, to, f)); }
TweenColor* TweenColor::Begin(rt::GameObject* go, float duration, rt::Color color) {
  auto* t = UITweener::Begin<TweenColor>(go, duration);
  t->from = t->value();
  t->to = color;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

// Looks for the first UIRect of the object rather than a UIWidget; without one the alpha reads as
// fully opaque.
float TweenAlpha::value() const {
  const auto* r = static_cast<const UIRect*>(GetGameObject()->FindComponent(&IsRect));
  return r ? r->alpha() : 1.0f;
}
void TweenAlpha::SetValue(float a) {
  if (auto* r = static_cast<UIRect*>(GetGameObject()->FindComponent(&IsRect))) r->SetAlpha(a);
}
void TweenAlpha::OnUpdate(float f, bool) { SetValue(Lerp(from, to, f)); }
TweenAlpha* TweenAlpha::Begin(rt::GameObject* go, float duration, float alpha, float delay) {
  auto* t = UITweener::Begin<TweenAlpha>(go, duration);
  t->from = t->value();
  t->to = alpha;
  t->delay = delay;
  // Samples the end here whatever the delay is.
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

int TweenWidth::value() const {
  const UIWidget* w = GetComponent<UIWidget>();
  return w ? w->width() : 0;
}
void TweenWidth::SetValue(int v) {
  if (UIWidget* w = GetComponent<UIWidget>()) w->SetWidth(v);
}
void TweenWidth::OnUpdate(float f, bool) {
  // Rounds to the nearest whole size, halves away from zero: 100 to 105 at 0.5 is 102.5 and gives
  // 103. At factors 0 and 1 the end values come out exactly.
  SetValue(static_cast<int>(std::lround(static_cast<float>(from) * (1 - f) + static_cast<float>(to) * f)));
}
// Takes the widget itself and reads it at once, so it must not be null.
TweenWidth* TweenWidth::Begin(UIWidget* widget, float duration, int width) {
  auto* t = UITweener::Begin<TweenWidth>(widget->GetGameObject(), duration);
  t->from = widget->width();
  t->to = width;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

int TweenHeight::value() const {
  const UIWidget* w = GetComponent<UIWidget>();
  return w ? w->height() : 0;
}
void TweenHeight::SetValue(int v) {
  if (UIWidget* w = GetComponent<UIWidget>()) w->SetHeight(v);
}
void TweenHeight::OnUpdate(float f, bool) {
  // Rounded as in TweenWidth: 40 to 30 at 0.25 is 37.5 and gives 38.
  SetValue(static_cast<int>(std::lround(static_cast<float>(from) * (1 - f) + static_cast<float>(to) * f)));
}
TweenHeight* TweenHeight::Begin(UIWidget* widget, float duration, int height) {
  auto* t = UITweener::Begin<TweenHeight>(widget->GetGameObject(), duration);
  t->from = widget->height();
  t->to = height;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

// An object without a UIBasicSprite reads as an empty fill of 0, and writes to it are ignored.
float TweenFill::value() const {
  const UIBasicSprite* s = GetComponent<UIBasicSprite>();
  return s ? s->fillAmount() : 0.0f;
}
void TweenFill::SetValue(float v) {
  if (UIBasicSprite* s = GetComponent<UIBasicSprite>()) s->SetFillAmount(v);
}
void TweenFill::OnUpdate(float f, bool) { SetValue(Lerp(from, to, f)); }
TweenFill* TweenFill::Begin(rt::GameObject* go, float duration, float fill) {
  auto* t = UITweener::Begin<TweenFill>(go, duration);
  t->from = t->value();
  t->to = fill;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

// Moves between two transforms using world position and rotation but local scale. Both ends are
// read again on each update, so a target that moves during the tween is followed.
void TweenTransform::OnUpdate(float f, bool finished) {
  rt::Transform* self = GetTransform();
  rt::Transform* target = to.Get();
  // Without a target nothing is moved, and the start pose is not captured either.
  if (!target) return;
  // The object's own pose is captured once, on the first update that has a target. Reading it on
  // later updates would blend from a pose this tween had already moved.
  if (!mHaveStart) {
    mHaveStart = true;
    mPos = self->Position();
    mRot = self->Rotation();
    mScale = self->LocalScale();
  }
  // `from` may be null; the captured pose then serves as the start.
  rt::Transform* start = from.Get();
  const rt::Vector3 p0 = start ? start->Position() : mPos;
  const rt::Quaternion r0 = start ? start->Rotation() : mRot;
  const rt::Vector3 s0 = start ? start->LocalScale() : mScale;
  self->SetPosition(LerpV(p0, target->Position(), f));
  self->SetLocalScale(LerpV(s0, target->LocalScale(), f));
  self->SetRotation(Slerp(r0, target->Rotation(), f));
  // Done last, after the final pose has been written and on the finishing update alone.
  if (parentWhenFinished && finished) self->SetParent(target, true);
}
TweenTransform* TweenTransform::Begin(rt::GameObject* go, float duration, rt::Transform* from, rt::Transform* to) {
  auto* t = UITweener::Begin<TweenTransform>(go, duration);
  t->from = from;
  t->to = to;
  // Clears the capture of an earlier run, so a reused tween starts from where the object is now.
  // This must come before the immediate sample below.
  t->mHaveStart = false;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

}  // namespace rt::ui
