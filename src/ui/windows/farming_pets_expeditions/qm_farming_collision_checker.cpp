#include "ui/windows/farming_pets_expeditions/qm_farming_collision_checker.h"

#include <algorithm>
#include <any>

#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/physics.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/objects/qm_field_object.h"

RT_ROOT_RECORD(QmFarmingCollisionChecker, RT_FIELD(colliderSize), RT_FIELD(mCollider), RT_FIELD(outPos))
RT_COMPONENT(QmFarmingCollisionChecker)
namespace {
// Field units: a finger's width over the home's tiles, and more than the depth of the field.
constexpr float kFieldColliderSize = 0.3f;
constexpr float kCheckerDepthSpan = 1000.0f;
}  // namespace

RT_GLOBAL_RESET(rt::kResetStageUi + 8, "QmFarmingCollisionChecker", [] { QmFarmingCollisionChecker::ResetInstance(); })

float QmFarmingCollisionChecker::ZoomFactorNow() {
  CameraCtrl* ctrl = CameraCtrl::instance();
  return 1.0f - (ctrl ? ctrl->ZoomFactor() : 1.0f);
}

QmFarmingCollisionChecker* QmFarmingCollisionChecker::Ensure(rt::Transform* fieldRoot) {
  if (QmFarmingCollisionChecker* live = Get()) return live;
  rt::GameObject* go = rt::GameObject::Create("FarmingCollisionChecker");
  go->SetActive(false);  // wakes with its collider in place
  if (fieldRoot) go->GetTransform()->SetParent(fieldRoot, false);
  if (const int field = rt::LayerMask::NameToLayer("Field"); field >= 0) go->SetLayer(field);
  auto* body = go->AddComponent<rt::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* capsule = go->AddComponent<rt::CapsuleCollider>();
  capsule->SetIsTrigger(true);
  capsule->SetDirection(2);  // across the field's depth, so it meets objects at every z
  capsule->SetHeight(kCheckerDepthSpan);
  auto* checker = go->AddComponent<QmFarmingCollisionChecker>();
  checker->colliderSize = kFieldColliderSize;
  capsule->SetRadius(checker->colliderSize);
  checker->mCollider = capsule;
  go->SetActive(true);  // Awake makes it the instance and parks it off
  return checker;
}

void QmFarmingCollisionChecker::Awake() {
  instance = this;
  if (!mCollider) mCollider = GetGameObject()->GetComponent<rt::CapsuleCollider>();
  originZoomfactor = currentZoomfactor = ZoomFactorNow();
  originScale = GetTransform()->LocalScale();
  SetActive(false);
}

void QmFarmingCollisionChecker::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void QmFarmingCollisionChecker::SetActive(bool flag) {
  if (!flag) {
    SelectObject = nullptr;
    SelectObjectList.clear();
    GetTransform()->SetPosition(outPos);
  }
  GetGameObject()->SetActive(flag);
}

void QmFarmingCollisionChecker::SetPosition(rt::Vector3 pos) {
  GetTransform()->SetPosition({pos.x, pos.y, 0});
  // A drag reads the list right after its move, before the physics step reports the contacts of
  // the new place: a finger that stops there would wait for its next move. What the volume
  // meets here joins the list now (the step's own report then finds it there).
  rt::CapsuleCollider* capsule = mCollider.Get();
  if (!capsule || !capsule->IsActiveAndEnabled()) return;
  rt::Vector3 a, b;
  capsule->WorldSegment(a, b);
  for (rt::Collider* other : rt::Physics::OverlapCapsule(a, b, capsule->WorldRadius()))
    if (other->GetGameObject() != GetGameObject()) OnContact(other->GetGameObject());
}

void QmFarmingCollisionChecker::SetSize(float size) {
  if (rt::CapsuleCollider* c = mCollider.Get(); c && c->Radius() != size) c->SetRadius(size);
}

std::vector<QmFieldObject*> QmFarmingCollisionChecker::GetSelectObjectList(eQmRayCastKind rKind,
                                                                           const std::vector<eLayerKind>& layerKinds) const {
  std::vector<QmFieldObject*> out;
  for (const rt::Ref<QmFieldObject>& ref : SelectObjectList) {
    QmFieldObject* o = ref.Get();
    if (!o || !o->CheckRayCastKind(rKind)) continue;
    if (std::find(layerKinds.begin(), layerKinds.end(), o->CurrentRoomLayerKind()) == layerKinds.end()) continue;
    out.push_back(o);
  }
  return out;
}

void QmFarmingCollisionChecker::Update() {
  QmInputManager* input = QmInputManager::instance();
  if (!input || !input->OnTouch) {
    SetActive(false);
    return;
  }
  SetSize(colliderSize);
  const float z = ZoomFactorNow();
  if (z != currentZoomfactor) {
    // The same area on the screen at every zoom; a zero starting factor gives no ratio.
    const float ratio = originZoomfactor != 0 ? z / originZoomfactor : 1.0f;
    GetTransform()->SetLocalScale(originScale * ratio);
    currentZoomfactor = z;
  }
}

void QmFarmingCollisionChecker::OnContact(rt::GameObject* other) {
  if (!other) return;
  QmFieldObject* found = other->GetComponent<QmFieldObject>();
  if (!found) found = other->GetComponentInChildren<QmFieldObject>(true);
  if (!found) found = other->GetComponentInParent<QmFieldObject>(true);
  if (!found) return;
  for (const rt::Ref<QmFieldObject>& ref : SelectObjectList)
    if (ref.Get() == found) return;
  SelectObjectList.emplace_back(found);
}

bool QmFarmingCollisionChecker::HandlesMessage(std::string_view name) const {
  return name == "OnTriggerEnter" || rt::Component::HandlesMessage(name);
}

bool QmFarmingCollisionChecker::OnMessage(std::string_view name, const std::any& arg) {
  if (name != "OnTriggerEnter") return rt::Component::OnMessage(name, arg);
  if (const auto* collider = std::any_cast<rt::Collider*>(&arg); collider && *collider)
    OnContact((*collider)->GetGameObject());
  return true;
}
