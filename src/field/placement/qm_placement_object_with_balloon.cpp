/*
 * Shows a balloon at the edge of the screen for a placed object that has left the camera's view.
 * On the Dovrel field OnSpawned asks the EdgeBalloonsSeam for one; each Update then hides it or
 * places it at the edge through CheckOuterBallon. Spawn may give none and other fields do not ask,
 * so each use tests outerBalloon_ first. Apart from that, the object's own balloon is pinned in
 * place while its voyage or air balloon is exploring.
 */
#include "field/placement/qm_placement_object_with_balloon.h"

#include <algorithm>
#include <exception>

#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "field/grid/constants.h"
#include "field/placement/object_manager.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/templates/described.h"

// The static inside the function is built on first use, so the order in which files start up does
// not matter. Its default is QmNoEdgeBalloons.
rt::Seam<IQmEdgeBalloons>& EdgeBalloonsSeam() {
  static rt::Seam<IQmEdgeBalloons> seam("IQmEdgeBalloons", "",
                                        [] { return std::shared_ptr<IQmEdgeBalloons>(std::make_shared<QmNoEdgeBalloons>()); });
  return seam;
}
RT_SEAM_AT_START(EdgeBalloonsSeam);

RT_RECORD(QmPlacementObject_AirBalloon, QmPlacementObject, RT_FIELD(m_touch), RT_FIELD(m_up), RT_FIELD(m_down))
RT_COMPONENT(QmPlacementObject_AirBalloon)

void QmPlacementObjectWithBalloon::ChangeBalloonType(Type_ObjectWithBalloon type) {
  if (outerBalloon_) outerBalloon_->ChangeBalloonType(static_cast<int32_t>(type));
}

void QmPlacementObjectWithBalloon::ReturnBalloonType() {
  if (outerBalloon_) outerBalloon_->ReturnBalloonType();
}

void QmPlacementObjectWithBalloon::ChangeState(bool on) {
  if (outerBalloon_) outerBalloon_->ChangeState(on);
}

// A point exactly on a limit already counts as outside. Height is tested before width, so a point
// both below the bottom and past the right limit gives BOTTOM.
QmPlacementObjectWithBalloon::OuterSide QmPlacementObjectWithBalloon::SideOfViewport(rt::Vector3 v) {
  if (v.y <= OutOfCameraBottom) return OuterSide::BOTTOM;
  if (v.y >= OutOfCameraTop) return OuterSide::TOP;
  if (v.x >= OutOfCameraRight) return OuterSide::RIGHT;
  if (v.x <= OutOfCameraLeft) return OuterSide::LEFT;
  return OuterSide::None;
}

QmPlacementObjectWithBalloon::OuterSide QmPlacementObjectWithBalloon::CheckOutOfCamera() const {
  rt::Camera* camera = rt::Camera::Main();
  // None makes CheckOuterBallon hide the balloon, so it stays hidden throughout the tutorial.
  if (Constants::IsStartTutorial || !camera) return OuterSide::None;
  return SideOfViewport(camera->WorldToViewportPoint(GetPosition()));
}

// Clamps the target's viewport point to the balloon limits and turns it back into a world
// position. With a right limit of 0.9, a target at x 1.4 puts the balloon at 0.9, level with the
// target if y is within its limits.
void QmPlacementObjectWithBalloon::SetPosition(rt::Vector3 target, OuterSide side) {
  rt::Camera* camera = rt::Camera::Main();
  if (!outerBalloon_ || !camera) return;
  const rt::Vector3 v = camera->WorldToViewportPoint(target);
  outerBalloon_->SetDirection(side);
  const float x = std::clamp(v.x, BalloonPosLeft, BalloonPosRight);
  const float y = std::clamp(v.y, BalloonPosBottom, BalloonPosTop);
  // The balloon's own WorldZ is used, not the depth of the target.
  outerBalloon_->SetWorldPosition(camera->ViewportToWorldPoint({x, y, outerBalloon_->WorldZ()}));
}

void QmPlacementObjectWithBalloon::SpawnOuterBallon() {
  outerBalloon_ = EdgeBalloonsSeam().Get().Spawn(*this);
  if (!outerBalloon_) return;
  outerBalloon_->SetBalloonType(static_cast<int32_t>(m_balloonType));
  outerBalloon_->SetActive(true);
}

void QmPlacementObjectWithBalloon::CheckOuterBallon() {
  if (!outerBalloon_) return;
  try {
    ObjectManager* registry = ObjectManager::instance();
    if (registry && registry->isEditMode) {
      outerBalloon_->SetActive(false);
      return;
    }
    const OuterSide side = CheckOutOfCamera();
    if (side == OuterSide::None) {
      outerBalloon_->SetActive(false);
      return;
    }
    outerBalloon_->SetActive(true);
    SetPosition(GetPosition(), side);
  } catch (const std::exception&) {
    // A widget that fails this frame tries again next frame.
  }
}

void QmPlacementObjectWithBalloon::DestroyOuterBalloon() {
  if (outerBalloon_) outerBalloon_->Destroy();
  outerBalloon_.reset();
}

void QmPlacementObjectWithBalloon::OnSpawned() {
  QmPlacementObject::OnSpawned();
  // An object spawned again drops its old balloon first, so it does not end up with two.
  DestroyOuterBalloon();
  ObjectManager* registry = ObjectManager::instance();
  if (registry && registry->CurFieldType() == FieldType::Dovrel) SpawnOuterBallon();
}

void QmPlacementObjectWithBalloon::OnDespawned() {
  QmPlacementObject::OnDespawned();
  DestroyOuterBalloon();
}

void QmPlacementObjectWithBalloon::Update() {
  QmPlacementObject::Update();
  CheckOuterBallon();
}

void QmPlacementObjectWithBalloon::OnChanged_UIBalloonInfo() {
  QmPlacementObject::OnChanged_UIBalloonInfo();
  const CDExpeditionBase* expedition = nullptr;
  if (m_balloonType == Type_ObjectWithBalloon::Voyage) expedition = CDVoyage::Get();
  if (m_balloonType == Type_ObjectWithBalloon::HotAirBalloon) expedition = CDAirBalloon::Get();
  // With another balloon type, no expedition or one that is not exploring, the balloon returns to
  // its usual place.
  if (expedition && expedition->GetCurrentExploreState() == CDExpeditionBase::eExploreState::Exploring)
    PinBalloonPosition(GetPosition() + subBalloonTargetPos);
  else
    ResetBalloonPosition();
}

void QmPlacementObjectWithBalloon::OnDisable() {
  QmPlacementObject::OnDisable();
  // Only hidden, not destroyed: Update brings it back if the object is enabled again and still out
  // of view.
  if (outerBalloon_) outerBalloon_->SetActive(false);
}

void QmPlacementObjectWithBalloon::OnDestroy() {
  DestroyOuterBalloon();
  QmPlacementObject::OnDestroy();
}
