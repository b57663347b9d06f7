/*
 * Picks one active child of this object and springs the scroll view's panel so that the child
 * comes to the view's centre. Enabling registers this component with the scroll view found among
 * the parents and recentres at once. Recenter chooses the child, by distance or by page, and
 * CenterOn records it, works out the panel's move and starts the spring.
 */
#include "runtime/ui/controls/ui_center_on_child.h"

#include <cmath>
#include <limits>

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_scroll_view.h"
#include "runtime/ui/controls/ui_spring_panel.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"

namespace rt::ui {

UIScrollView* UICenterOnChild::FindScrollView() {
  if (!mScrollView.Get()) {
    rt::GameObject* go = GetGameObject();
    mScrollView = go ? go->GetComponentInParent<UIScrollView>(true) : nullptr;
  }
  return mScrollView.Get();
}

void UICenterOnChild::OnEnable() {
  if (UIScrollView* sv = FindScrollView()) {
    sv->centerOnChild = this;
    Recenter();
  }
}

void UICenterOnChild::OnDisable() {
  // Cleared only while it still points here, so another component that registered later keeps its
  // place.
  if (UIScrollView* sv = mScrollView.Get(); sv && sv->centerOnChild.Get() == this) sv->centerOnChild = nullptr;
}

void UICenterOnChild::Recenter() {
  UIScrollView* sv = FindScrollView();
  UIPanel* panel = sv ? sv->panel() : nullptr;
  if (!panel) return;
  const auto corners = panel->worldCorners();
  const rt::Vector3 panelCenter = (corners[2] + corners[0]) * 0.5f;
  // Where the content would come to rest: its momentum carries it on.
  const rt::Vector3 picking = panelCenter - sv->currentMomentum() * (sv->momentumAmount * 0.1f);
  // Cleared after it was read above, so leftover momentum does not pull against the spring.
  sv->SetCurrentMomentum({});

  rt::Transform* t = GetTransform();
  std::vector<rt::Transform*> children;
  for (int i = 0; i < t->ChildCount(); ++i) {
    rt::Transform* c = t->GetChild(i);
    if (c->GetGameObject()->ActiveInHierarchy()) children.push_back(c);
  }
  if (children.empty()) return;
  size_t best = 0;
  float bestDist = std::numeric_limits<float>::max();
  for (size_t i = 0; i < children.size(); ++i) {
    const float d = (children[i]->Position() - picking).SqrMagnitude();
    // Strictly less, so of two equally near children the first stays chosen.
    if (d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  if (nextPageThreshold > 0 && UICamera::currentTouch) {
    // A long enough drag turns one page in its direction, whatever is nearest.
    const rt::Vector2 total = UICamera::currentTouch->totalDelta;
    float along = 0;
    if (sv->movement == UIScrollView::Movement::Horizontal) along = -total.x;
    else if (sv->movement == UIScrollView::Movement::Vertical) along = total.y;
    else along = total.x * sv->customMovement.x - total.y * sv->customMovement.y;
    // Pages are counted from the child centred last; if that one is not in the list, from the
    // nearest.
    const size_t current = [&] {
      for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->GetGameObject() == mCentered.Get()) return i;
      return best;
    }();
    // With a threshold of 50, a horizontal drag of 80 pixels to the left gives along = 80 and
    // moves on one child; on the last child it stays there.
    if (along > nextPageThreshold && current + 1 < children.size()) best = current + 1;
    else if (along < -nextPageThreshold && current > 0) best = current - 1;
    else if (std::fabs(along) > nextPageThreshold) best = current;
  }
  CenterOn(children[best], panelCenter);
}

void UICenterOnChild::CenterOn(rt::Transform* target) {
  UIScrollView* sv = FindScrollView();
  UIPanel* panel = sv ? sv->panel() : nullptr;
  if (!panel) return;
  const auto corners = panel->worldCorners();
  CenterOn(target, (corners[2] + corners[0]) * 0.5f);
}

void UICenterOnChild::CenterOn(rt::Transform* target, rt::Vector3 panelCenter) {
  UIScrollView* sv = mScrollView.Get();
  UIPanel* panel = sv ? sv->panel() : nullptr;
  if (!target || !panel) return;
  rt::Transform* pt = panel->GetTransform();
  mCentered = target->GetGameObject();
  // Both points are taken in the panel's own space: with no scale or rotation, a child 120 to the
  // right of the centre moves the panel 120 to the left.
  rt::Vector3 offset = pt->InverseTransformPoint(target->Position()) - pt->InverseTransformPoint(panelCenter);
  if (!sv->canMoveHorizontally()) offset.x = 0;
  if (!sv->canMoveVertically()) offset.y = 0;
  offset.z = 0;
  SpringPanel::Begin(panel->GetGameObject(), pt->LocalPosition() - offset, springStrength)->onFinished = onFinished;
  if (onCenter) onCenter(mCentered.Get());
}

}  // namespace rt::ui
