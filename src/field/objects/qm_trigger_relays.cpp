/*
 * Passes trigger enter and exit messages from a collider's node to the drawable above it, as the
 * start or end of an overlap with the other collider's drawable. The 3D and 2D components share
 * one relay and differ in collider type, message names and parent type; other messages go on to
 * the base component.
 */
#include "field/objects/qm_trigger_relays.h"

#include "field/depth/qm_field_depth_trigger.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/collider_2d.h"

namespace {
template <class C>
QmFieldDepthChecker* DrawableOf(const std::any& arg) {
  // The cast matches the exact pointer type, so an argument holding another collider type gives
  // null instead of a wrong pointer.
  C* const* other = std::any_cast<C*>(&arg);
  return other && *other ? (*other)->template GetComponentInParent<QmFieldDepthChecker>(true) : nullptr;
}

template <class Parent, class C>
bool Relay(Parent* parent, std::string_view name, const std::any& arg, std::string_view enter, std::string_view exit) {
  // The result says whether the message was one of the two names, not whether an overlap was
  // passed on.
  if (name != enter && name != exit) return false;
  QmFieldDepthChecker* other = DrawableOf<C>(arg);
  // Overlaps with no drawable, or between two colliders of the same drawable, are consumed without
  // being reported.
  if (!parent || !other || other == parent) return true;
  if (name == enter)
    parent->OnOverlapStart(other);
  else
    parent->OnOverlapEnd(other);
  return true;
}
}  // namespace

void FurnitureColliderCtrl::Awake() {
  // A parent already assigned is kept; the search is the fallback.
  if (!parentDepthTrigger) parentDepthTrigger = GetComponentInParent<QmFieldDepthTrigger>(true);
}

bool FurnitureColliderCtrl::HandlesMessage(std::string_view name) const {
  // These names must stay the same as those given to Relay in OnMessage.
  return name == "OnTriggerEnter" || name == "OnTriggerExit" || Component::HandlesMessage(name);
}

bool FurnitureColliderCtrl::OnMessage(std::string_view name, const std::any& arg) {
  if (Relay<QmFieldDepthTrigger, rt::Collider>(parentDepthTrigger.Get(), name, arg, "OnTriggerEnter", "OnTriggerExit"))
    return true;
  return Component::OnMessage(name, arg);
}

void FlatTileColliderCtrl::Awake() {
  if (!parentObject) parentObject = GetComponentInParent<QmFieldDepthChecker>(true);
}

bool FlatTileColliderCtrl::HandlesMessage(std::string_view name) const {
  return name == "OnTriggerEnter2D" || name == "OnTriggerExit2D" || Component::HandlesMessage(name);
}

bool FlatTileColliderCtrl::OnMessage(std::string_view name, const std::any& arg) {
  if (Relay<QmFieldDepthChecker, rt::Collider2D>(parentObject.Get(), name, arg, "OnTriggerEnter2D", "OnTriggerExit2D"))
    return true;
  return Component::OnMessage(name, arg);
}
