#pragma once
// Colliders on child nodes of a field drawable (a furniture collider, a footprint's polygon)
// pass their trigger overlaps on to that drawable's stay bookkeeping, naming the drawable the
// other collider belongs to.

#include "field/depth/qm_field_depth_checker.h"
#include "runtime/engine/component.h"

class QmFieldDepthTrigger;

// 3D triggers, to the nearest body above.
class FurnitureColliderCtrl : public rt::Component {
 public:
  rt::Ref<QmFieldDepthTrigger> parentDepthTrigger;

 protected:
  void Awake() override;
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

// 2D triggers of a footprint, to the nearest drawable above.
class FlatTileColliderCtrl : public rt::Component {
 public:
  rt::Ref<QmFieldDepthChecker> parentObject;

 protected:
  void Awake() override;
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
