/*
 * Carries an object along with the touch that began the drag and decides at release where it ends
 * up. OnMessage turns the three drag events into stages: start, which may hand the drag to a copy,
 * then moves, release and end. Start saves the parent and local position that a release over
 * nothing needs, moves the object under the drag root if there is one, and turns its colliders
 * off. Release reparents, restores or marks for destruction, and the end stage carries out the
 * destruction.
 */
#include "runtime/ui/controls/ui_drag_drop_item.h"

#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/controls/ui_drag_drop_container.h"
#include "runtime/ui/controls/ui_drag_drop_root.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {

bool UIDragDropItem::RestrictionAllows(rt::Vector2 d) const {
  switch (restriction) {
    // Strict, so an exact diagonal such as (10, 10) starts neither a horizontal nor a vertical
    // drag.
    case Restriction::Horizontal: return std::fabs(d.x) > std::fabs(d.y);
    case Restriction::Vertical: return std::fabs(d.y) > std::fabs(d.x);
    default: return true;
  }
}

rt::GameObject* UIDragDropItem::MakeDraggingCloneObject(rt::GameObject* parent, rt::GameObject* original) {
  return rt::GameObject::Instantiate(original, parent);
}

void UIDragDropItem::StartDragging() {
  if (!cloneOnDrag) {
    OnDragDropStart();
    return;
  }
  rt::GameObject* self = GetGameObject();
  rt::GameObject* copy = MakeDraggingCloneObject(self->Parent(), self);
  if (!copy) return;
  copy->GetTransform()->SetPosition(self->GetTransform()->Position());
  copy->GetTransform()->SetLocalRotation(self->GetTransform()->LocalRotation());
  copy->GetTransform()->SetLocalScale(self->GetTransform()->LocalScale());
  UIDragDropItem* item = copy->GetOrAddComponent<UIDragDropItem>();
  // OnClone sets cloneOnDrag on the copy, which is what makes a release over no container destroy
  // it instead of putting it back.
  item->OnClone(self);
  // The rest of the touch's drag goes to the copy.
  if (UICamera::currentTouch) UICamera::currentTouch->dragged = copy;
  // Only the copy enters the dragging state; this item's mDragging stays false.
  item->OnDragDropStart();
}

void UIDragDropItem::OnClone(rt::GameObject* original) {
  mOriginal = original;
  cloneOnDrag = true;
}

void UIDragDropItem::SetCollidersEnabled(bool on) {
  // Off while dragged, so the finger finds what lies below.
  for (rt::Collider* c : GetGameObject()->GetComponentsInChildren<rt::Collider>(true)) c->SetEnabled(on);
}

void UIDragDropItem::FindPanelsAgain() {
  for (UIWidget* w : GetGameObject()->GetComponentsInChildren<UIWidget>(false)) w->CheckPanel();
}

void UIDragDropItem::MoveUnderRoot() {
  UIDragDropRoot* root = UIDragDropRoot::current();
  rt::GameObject* self = GetGameObject();
  if (!root || self->Parent() == root->GetGameObject()) return;
  // A root inside the dragged object cannot take it.
  for (rt::GameObject* at = root->GetGameObject(); at; at = at->Parent())
    if (at == self) return;
  self->GetTransform()->SetParent(root->GetTransform(), true);
  mUnderRoot = true;
  FindPanelsAgain();
}

void UIDragDropItem::OnDragDropStart() {
  mDragging = true;
  mDestroyOnEnd = false;
  mEndPending = false;
  mTouchId = UICamera::currentTouchID;
  // Parent and local position are read before MoveUnderRoot, which can change both.
  mStartParent = GetGameObject()->Parent();
  // Kept apart from the reference, so a parent destroyed mid-drag can be told from never having
  // had one.
  mHadStartParent = mStartParent.Get() != nullptr;
  mStartLocalPosition = GetGameObject()->GetTransform()->LocalPosition();
  mUnderRoot = false;
  MoveUnderRoot();
  SetCollidersEnabled(false);
}

void UIDragDropItem::OnDragDropMove(rt::Vector2 delta) {
  rt::Transform* tr = GetGameObject()->GetTransform();
  UICamera* uc = UICamera::FindCameraForLayer(GetGameObject()->Layer());
  rt::Camera* cam = uc ? uc->cachedCamera() : nullptr;
  if (!cam) return;
  const rt::Vector2 at = UICamera::currentTouch ? UICamera::currentTouch->pos : rt::Vector2{0, 0};
  // The screen points before and after the move are both taken to world space and only their
  // difference is added, so the item keeps its grip instead of jumping to the finger.
  const rt::Vector3 from = cam->ScreenToWorldPoint({at.x - delta.x, at.y - delta.y, 0});
  const rt::Vector3 to = cam->ScreenToWorldPoint({at.x, at.y, 0});
  tr->SetPosition(tr->Position() + (to - from));
}

void UIDragDropItem::OnDragDropRelease(rt::GameObject* surface) {
  mDragging = false;
  mEndPending = true;
  SetCollidersEnabled(true);
  rt::Transform* tr = GetGameObject()->GetTransform();
  UIDragDropContainer* container = surface ? surface->GetComponentInParent<UIDragDropContainer>() : nullptr;
  const bool wasUnderRoot = mUnderRoot;
  mUnderRoot = false;
  if (container) {
    tr->SetParent(container->target()->GetTransform(), true);
    FindPanelsAgain();
  } else if (cloneOnDrag) {
    mDestroyOnEnd = true;
  } else if (rt::GameObject* p = mStartParent.Get(); wasUnderRoot && mHadStartParent && !p) {
    // The list it came from was destroyed during the drag; it would have gone with it.
    mDestroyOnEnd = true;
  } else {
    // Dropped on nothing that takes it: back where it was. From the root the way back keeps the
    // rotation and scale it has on screen, which are those it had under its parent.
    if (p || wasUnderRoot) tr->SetParent(p ? p->GetTransform() : nullptr, wasUnderRoot);
    // Set after the parent, because the saved position is relative to it.
    tr->SetLocalPosition(mStartLocalPosition);
    if (wasUnderRoot) FindPanelsAgain();
  }
}

void UIDragDropItem::OnDragDropEnd() {
  mEndPending = false;
  // Destruction waits for this stage, so the release stage still has its object to work on.
  if (mDestroyOnEnd) rt::Object::Destroy(GetGameObject());
}

void UIDragDropItem::StopDragging() {
  if (!mDragging) return;
  // Release clears mDragging and the end clears mEndPending, so the touch's later OnDrag and
  // OnDragEnd find nothing to do.
  OnDragDropRelease(nullptr);
  OnDragDropEnd();
}

void UIDragDropItem::OnDisable() {
  if (mDragging) {
    mDragging = false;
    // A later OnDragEnd will find mDragging false and skip the release, so the colliders must come
    // back on here.
    SetCollidersEnabled(true);
  }
}

bool UIDragDropItem::OnMessage(std::string_view name, const std::any& arg) {
  if (name == UIEvent::OnDragStart) {
    // A second drag start is ignored while one is in progress, so the saved parent and position
    // are not overwritten.
    if (Enabled() && !mDragging && UICamera::currentTouch && RestrictionAllows(UICamera::currentTouch->totalDelta))
      StartDragging();
  } else if (name == UIEvent::OnDrag) {
    const rt::Vector2* d = std::any_cast<rt::Vector2>(&arg);
    // Another finger's drag has a different id and does not move the item.
    if (mDragging && d && UICamera::currentTouchID == mTouchId) OnDragDropMove(*d);
  } else if (name == UIEvent::OnDragEnd) {
    if (mDragging && UICamera::currentTouchID == mTouchId) {
      OnDragDropRelease(UICamera::currentTouch ? UICamera::currentTouch->current.Get() : nullptr);
      OnDragDropEnd();
    } else if (mEndPending && UICamera::currentTouchID == mTouchId) {
      // Released by code without StopDragging: a copy left so would stay on screen for good.
      OnDragDropEnd();
    }
  } else {
    return rt::Component::OnMessage(name, arg);
  }
  rt::Component::OnMessage(name, arg);
  return true;
}

bool UIDragDropItem::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnDragStart || name == UIEvent::OnDrag || name == UIEvent::OnDragEnd || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui
