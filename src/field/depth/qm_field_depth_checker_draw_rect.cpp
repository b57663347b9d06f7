// The draw rects of a field drawable: which part of its picture fills a kind of UI rectangle.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "field/depth/qm_field_depth_checker.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"

// Fits a rectangle, kept in the drawable's local space, around its picture, and later scales and
// moves the drawable so that this rectangle lands on a UI one. Fitting derives the corners from
// the renderers' bounds, the ratio, the offset and the multiplier; the auto-setting pass goes back
// from corners to offset and multiplier. Both measure through WithPictureBounds, which moves the
// drawable for the length of the call. Placement resets the scale, reads the world corners,
// rescales, and only then reads the offset, which depends on the scale.
const char* NGUIRectKindName(eNGUIRectKind kind) {
  switch (kind) {
    case eNGUIRectKind::Small: return "Small";
    case eNGUIRectKind::Large: return "Large";
    case eNGUIRectKind::Preview: return "Preview";
    default: return "Max";
  }
}

// The match is exact and case-sensitive; any other name gives Max, a kind GetNGUIDrawRectInfo
// answers with null.
eNGUIRectKind NGUIRectKindFromName(const std::string& name) {
  for (eNGUIRectKind k : {eNGUIRectKind::Small, eNGUIRectKind::Large, eNGUIRectKind::Preview})
    if (name == NGUIRectKindName(k)) return k;
  return eNGUIRectKind::Max;
}

eNGUIRectKind QmNGUIDrawRectInfo::KindValue() const {
  // The name is parsed once and the result kept, so a KindName written after the first call no
  // longer changes the kind.
  if (!initKind) {
    mKindValue = NGUIRectKindFromName(KindName);
    initKind = true;
  }
  return mKindValue;
}

// Takes corners and ratio only; the kind, OffsetRatio and SizeMultiply of this record stay as they
// were.
void QmNGUIDrawRectInfo::CopyValue(const QmNGUIDrawRectInfo& other) {
  minPos = other.minPos;
  maxPos = other.maxPos;
  xRatio = other.xRatio;
  yRatio = other.yRatio;
}

bool QmNGUIDrawRectInfo::Equals(const QmNGUIDrawRectInfo& other) const {
  return minPos == other.minPos && maxPos == other.maxPos && xRatio == other.xRatio && yRatio == other.yRatio;
}

namespace {

constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

// The drawable's pictures measured with the drawable at the world origin (its rotation and scale
// kept), so the result does not depend on where it stands. `inOriginSpace` runs while it is there.
template <class F>
bool WithPictureBounds(QmFieldDepthChecker& checker, F&& inOriginSpace) {
  rt::Transform* t = checker.GetTransform();
  if (!t) return false;
  const rt::Vector3 position = t->Position();
  t->SetPosition({});
  bool any = false;
  rt::Bounds bounds;
  for (rt::Renderer* r : checker.GetComponentsInChildren<rt::Renderer>(true)) {
    if (!rt::IsAlive(r) || checker.IsHideRendererByUI(r->GetGameObject())) continue;
    // The first renderer's box replaces the default one instead of growing it, so the default
    // never counts as part of the picture.
    if (!any) bounds = r->GetBounds();
    else bounds.Encapsulate(r->GetBounds());
    any = true;
  }
  // Must run before the position is put back: the bounds and the transform agree only while the
  // drawable is at the origin. Without a renderer to measure it is skipped.
  if (any) inOriginSpace(bounds, *t);
  t->SetPosition(position);
  return any;
}

}  // namespace

QmNGUIDrawRectInfo* QmFieldDepthChecker::GetNGUIDrawRectInfo(eNGUIRectKind kind, bool make) {
  if (kind == eNGUIRectKind::Max) return nullptr;
  for (QmNGUIDrawRectInfo& info : NGUIDrawRectInfos)
    if (info.KindValue() == kind) return &info;
  if (!make) return nullptr;
  QmNGUIDrawRectInfo& made = NGUIDrawRectInfos.emplace_back();
  // Has to precede any lookup, since the first KindValue call on the new record fixes its kind.
  made.KindName = NGUIRectKindName(kind);
  SetNGUIDrawRectByBound(kind);
  // The pointer leads into the vector, so adding or removing a record can invalidate it.
  return GetNGUIDrawRectInfo(kind, false);
}

bool QmFieldDepthChecker::RemoveNGUIDrawRect(eNGUIRectKind kind) {
  // Max is not turned away here: it matches the first record whose name is not a known kind.
  auto it = std::find_if(NGUIDrawRectInfos.begin(), NGUIDrawRectInfos.end(),
                         [&](const QmNGUIDrawRectInfo& i) { return i.KindValue() == kind; });
  if (it == NGUIDrawRectInfos.end()) return false;
  NGUIDrawRectInfos.erase(it);
  return true;
}

void QmFieldDepthChecker::SetNGUIDrawRectByBound(eNGUIRectKind kind) {
  QmNGUIDrawRectInfo* info = GetNGUIDrawRectInfo(kind, false);
  if (!info) return;
  WithPictureBounds(*this, [&](const rt::Bounds& b, rt::Transform& t) {
    const float w = std::fabs(b.Size().x), h = std::fabs(b.Size().y);
    const float half = std::min(w / 2, h / 2);
    // The smallest multiple of the ratio that covers the picture on both axes: a 2 by 1 picture
    // with ratio 1:1 gives 2, hence a 2 by 2 rect at multiplier 1. Offsets count in halves of the
    // shorter side, here 0.5, so an offset ratio of 0.5 shifts the centre by 0.25.
    const float size = std::max(w / info->xRatio, h / info->yRatio);
    const float cx = b.center.x + info->OffsetRatio.x * half;
    const float cy = b.center.y + info->OffsetRatio.y * half;
    const float halfW = info->SizeMultiply * size * info->xRatio * 0.5f;
    const float halfH = info->SizeMultiply * size * info->yRatio * 0.5f;
    info->minPos = t.InverseTransformPoint({cx - halfW, cy - halfH, 0});
    info->maxPos = t.InverseTransformPoint({cx + halfW, cy + halfH, 0});
    info->minPos.z = 0;
    info->maxPos.z = 0;
  });
}

// The corners come by value because GetNGUIDrawRectWorldCorners passes the record's own; by
// reference, writing minPos would alter the input for maxPos.
void QmFieldDepthChecker::SetNGUIDrawRectByLocalMinMax(eNGUIRectKind kind, rt::Vector3 a, rt::Vector3 b) {
  QmNGUIDrawRectInfo* info = GetNGUIDrawRectInfo(kind, false);
  if (!info) return;
  info->minPos = {std::min(a.x, b.x), std::min(a.y, b.y), 0};
  info->maxPos = {std::max(a.x, b.x), std::max(a.y, b.y), 0};
}

bool QmFieldDepthChecker::GetAutoSettingValueByNGUIDrawRect(eNGUIRectKind kind, bool force) {
  QmNGUIDrawRectInfo* info = GetNGUIDrawRectInfo(kind, false);
  if (!info) return false;
  bool changed = false;
  WithPictureBounds(*this, [&](const rt::Bounds& bounds, rt::Transform& t) {
    const float w = std::fabs(bounds.Size().x), h = std::fabs(bounds.Size().y);
    const float size = std::max(w / info->xRatio, h / info->yRatio);
    const float half = std::min(w / 2, h / 2);
    const rt::Vector3 a = t.TransformPoint(info->minPos), b = t.TransformPoint(info->maxPos);
    rt::Vector2 offset{0, 0};
    if (half != 0) offset = {((a.x + b.x) / 2 - bounds.center.x) / half, ((a.y + b.y) / 2 - bounds.center.y) / half};
    const float width = size * info->xRatio;
    float multiply = width > 0 ? (info->maxPos.x - info->minPos.x) / width : 1;
    // This return leaves only the lambda, so the position is still restored and the result is
    // false.
    if (offset.x == info->OffsetRatio.x && offset.y == info->OffsetRatio.y &&
        std::fabs(multiply - info->SizeMultiply) <= kSmallestFloat && !force)
      return;
    // Removes rounding noise around the two common values: 0.00004 becomes 0 and 0.99995 becomes
    // 1.
    const auto snap = [](float v) { return std::fabs(v) < 1e-4f ? 0.0f : std::fabs(v - 1) < 1e-4f ? 1.0f : v; };
    info->OffsetRatio = {snap(offset.x), snap(offset.y)};
    if (std::fabs(multiply - 1) < 1e-4f) multiply = 1;
    info->SizeMultiply = multiply;
    changed = true;
  });
  return changed;
}

const std::array<rt::Vector3, 5>& QmFieldDepthChecker::GetNGUIDrawRectWorldCorners(eNGUIRectKind kind) {
  static std::array<rt::Vector3, 5> corners;
  corners.fill({});
  QmNGUIDrawRectInfo* info = GetNGUIDrawRectInfo(kind, false);
  rt::Transform* t = GetTransform();
  if (!info || !t) return corners;
  // Reading the corners also rewrites the record in order: fitting under a negative x scale can
  // store a minPos.x of 1 and a maxPos.x of -1.
  SetNGUIDrawRectByLocalMinMax(kind, info->minPos, info->maxPos);
  const rt::Vector3 a = t->TransformPoint(info->minPos), b = t->TransformPoint(info->maxPos);
  const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  const float e = t->Position().z;
  corners = {rt::Vector3{x0, y0, e}, rt::Vector3{x0, y1, e}, rt::Vector3{x1, y1, e}, rt::Vector3{x1, y0, e},
             rt::Vector3{(x0 + x1) / 2, (y0 + y1) / 2, e}};
  return corners;
}

rt::Vector3 QmFieldDepthChecker::GetNGUIDrawRectWorldOffset(eNGUIRectKind kind) {
  QmNGUIDrawRectInfo* info = GetNGUIDrawRectInfo(kind, false);
  rt::Transform* t = GetTransform();
  if (!info || !t) return {};
  return t->TransformPoint((info->minPos + info->maxPos) * 0.5f) - t->Position();
}

void QmFieldDepthChecker::SetTransformByNGUIRect(eNGUIRectKind kind, const std::array<rt::Vector3, 4>& rect,
                                                 bool isSaveScaleX) {
  rt::Transform* t = GetTransform();
  if (!t || !GetNGUIDrawRectInfo(kind, false)) return;
  const rt::Vector3 c0 = rect[0], c2 = rect[2];
  const float b = std::fabs(c0.x - c2.x), c = std::fabs(c0.y - c2.y);
  // Read before the scale is reset, which would lose the sign.
  const bool mirrored = isSaveScaleX && t->LocalScale().x < 0;
  t->SetLocalScale({1, 1, 1});
  const auto& own = GetNGUIDrawRectWorldCorners(kind);
  // Compares along the UI rectangle's longer side; a 4 by 2 target and an own width of 2 give a
  // factor of 2.
  const float d = b > c ? own[2].x - own[0].x : own[2].y - own[0].y;
  if (d <= 0) return;
  const float s = std::max(b, c);
  if (std::fabs(s - d) <= kSmallestFloat) return;
  const float k = s / d;
  t->SetLocalScale({mirrored ? -k : k, k, k});
  const rt::Vector3 offset = GetNGUIDrawRectWorldOffset(kind);
  const rt::Vector3 centre = (c0 + c2) * 0.5f;
  // Puts the rect's centre, not the pivot, on the target: with centre x 5 and offset 1 the pivot
  // goes to 4.
  t->SetPosition({centre.x - offset.x, centre.y - offset.y, centre.z});
}
