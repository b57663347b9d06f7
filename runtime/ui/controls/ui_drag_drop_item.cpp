#include "runtime/ui/controls/ui_drag_drop_item.h"

#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/controls/ui_drag_drop_container.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"

namespace rt::ui {

bool UIDragDropItem::RestrictionAllows(rt::Vector2 d) const {
  switch (restriction) {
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
  item->OnClone(self);
  // The rest of the touch's drag goes to the copy.
  if (UICamera::currentTouch) UICamera::currentTouch->dragged = copy;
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

void UIDragDropItem::OnDragDropStart() {
  mDragging = true;
  mDestroyOnEnd = false;
  mTouchId = UICamera::currentTouchID;
  mStartParent = GetGameObject()->Parent();
  mStartLocalPosition = GetGameObject()->GetTransform()->LocalPosition();
  SetCollidersEnabled(false);
}

void UIDragDropItem::OnDragDropMove(rt::Vector2 delta) {
  rt::Transform* tr = GetGameObject()->GetTransform();
  UICamera* uc = UICamera::FindCameraForLayer(GetGameObject()->Layer());
  rt::Camera* cam = uc ? uc->cachedCamera() : nullptr;
  if (!cam) return;
  const rt::Vector2 at = UICamera::currentTouch ? UICamera::currentTouch->pos : rt::Vector2{0, 0};
  const rt::Vector3 from = cam->ScreenToWorldPoint({at.x - delta.x, at.y - delta.y, 0});
  const rt::Vector3 to = cam->ScreenToWorldPoint({at.x, at.y, 0});
  tr->SetPosition(tr->Position() + (to - from));
}

void UIDragDropItem::OnDragDropRelease(rt::GameObject* surface) {
  mDragging = false;
  SetCollidersEnabled(true);
  rt::Transform* tr = GetGameObject()->GetTransform();
  UIDragDropContainer* container = surface ? surface->GetComponentInParent<UIDragDropContainer>() : nullptr;
  if (container) {
    tr->SetParent(container->target()->GetTransform(), true);
  } else if (cloneOnDrag) {
    mDestroyOnEnd = true;
  } else {
    // Dropped on nothing that takes it: back where it was.
    if (rt::GameObject* p = mStartParent.Get()) tr->SetParent(p->GetTransform(), false);
    tr->SetLocalPosition(mStartLocalPosition);
  }
}

void UIDragDropItem::OnDragDropEnd() {
  if (mDestroyOnEnd) rt::Object::Destroy(GetGameObject());
}

void UIDragDropItem::StopDragging() {
  if (!mDragging) return;
  OnDragDropRelease(nullptr);
  OnDragDropEnd();
}

void UIDragDropItem::OnDisable() {
  if (mDragging) {
    mDragging = false;
    SetCollidersEnabled(true);
  }
}

bool UIDragDropItem::OnMessage(std::string_view name, const std::any& arg) {
  if (name == UIEvent::OnDragStart) {
    if (Enabled() && !mDragging && UICamera::currentTouch && RestrictionAllows(UICamera::currentTouch->totalDelta))
      StartDragging();
  } else if (name == UIEvent::OnDrag) {
    const rt::Vector2* d = std::any_cast<rt::Vector2>(&arg);
    if (mDragging && d && UICamera::currentTouchID == mTouchId) OnDragDropMove(*d);
  } else if (name == UIEvent::OnDragEnd) {
    if (mDragging && UICamera::currentTouchID == mTouchId) {
      OnDragDropRelease(UICamera::currentTouch ? UICamera::currentTouch->current.Get() : nullptr);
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
