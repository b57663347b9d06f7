#pragma once
// The one trigger volume of the home field that follows a farming drag (a seed, an item seed, an
// ampoule or the gather tool) and collects every field object whose collider it touched since
// it was switched on, each once in the order of first contact. A quick sweep thus still reaches
// every crop it passed. Parked far outside the field when off; it switches itself off on the
// first frame without a touch, so a new drag starts with an empty list. It keeps its size on the
// screen at every zoom. Main thread only.

#include <vector>

#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "field/depth/qm_field_depth_checker.h"

namespace rt {
class CapsuleCollider;
}
class QmFieldObject;

class QmFarmingCollisionChecker : public rt::Component {
 public:
  RT_DESCRIBED(QmFarmingCollisionChecker);
  using eLayerKind = QmFieldDepthChecker::eLayerKind;
  using eQmRayCastKind = QmFieldDepthChecker::eQmRayCastKind;

  static QmFarmingCollisionChecker* Get() { return instance.Get(); }
  // The checker of the field scene: made under `fieldRoot` when none lives (an upright capsule
  // trigger on a kinematic body, so contacts with the placed objects' colliders are reported).
  static QmFarmingCollisionChecker* Ensure(rt::Transform* fieldRoot);
  static void ResetInstance() { instance = nullptr; }

  rt::Ref<QmFieldObject> SelectObject;
  std::vector<rt::Ref<QmFieldObject>> SelectObjectList;
  float colliderSize = 1.0f;
  rt::Ref<rt::CapsuleCollider> mCollider;
  float originZoomfactor = 0;
  float currentZoomfactor = 0;
  rt::Vector3 originScale{1, 1, 1};
  rt::Vector3 outPos{1000, 1000, 300};

  void SetActive(bool flag);
  // The depth is always 0. What the volume meets at the new place is in the list at once.
  void SetPosition(rt::Vector3 pos);
  void SetSize(float size);
  // A new list: the touched objects still alive that take the kind and stand on one of the layers.
  std::vector<QmFieldObject*> GetSelectObjectList(eQmRayCastKind rKind, const std::vector<eLayerKind>& layerKinds) const;

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static float ZoomFactorNow();
  void OnContact(rt::GameObject* other);
  static inline rt::Ref<QmFarmingCollisionChecker> instance;
};
