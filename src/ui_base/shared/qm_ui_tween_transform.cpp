/*
 * Tweens position, rotation, scale and colour of one game object. Begin picks or adds a component,
 * switches off toolkit tweens that drive the same channels, copies the caller's description into
 * the component, saves the object's present pose and takes the first sample. After that OnUpdate
 * eases the factor per channel and asks the description for the value there. The saved pose is
 * tied to the caller's description by pointer, so StopLastData and ApplyBeginValue need the very
 * object that was given to Begin.
 */
#include "ui_base/shared/qm_ui_tween_transform.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/tweens/tweens.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/shared/qm_ui_kit_easing.h"

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
rt::Vector3 LerpV(rt::Vector3 a, rt::Vector3 b, float t) { return a + (b - a) * t; }
rt::Quaternion Slerp(rt::Quaternion a, rt::Quaternion b, float t) {
  float d = rt::Quaternion::Dot(a, b);
  // q and -q are the same rotation, so flipping b when the dot is negative makes the turn go the
  // short way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa = 1 - t, wb = t;
  // Close to d = 1 the sine nears zero and the division would blow up, so the plain linear weights
  // stay; the normalising below brings the result back to unit length.
  if (d < 0.9995f) {
    const float th = std::acos(d), s = std::sin(th);
    wa = std::sin((1 - t) * th) / s;
    wb = std::sin(t * th) / s;
  }
  rt::Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return n > 0 ? rt::Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : rt::Quaternion::Identity();
}
// The curve is applied to the eased value, not to the raw factor. A null pointer or an empty
// function leaves the eased value as it is.
float Ease(int method, const QmTweenCurve& curve, float f) {
  const float e = QmUIKitEasing::Evaluate(method, f);
  return curve && *curve ? (*curve)(e) : e;
}
// The segment of a rotation, scale or colour path and its factor.
struct Segment {
  const QmUITweenTransformUnit* a;
  const QmUITweenTransformUnit* b;
  float t;
};
// Without control poses the whole range is one segment. With them the path passes through control
// 0 at 0.33 and control 1 at 0.66; f = 0.5 lies in the middle segment at (0.5 - 0.33) / 0.33,
// about 0.52.
Segment SegmentAt(const QmUITweenTransformData& d, float f) {
  if (!d.useBezierControl) return {&d.mFrom, &d.mTo, Clamp01(f)};
  if (f >= 0 && f <= 0.33f) return {&d.mFrom, &d.mBezierControl0, Clamp01(f / 0.33f)};
  if (f > 0.66f) return {&d.mBezierControl1, &d.mTo, Clamp01((f - 0.66f) / 0.34f)};
  return {&d.mBezierControl0, &d.mBezierControl1, Clamp01((f - 0.33f) / 0.33f)};
}
}  // namespace

// --- poses

rt::Vector3 QmUITweenTransformUnit::GetPos(bool world) const {
  // Pos is added along the axes of the chosen space; the rotation and scale of Trans do not turn
  // or stretch it.
  if (rt::Transform* t = Trans.Get()) return (world ? t->Position() : t->LocalPosition()) + Pos;
  return Pos;
}
rt::Vector3 QmUITweenTransformUnit::GetRot(bool world) const {
  if (rt::Transform* t = Trans.Get()) return (world ? t->Rotation() : t->LocalRotation()).EulerAngles() + Angle;
  return Angle;
}
// Unlike position and rotation, nothing is added here: with Trans set its scale is taken alone and
// Scale is ignored.
rt::Vector3 QmUITweenTransformUnit::GetScale(bool lossy) const {
  if (rt::Transform* t = Trans.Get()) return lossy ? t->LossyScale() : t->LocalScale();
  return Scale;
}

void QmUITweenTransformData::CopyTo(const QmUITweenTransformData& o, rt::Transform* owner) {
  aniName = o.aniName;
  worldSpacePos = o.worldSpacePos;
  worldSpaceRot = o.worldSpaceRot;
  lossyTolocalScale = o.lossyTolocalScale;
  calculateType = o.calculateType;
  lerpType = o.lerpType;
  CurrentToFrom = o.CurrentToFrom;
  // The owner's pose is read once, at copy time, in the spaces the description asks for. A start
  // pose with its own Trans wins over CurrentToFrom. The fresh unit has no Trans, so the values
  // read are absolute and not offsets. Colour can't be read from a transform and still comes from
  // the description.
  if (o.CurrentToFrom && owner && !o.mFrom.Trans) {
    mFrom = QmUITweenTransformUnit{};
    mFrom.Pos = o.worldSpacePos ? owner->Position() : owner->LocalPosition();
    mFrom.Angle = (o.worldSpaceRot ? owner->Rotation() : owner->LocalRotation()).EulerAngles();
    mFrom.Scale = o.lossyTolocalScale ? owner->LossyScale() : owner->LocalScale();
    mFrom.Color = o.mFrom.Color;
  } else {
    mFrom = o.mFrom;
  }
  mTo = o.mTo;
  style = o.style;
  posMethod = o.posMethod;
  rotMethod = o.rotMethod;
  scaleMethod = o.scaleMethod;
  colorMethod = o.colorMethod;
  // Curves are shared pointers, so both descriptions use the same function object after the copy.
  posCurve = o.posCurve;
  rotCurve = o.rotCurve;
  scaleCurve = o.scaleCurve;
  colorCurve = o.colorCurve;
  Duration = o.Duration;
  IgnoreTimeScale = o.IgnoreTimeScale;
  useBezierControl = o.useBezierControl;
  mBezierControl0 = o.mBezierControl0;
  mBezierControl1 = o.mBezierControl1;
}

rt::Vector3 QmUITweenTransformData::GetPos(float f) const {
  const rt::Vector3 a = mFrom.GetPos(worldSpacePos), d = mTo.GetPos(worldSpacePos);
  if (!useBezierControl) return LerpV(a, d, Clamp01(f));
  const rt::Vector3 b = mBezierControl0.GetPos(worldSpacePos), c = mBezierControl1.GetPos(worldSpacePos);
  const float u = 1 - f;
  // Cubic Bezier: at f = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125. The control poses pull
  // the path towards them, whereas rotation, scale and colour go through theirs.
  return a * (u * u * u) + b * (3 * f * u * u) + c * (3 * f * f * u) + d * (f * f * f);
}

rt::Quaternion QmUITweenTransformData::GetRot(float f) const {
  const Segment s = SegmentAt(*this, f);
  const rt::Vector3 a = s.a->GetRot(worldSpaceRot), b = s.b->GetRot(worldSpaceRot);
  // Blending Euler angles keeps the full sweep: from 0 to 350 degrees about one axis turns 350
  // degrees. The quaternion branch below takes the 10 degrees the other way.
  if (lerpType == eLerpType::Vector3) return rt::Quaternion::Euler(LerpV(a, b, s.t));
  if (lerpType == eLerpType::Quaternion) return Slerp(rt::Quaternion::Euler(a), rt::Quaternion::Euler(b), s.t);
  return rt::Quaternion::Identity();
}

rt::Vector3 QmUITweenTransformData::GetScale(float f) const {
  const Segment s = SegmentAt(*this, f);
  return LerpV(s.a->GetScale(lossyTolocalScale), s.b->GetScale(lossyTolocalScale), s.t);
}

rt::Color QmUITweenTransformData::GetColor(float f) const {
  const Segment s = SegmentAt(*this, f);
  return rt::Color::Lerp(s.a->GetColor(), s.b->GetColor(), s.t);
}

// --- the component

QmUITweenTransform::QmUITweenTransform() : mData(std::make_unique<QmUITweenTransformData>(eCalculateType::None)) {}
// The copy gets its own description, so changing one component's data leaves the other's alone.
// The cached widget and the saved begin pose are not carried over; the copy looks up its own
// widget on first use.
QmUITweenTransform::QmUITweenTransform(const QmUITweenTransform& o)
    : rt::Cloneable<QmUITweenTransform, rt::ui::UITweener>(o),
      mData(std::make_unique<QmUITweenTransformData>(o.mData ? *o.mData : QmUITweenTransformData(eCalculateType::None))) {}

QmUITweenTransformData& QmUITweenTransform::data() {
  // A description made here has the default channels Pos_Rot_Scale, while the constructor starts
  // with None.
  if (!mData) mData = std::make_unique<QmUITweenTransformData>();
  return *mData;
}

void QmUITweenTransform::Cache() {
  if (mCached) return;
  // Set before the search, so a failed search is not repeated either; a widget added later is not
  // picked up by this component.
  mCached = true;
  mWidget = GetGameObject()->GetComponent<rt::ui::UIWidget>();
  // A widget on the object itself comes first. Otherwise the first one on another object below it
  // is taken, since the list can include the object itself.
  if (!mWidget)
    for (rt::ui::UIWidget* w : GetGameObject()->GetComponentsInChildren<rt::ui::UIWidget>(false))
      if (w->GetGameObject() != GetGameObject()) {
        mWidget = w;
        break;
      }
}

rt::Vector3 QmUITweenTransform::posValue() {
  return data().worldSpacePos ? GetTransform()->Position() : GetTransform()->LocalPosition();
}
void QmUITweenTransform::SetPosValue(rt::Vector3 v) {
  if (data().worldSpacePos)
    GetTransform()->SetPosition(v);
  else
    GetTransform()->SetLocalPosition(v);
}
rt::Quaternion QmUITweenTransform::rotValue() {
  return data().worldSpaceRot ? GetTransform()->Rotation() : GetTransform()->LocalRotation();
}
void QmUITweenTransform::SetRotValue(rt::Quaternion q) {
  if (data().worldSpaceRot)
    GetTransform()->SetRotation(q);
  else
    GetTransform()->SetLocalRotation(q);
}
rt::Vector3 QmUITweenTransform::scaleValue() { return GetTransform()->LocalScale(); }
void QmUITweenTransform::SetScaleValue(rt::Vector3 v) { GetTransform()->SetLocalScale(v); }
rt::Color QmUITweenTransform::colorValue() {
  Cache();
  // With no widget the answer is opaque black, and SetColorValue does nothing.
  return mWidget ? mWidget->color() : rt::Color(0, 0, 0, 1);
}
void QmUITweenTransform::SetColorValue(rt::Color c) {
  Cache();
  if (mWidget) mWidget->SetColor(c);
}

void QmUITweenTransform::OnUpdate(float factor, bool isFinished) {
  (void)isFinished;
  if (!mData) return;
  const QmUITweenTransformData& d = *mData;
  // Style and duration are taken from the description on each update, so a change made only to the
  // component's own fields is overwritten here.
  style = d.style;
  duration = d.Duration;
  // Each channel eases the same factor with its own method and curve, so position can be ahead of
  // scale at the same moment.
  if (HasChannel(d.calculateType, eCalculateType::Pos)) SetPosValue(d.GetPos(Ease(d.posMethod, d.posCurve, factor)));
  if (HasChannel(d.calculateType, eCalculateType::Scale))
    SetScaleValue(d.GetScale(Ease(d.scaleMethod, d.scaleCurve, factor)));
  if (HasChannel(d.calculateType, eCalculateType::Rot)) SetRotValue(d.GetRot(Ease(d.rotMethod, d.rotCurve, factor)));
  if (HasChannel(d.calculateType, eCalculateType::Color))
    SetColorValue(d.GetColor(Ease(d.colorMethod, d.colorCurve, factor)));
}

// Saves all four values, whatever channels the run drives. Position and rotation are read in the
// spaces set in data(), so the description has to be copied in before this call. The weak pointer
// does not keep the caller's description alive.
void QmUITweenTransform::SaveBeginValue(const std::shared_ptr<QmUITweenTransformData>& d) {
  mWeakLastBeginData = d;
  beginPos = posValue();
  beginRot = rotValue();
  beginScale = scaleValue();
  beginColor = colorValue();
}

void QmUITweenTransform::LoadBeginValue(const std::shared_ptr<QmUITweenTransformData>& d) {
  // Only the description of the latest run may restore. If that one has been destroyed,
  // LastBeginData gives null and nothing matches.
  if (!d || LastBeginData() != d) return;
  SetPosValue(beginPos);
  SetRotValue(beginRot);
  SetScaleValue(beginScale);
  SetColorValue(beginColor);
}

// Looks first for a component with exactly this channel set, running or not, then for a disabled
// one, and adds a new one last. A running Pos tween is therefore not taken over by a Pos_Rot
// request; the two run side by side.
QmUITweenTransform* QmUITweenTransform::GetTweenTransform(rt::GameObject* go, float dur, eCalculateType newCalType) {
  const auto comps = go->GetComponents<QmUITweenTransform>();
  QmUITweenTransform* pick = nullptr;
  for (QmUITweenTransform* c : comps)
    if (c->data().calculateType == newCalType) {
      pick = c;
      break;
    }
  if (!pick)
    for (QmUITweenTransform* c : comps)
      if (!c->Enabled()) {
        pick = c;
        break;
      }
  if (!pick) pick = go->AddComponent<QmUITweenTransform>();
  pick->BeginSetup(dur);
  return pick;
}

QmUITweenTransform* QmUITweenTransform::Start(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data,
                                              bool instant) {
  const eCalculateType set = data->calculateType;
  // The toolkit's own tweens that would fight this run.
  auto off = [&](auto* tw) {
    if (tw) tw->SetEnabled(false);
  };
  if (HasChannel(set, eCalculateType::Pos)) off(go->GetComponent<rt::ui::TweenPosition>());
  if (HasChannel(set, eCalculateType::Rot)) off(go->GetComponent<rt::ui::TweenRotation>());
  if (HasChannel(set, eCalculateType::Scale)) off(go->GetComponent<rt::ui::TweenScale>());
  if (HasChannel(set, eCalculateType::Color)) off(go->GetComponent<rt::ui::TweenColor>());
  // 7 is Pos, Rot and Scale together, so a run of colour alone (8) leaves TweenTransform on.
  if (static_cast<int32_t>(set) & 7) off(go->GetComponent<rt::ui::TweenTransform>());
  QmUITweenTransform* c = GetTweenTransform(go, data->Duration, set);
  // The copy comes before SaveBeginValue, which reads the space flags from it, and before the
  // first sample, which may move the object away from the pose CurrentToFrom needs.
  c->data().CopyTo(*data, go->GetTransform());
  c->style = data->style;
  c->duration = data->Duration;
  c->SaveBeginValue(data);
  (void)instant;
  return c;
}

namespace {
void FirstSample(QmUITweenTransform* c, bool instant) {
  if (c->data().calculateType == eCalculateType::None) {
    c->SetEnabled(false);
    return;
  }
  // A run with no length goes straight to its end and is switched off. Other runs are sampled at 0
  // at once, so the object doesn't show its old pose until the next update.
  if (c->data().Duration <= 0 || instant) {
    c->Sample(1, true);
    c->SetEnabled(false);
  } else {
    c->Sample(0, false);
  }
}
}  // namespace

QmUITweenTransform* QmUITweenTransform::Begin(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data,
                                              bool instant, bool isHaveFinishFunc, Callback callbackFunc) {
  if (!go || !data) return nullptr;
  QmUITweenTransform* c = Start(go, data, instant);
  // The handler goes in before FirstSample, because an instant run is already finished inside that
  // call.
  if (isHaveFinishFunc) c->SetOnFinished(rt::ui::EventDelegate(std::move(callbackFunc)));
  FirstSample(c, instant);
  return c;
}

QmUITweenTransform* QmUITweenTransform::Begin(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data,
                                              bool instant, const rt::ui::EventDelegate& onlyFinished) {
  if (!go || !data) return nullptr;
  QmUITweenTransform* c = Start(go, data, instant);
  c->SetOnFinished(onlyFinished);
  FirstSample(c, instant);
  return c;
}

// Compares by pointer: an equal description in another object does not match. The component is
// only disabled; putting the old pose back is left to ApplyBeginValue.
void QmUITweenTransform::StopLastData(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data) {
  if (!go || !data) return;
  for (QmUITweenTransform* c : go->GetComponents<QmUITweenTransform>())
    if (c->Enabled() && c->LastBeginData() == data) c->SetEnabled(false);
}

void QmUITweenTransform::StopSameType(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data) {
  if (!go || !data) return;
  for (QmUITweenTransform* c : go->GetComponents<QmUITweenTransform>())
    if (c->data().calculateType == data->calculateType) {
      c->SetEnabled(false);
      return;
    }
}

bool QmUITweenTransform::IsTweenEnabled(rt::GameObject* go) {
  QmUITweenTransform* c = go ? go->GetComponent<QmUITweenTransform>() : nullptr;
  return c && c->IsActiveAndEnabled();
}

// True means a component was found, not that the pose was restored; LoadBeginValue still ignores
// data that is not from its latest run.
bool QmUITweenTransform::ApplyBeginValue(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data) {
  QmUITweenTransform* c = go ? go->GetComponent<QmUITweenTransform>() : nullptr;
  if (!c) return false;
  c->LoadBeginValue(data);
  return true;
}
