/*
 * Lays out rectangles whose four sides hang from other objects. UpdateAnchorsForFrame brings the
 * targets up to date and then calls the OnAnchor hook; OnEnable only flags that work as pending,
 * while UpdateAnchors, also used by SetAnchor and Start, does it at once. mAnchorFrame limits the
 * pass to one run per rect and frame. The offset setters go the other way and derive an anchor's
 * absolute part from a wanted position.
 */
#include "runtime/ui/geometry/ui_rect.h"

#include <cmath>

#include "runtime/engine/time.h"
#include "runtime/ui/core/ui_root.h"

namespace rt::ui {

namespace {
bool IsRect(const rt::Component* c) { return dynamic_cast<const UIRect*>(c) != nullptr; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

UIRect* AnchorPoint::Rect() const {
  rt::Transform* t = target.Get();
  if (!t) return nullptr;
  // IsRect has confirmed the dynamic type, and a null result stays null through the cast.
  return static_cast<UIRect*>(t->GetGameObject()->FindComponent(&IsRect));
}

bool AnchorPoint::GetSides(rt::Transform* relativeTo, std::array<rt::Vector3, 4>& sides) const {
  UIRect* r = Rect();
  if (!r) return false;
  sides = r->GetSides(relativeTo);
  return true;
}

// Defined with the toolkit's component descriptions: calling it keeps them in every program
// that uses a widget or panel (a static library drops objects nothing refers to).
void LinkUIComponentTypes();

UIRect::UIRect() { LinkUIComponentTypes(); }
UIRect::~UIRect() = default;

UIRect::UIRect(const UIRect& other)
    : rt::Component(other),
      leftAnchor(other.leftAnchor),
      rightAnchor(other.rightAnchor),
      bottomAnchor(other.bottomAnchor),
      topAnchor(other.topAnchor),
      updateAnchors(other.updateAnchors) {}

void UIRect::SetAnchor(rt::Transform* t, int left, int bottom, int right, int top) {
  leftAnchor.Set(t, 0, left);
  rightAnchor.Set(t, 1, right);
  bottomAnchor.Set(t, 0, bottom);
  topAnchor.Set(t, 1, top);
  UpdateAnchors();
}

void UIRect::ResetAnchors() {
  leftAnchor.Clear();
  rightAnchor.Clear();
  bottomAnchor.Clear();
  topAnchor.Clear();
}

std::array<rt::Vector3, 4> UIRect::GetSides(rt::Transform* relativeTo) const {
  // A rect without an area of its own anchors by its position.
  rt::Vector3 p = GetTransform()->Position();
  if (relativeTo) p = relativeTo->InverseTransformPoint(p);
  return {p, p, p, p};
}

void UIRect::Invalidate(bool includeChildren) {
  mAlphaFrameID = -1;
  if (!includeChildren) return;
  for (UIRect* r : GetComponentsInChildren<UIRect>(true))
    if (r != this) {
      r->mAlphaFrameID = -1;
      r->OnParentAlphaInvalidated();
    }
}

UIRect* UIRect::parentRect() const {
  // Starts at the parent, because a search from this object would find the rect itself.
  rt::Transform* p = GetTransform()->Parent();
  return p ? p->GetGameObject()->GetComponentInParent<UIRect>(true) : nullptr;
}

UIRoot* UIRect::root() const { return GetGameObject()->GetComponentInParent<UIRoot>(true); }

void UIRect::UpdateAnchors() {
  if (!isAnchored()) return;
  // Forgetting the frame forces a new layout even after this frame's pass; targets already done
  // this frame are skipped.
  mAnchorFrame = -1;
  UpdateAnchorsForFrame(rt::Time::FrameCount());
  mAnchorFrame = -1;  // an explicit update never blocks the pass of this frame
  OnAnchorsUpdatedNow();
}

void UIRect::UpdateAnchorsForFrame(int frame) {
  if (mAnchorFrame == frame && frame >= 0) return;
  // Marked before the recursion, so rects anchored to each other in a ring stop at the second
  // visit. A negative frame bypasses this guard.
  mAnchorFrame = frame;
  mUpdateAnchorsPending = false;
  if (!isAnchored()) return;
  // Targets first, so that a chain of anchored rects settles in one pass.
  for (const AnchorPoint* a : {&leftAnchor, &bottomAnchor, &rightAnchor, &topAnchor}) {
    UIRect* r = a->Rect();
    if (r && r != this && r->isAnchored()) r->UpdateAnchorsForFrame(frame);
  }
  OnAnchor();
}

void UIRect::OnEnable() {
  mAlphaFrameID = -1;
  if (updateAnchors == AnchorUpdate::OnEnable || updateAnchors == AnchorUpdate::OnUpdate)
    mUpdateAnchorsPending = isAnchored();
}

void UIRect::Start() {
  mStarted = true;
  OnStartRect();
  if (updateAnchors == AnchorUpdate::OnStart) UpdateAnchors();
}

void UIRect::OnDisable() {}

void UIRect::SetHorizontalOffset(AnchorPoint& a, rt::Transform* parent, float value) {
  std::array<rt::Vector3, 4> sides;
  if (a.GetSides(parent, sides)) {
    // Solves value = side point + absolute for the offset, rounded to the nearest integer with
    // halves going up. With sides at x 0 and 200, relative 1 and value 190, the offset is -10.
    a.absolute = static_cast<int>(std::floor(value - Lerp(sides[0].x, sides[2].x, a.relative) + 0.5f));
  } else if (rt::Transform* t = a.target.Get()) {
    // A target without a rect has no sides, so only its position counts and relative is ignored.
    rt::Vector3 p = t->Position();
    if (parent) p = parent->InverseTransformPoint(p);
    a.absolute = static_cast<int>(std::floor(value - p.x + 0.5f));
  }
}

void UIRect::SetVerticalOffset(AnchorPoint& a, rt::Transform* parent, float value) {
  std::array<rt::Vector3, 4> sides;
  if (a.GetSides(parent, sides)) {
    // Sides 3 and 1 supply the bottom and top y.
    a.absolute = static_cast<int>(std::floor(value - Lerp(sides[3].y, sides[1].y, a.relative) + 0.5f));
  } else if (rt::Transform* t = a.target.Get()) {
    rt::Vector3 p = t->Position();
    if (parent) p = parent->InverseTransformPoint(p);
    a.absolute = static_cast<int>(std::floor(value - p.y + 0.5f));
  }
}

}  // namespace rt::ui
