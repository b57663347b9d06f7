/*
 * Interpolates label colours, shown numbers, sprite fills, positions and anchors, each along the
 * same path. Begin obtains the tween from UITweener, stores its end points and passes it to
 * Finish; OnUpdate then turns a factor into a value, and SetValue writes it to the target. The end
 * points must be in place before Finish, which samples immediately when the duration is zero or
 * less. Except for the Bézier move, which writes the transform, the target is looked up once and
 * remembered.
 */
#include "ui_base/kit/qm_ui_value_tweens.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/format.h"
#include "runtime/base/number_format.h"
#include "runtime/base/number_parse.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace {
// Holds the factor in range where an easing curve may overshoot, so a fill or colour stays between
// its ends.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// A zero-length run ends on its goal at once.
template <class T>
T* Finish(T* t, float duration) {
  if (duration <= 0) {
    // Sampling comes before disabling, so the goal is written even though no frame of the run
    // follows.
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}
// The widget a value tween drives: its own, else the first below it (looked up once).
template <class T>
T* OwnOrChild(rt::GameObject* go, bool& cached, rt::Ref<T>& ref) {
  if (!cached) {
    // Set even when nothing is found, so a widget added later is not picked up by this tween.
    cached = true;
    ref = go->GetComponent<T>();
    if (!ref) ref = go->GetComponentInChildren<T>(true);
  }
  return ref.Get();
}
}  // namespace

// --- label colour

rt::ui::UILabel* QmUITweenLabelColor::Label() {
  // Looks on the object itself and not among its children, unlike OwnOrChild.
  if (!mCached) {
    mCached = true;
    mLabel = GetGameObject()->GetComponent<rt::ui::UILabel>();
  }
  return mLabel.Get();
}
rt::Color QmUITweenLabelColor::value() { return Label() ? Label()->color() : rt::Color(0, 0, 0, 1); }
void QmUITweenLabelColor::SetValue(rt::Color c) {
  if (Label()) Label()->SetColor(c);
}
rt::Color QmUITweenLabelColor::effectColor() { return Label() ? Label()->effectColor() : rt::Color(0, 0, 0, 1); }
void QmUITweenLabelColor::SetEffectColor(rt::Color c) {
  if (Label()) Label()->SetEffectColor(c);
}
void QmUITweenLabelColor::OnUpdate(float f, bool) {
  SetValue(rt::Color::Lerp(from, to, Clamp01(f)));
  SetEffectColor(rt::Color::Lerp(fromEffect, toEffect, Clamp01(f)));
}
QmUITweenLabelColor* QmUITweenLabelColor::Begin(rt::GameObject* go, float duration, rt::Color color, rt::Color effect) {
  auto* t = UITweener::Begin<QmUITweenLabelColor>(go, duration);
  // Reads the label as it looks now, so a run that replaces another continues from the colour on
  // screen.
  t->from = t->value();
  t->fromEffect = t->effectColor();
  t->to = color;
  t->toEffect = effect;
  return Finish(t, duration);
}
QmUITweenLabelColor* QmUITweenLabelColor::Begin(rt::GameObject* go, float duration, rt::Color from, rt::Color to,
                                                rt::Color fromEffect, rt::Color toEffect, Style style, Method method) {
  auto* t = UITweener::Begin<QmUITweenLabelColor>(go, duration);
  t->from = from;
  t->to = to;
  t->fromEffect = fromEffect;
  t->toEffect = toEffect;
  t->style = style;
  t->method = method;
  return Finish(t, duration);
}

// --- number label

rt::ui::UILabel* QmUITweenNumberLabel::Label() { return OwnOrChild(GetGameObject(), mCached, mLabel); }
// The number is read back from the label; text that does not parse counts as 0. Without a label,
// currentValue stands in.
float QmUITweenNumberLabel::value() {
  if (!Label()) return currentValue;
  return rt::ParseFloat(Label()->text()).value_or(0);
}
void QmUITweenNumberLabel::SetValue(float v) {
  rt::ui::UILabel* l = Label();
  if (!l) return;
  // Flooring before formatting keeps 1999.9 at 1999 instead of rounding up to 2000, so a count
  // upwards does not show its goal early. Below zero it goes down too: -1.5 shows as -2.
  if (mValueType == eValueType::Int)
    l->SetText(rt::Format("{0:n0}", {static_cast<double>(std::floor(v))}));
  else
    l->SetText(rt::FloatToString(v));
  currentValue = v;
}
void QmUITweenNumberLabel::OnUpdate(float f, bool isFinished) {
  // The run factor itself, and the goal exactly once the run is over (a short run must not end
  // showing a value short of it).
  const float t = isFinished ? 1 : Clamp01(f);
  SetValue(from + (to - from) * t);
}
QmUITweenNumberLabel* QmUITweenNumberLabel::Begin(rt::GameObject* go, float duration, float from, float goal,
                                                  eValueType pType) {
  auto* t = UITweener::Begin<QmUITweenNumberLabel>(go, duration);
  t->mValueType = pType;
  t->from = from;
  t->to = goal;
  // Shows the start before the first update. mValueType is set earlier because SetValue formats by
  // it.
  t->SetValue(from);
  return Finish(t, duration);
}

// --- fill amount

rt::ui::UISprite* QmUITweenSpriteAmount::Sprite() { return OwnOrChild(GetGameObject(), mCached, mSprite); }
float QmUITweenSpriteAmount::value() { return Sprite() ? Sprite()->fillAmount() : currentValue; }
void QmUITweenSpriteAmount::SetValue(float v) {
  if (!Sprite()) return;
  Sprite()->SetFillAmount(v);
  currentValue = v;
}
void QmUITweenSpriteAmount::OnUpdate(float f, bool) { SetValue(from + (to - from) * Clamp01(f)); }
QmUITweenSpriteAmount* QmUITweenSpriteAmount::Begin(rt::GameObject* go, float duration, float from, float goal) {
  auto* t = UITweener::Begin<QmUITweenSpriteAmount>(go, duration);
  t->from = from;
  t->to = goal;
  t->SetValue(from);
  return Finish(t, duration);
}
// Disables the tween and leaves the fill where it is; a null object or one without this tween is
// left alone.
void QmUITweenSpriteAmount::Stop(rt::GameObject* go) {
  if (auto* t = go ? go->GetComponent<QmUITweenSpriteAmount>() : nullptr) t->SetEnabled(false);
}

// --- Bézier move

rt::Vector2 QmUITweenBezierMove::value() {
  // In ToWorld mode this is the converted point, whereas currentValue keeps the coordinates given
  // to SetValue.
  const rt::Vector3 p = GetTransform()->Position();
  return {p.x, p.y};
}
void QmUITweenBezierMove::SetValue(rt::Vector2 v) {
  currentValue = v;
  rt::Vector3 world{v.x, v.y, 0};
  if (posType == ePosType::ToWorld) {
    rt::ui::UICamera* uc = rt::ui::UICamera::Find(GetGameObject());
    // Without a UI camera the coordinates are used as they are.
    if (rt::Camera* cam = uc ? uc->cachedCamera() : nullptr) world = cam->ScreenToWorldPoint(world);
  }
  GetTransform()->SetPosition(world);
}
void QmUITweenBezierMove::OnUpdate(float f, bool) {
  // The factor is not clamped here, so an overshooting curve carries the object past the end.
  // Halfway, the three-point form weighs its points 0.25, 0.5 and 0.25, and the four-point form
  // 0.125, 0.375, 0.375 and 0.125.
  const float u = 1 - f;
  if (IsBezierType3)
    SetValue(from * (u * u) + mid0 * (2 * f * u) + to * (f * f));
  else
    SetValue(from * (u * u * u) + mid0 * (3 * f * u * u) + mid1 * (3 * f * f * u) + to * (f * f * f));
}
QmUITweenBezierMove* QmUITweenBezierMove::Begin(rt::GameObject* go, float duration, rt::Vector2 start, rt::Vector2 m0,
                                                rt::Vector2 m1, rt::Vector2 end, ePosType pType) {
  auto* t = UITweener::Begin<QmUITweenBezierMove>(go, duration);
  t->posType = pType;
  t->from = start;
  t->mid0 = m0;
  t->mid1 = m1;
  t->to = end;
  t->IsBezierType3 = false;
  return Finish(t, duration);
}
QmUITweenBezierMove* QmUITweenBezierMove::Begin(rt::GameObject* go, float duration, rt::Vector2 start, rt::Vector2 middle,
                                                rt::Vector2 end, ePosType pType) {
  // The four-point overload clears IsBezierType3 and may already have sampled, so the flag is set
  // afterwards and a zero-length run is sampled again in the three-point form.
  auto* t = Begin(go, duration, start, middle, middle, end, pType);
  t->IsBezierType3 = true;
  if (duration <= 0) t->Sample(1, true);
  return t;
}

// --- anchors

rt::ui::UIWidget* QmUITweenAnchor::Widget() { return OwnOrChild(GetGameObject(), mCached, mWidget); }

rt::Vector4 QmUITweenAnchor::value() {
  rt::ui::UIWidget* w = Widget();
  if (!w) return {};
  if (posType == ePosType::absolute)
    return {static_cast<float>(w->leftAnchor.absolute), static_cast<float>(w->rightAnchor.absolute),
            static_cast<float>(w->topAnchor.absolute), static_cast<float>(w->bottomAnchor.absolute)};
  return {w->leftAnchor.relative, w->rightAnchor.relative, w->topAnchor.relative, w->bottomAnchor.relative};
}

void QmUITweenAnchor::SetValue(rt::Vector4 v) {
  rt::ui::UIWidget* w = Widget();
  if (!w) return;
  if (posType == ePosType::absolute) {
    // A plain cast would cut towards zero, giving both 0.6 and -0.6 the offset 0; floor gives 0
    // and -1, so steps stay even across zero.
    w->leftAnchor.absolute = static_cast<int>(std::floor(v.x));
    w->rightAnchor.absolute = static_cast<int>(std::floor(v.y));
    w->topAnchor.absolute = static_cast<int>(std::floor(v.z));
    w->bottomAnchor.absolute = static_cast<int>(std::floor(v.w));
  } else {
    w->leftAnchor.relative = v.x;
    w->rightAnchor.relative = v.y;
    w->topAnchor.relative = v.z;
    w->bottomAnchor.relative = v.w;
  }
  currentValue = v;
}

void QmUITweenAnchor::OnUpdate(float f, bool) {
  const float t = Clamp01(f);
  SetValue({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
            from.w + (to.w - from.w) * t});
}

QmUITweenAnchor* QmUITweenAnchor::Begin(rt::GameObject* go, float duration, rt::Vector4 goal,
                                        std::function<float(float)> curve, ePosType pType) {
  auto* t = UITweener::Begin<QmUITweenAnchor>(go, duration);
  t->posType = pType;
  // posType comes first because value() reads the offsets or the factors according to it.
  t->from = t->value();
  t->to = goal;
  t->animationCurve = std::move(curve);
  return Finish(t, duration);
}

QmUITweenAnchor* QmUITweenAnchor::Set(rt::GameObject* go, rt::Vector4 goal, ePosType pType) {
  QmUITweenAnchor* t = go ? go->GetComponent<QmUITweenAnchor>() : nullptr;
  if (!t) return nullptr;
  // The kind given here stays on the tween, so later calls of value() and SetValue use it too.
  t->posType = pType;
  t->SetValue(goal);
  return t;
}
