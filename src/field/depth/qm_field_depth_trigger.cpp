/*
 * Places a body on the field's tile grid or walks it along a path of nodes, one fixed physics step
 * at a time. Positions go through MoveTransform, so the owner handler's transform is what moves
 * when it gives one, and the tile coordinate is kept up beside the position. A new walk first
 * stops the body's running routines, then runs _MoveByPath, which tells the owner of status
 * changes, start and completion, drives the skeleton animation and asks for depth sorts.
 * IsMoveCoroutine stays set from the start wait to the closing pause, and the stop and enable
 * paths rely on it.
 */
#include "field/depth/qm_field_depth_trigger.h"

#include <algorithm>
#include <cmath>

#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"

using Opt = QmFieldDepthChecker::eSettingDepthOption;

namespace {

float Length(rt::Vector3 v) { return std::sqrt(rt::Vector3::Dot(v, v)); }

// Resumes once the next fixed physics step has run.
rt::WaitUntil NextFixedStep() {
  // The time is captured by value because the predicate outlives this call.
  const float last = rt::Time::FixedTime();
  return rt::WaitUntil{[last] { return rt::Time::FixedTime() > last; }};
}

// The whole fixed steps run since `since`: a routine resumes once a frame, and a frame slower
// than the fixed step runs several of them.
int FixedStepsSince(float since) {
  const float step = rt::Time::FixedDeltaTime();
  if (step <= 0) return 1;
  // Rounding absorbs float error: with a step of 0.02, a difference of 0.0599 gives 2.995 and so 3
  // steps, where a plain cast would give 2. The result is at least 1, so a walk moves on after
  // each wait.
  return std::max(1, static_cast<int>(std::lround((rt::Time::FixedTime() - since) / step)));
}

rt::Vector3 NodePosition(QmFieldTileMgr* mgr, int32_t id) {
  const QmFieldTileInfo* info = mgr ? mgr->GetTileInfoByIndex(id) : nullptr;
  return info ? info->position() : rt::Vector3{};
}

}  // namespace

QmFieldTileMgr* QmFieldDepthTrigger::MyTileMgr() const { return QmFieldTileMgr::Get(); }

void QmFieldDepthTrigger::SetCurrentStatus(eStatus status) {
  if (status == mCurrentStatus) return;
  // The owner hears of the change before the field is written, so CurrentStatus() still gives the
  // old status inside the callback. Setting the same status again reports nothing.
  if (auto owner = OwnerHandler())
    owner->OnChangedStatus(static_cast<int32_t>(mCurrentStatus), static_cast<int32_t>(status));
  mCurrentStatus = status;
}

void QmFieldDepthTrigger::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  SortingLayerName = sortinglayerName;
  SortingOrder = depth;
}

void QmFieldDepthTrigger::CalculateAreaInfo() {
  if (QmFieldTileMgr* mgr = MyTileMgr()) {
    // The z of the centre offset is dropped, so GridCenterPosition keeps the body's own z.
    const rt::Vector3 centre = mgr->TileCenterDir();
    CenterAddPos = {centre.x, centre.y, 0};
  }
}

rt::Vector3 QmFieldDepthTrigger::RayPosition() const {
  return MyTransform() ? MyTransform()->Position() : rt::Vector3{};
}

rt::Transform* QmFieldDepthTrigger::MoveTransform() const {
  if (auto owner = OwnerHandler())
    if (rt::Transform* t = owner->HandlerTransform()) return t;
  return MyTransform();
}

void QmFieldDepthTrigger::SetPosition(rt::Vector3 pos) {
  if (rt::Transform* t = MoveTransform()) t->SetPosition(pos);
}

rt::Vector3 QmFieldDepthTrigger::GetPosition() const {
  rt::Transform* t = MoveTransform();
  return t ? t->Position() : rt::Vector3{};
}

bool QmFieldDepthTrigger::SetCoordinateByTileInfo(const QmFieldTileInfo* tileInfo) {
  // False means either no tile or no change, so a caller can't tell the two apart from the result.
  if (!tileInfo || tileInfo->coordinate == MyCoord()) return false;
  SetMyCoord(tileInfo->coordinate);
  return true;
}

bool QmFieldDepthTrigger::SetCoordinateByTileCoord(TileCoord coord) {
  QmFieldTileMgr* mgr = MyTileMgr();
  return mgr && SetCoordinateByTileInfo(mgr->GetTileInfo(coord));
}

void QmFieldDepthTrigger::SetPositionByTileInfo(const QmFieldTileInfo* tileInfo) {
  if (!tileInfo) return;
  SetCoordinateByTileInfo(tileInfo);
  QmFieldTileMgr* mgr = MyTileMgr();
  // With a manager the position is taken at the Object z value; without one the tile's own
  // position is used. The status becomes Stand even if the coordinate was already this tile's.
  SetPosition(mgr ? mgr->GetWorldPosByTileCoord(tileInfo->coordinate, eQmFieldZValue::Object) : tileInfo->position());
  SetCurrentStatus(eStatus::Stand);
}

void QmFieldDepthTrigger::SetPositionByTileCoord(TileCoord coord, bool withDirLook) {
  QmFieldTileMgr* mgr = MyTileMgr();
  if (!mgr) return;
  // Read before the move, because the facing direction is the difference between the new place and
  // the old one.
  const rt::Vector3 before = GetPosition();
  SetPositionByTileInfo(mgr->GetTileInfo(coord));
  if (withDirLook && mSkelAnimControl) mSkelAnimControl->SetDirection(GetPosition() - before);
}

void QmFieldDepthTrigger::SetPositionByNodeID(int32_t id) {
  if (QmFieldTileMgr* mgr = MyTileMgr()) SetPositionByTileInfo(mgr->GetTileInfoByIndex(id));
}

bool QmFieldDepthTrigger::SetTileCoordByPosition() {
  QmFieldTileMgr* mgr = MyTileMgr();
  if (!mgr) return false;
  const TileCoord tile = mgr->GetTileCoordByWorldPos(GetPosition() + mgr->TileCenterDir(), true);
  if (tile == MyCoord()) return false;
  SetMyCoord(tile);
  SetCurrentStatus(eStatus::Stand);
  return true;
}

bool QmFieldDepthTrigger::SetCoordinateByCrossIDs(float current, float total, const std::vector<int32_t>& crossIDs) {
  if (crossIDs.empty() || total <= 0) return false;
  // Splits the segment into equal shares, one for each crossed tile. With total 10 and 4 ids a
  // share is 2.5, so current 6 gives 2.4 and picks index 2. A current equal to total gives index
  // 4, which the range check below rejects.
  const int index = static_cast<int>(current / (total / static_cast<float>(crossIDs.size())));
  QmFieldTileMgr* mgr = MyTileMgr();
  if (index < 0 || static_cast<size_t>(index) >= crossIDs.size() || !mgr) return false;
  SetCoordinateByTileInfo(mgr->GetTileInfoByIndex(crossIDs[static_cast<size_t>(index)]));
  SettingDepth(IsDynamicObject() ? Opt::DynamicObject : Opt::Field);
  return false;
}

void QmFieldDepthTrigger::StopWalk() {
  // StopAllRoutines cuts the walk off before its own last line can clear the flag, so it is
  // cleared here.
  IsMoveCoroutine = false;
  if (mSkelAnimControl) mSkelAnimControl->StopAnimationRoutine();
  StopAllRoutines();
}

rt::Seam<IQmMoveMarker>& MoveMarkerSeam() {
  // A local static is built on the first call, so the seam exists for whichever caller comes
  // first, even during static initialisation.
  static rt::Seam<IQmMoveMarker> seam("IQmMoveMarker", "",
                                      []() -> std::shared_ptr<IQmMoveMarker> { return std::make_shared<QmNoMoveMarker>(); });
  return seam;
}
RT_SEAM_AT_START(MoveMarkerSeam);

void QmFieldDepthTrigger::PinBalloonPosition(rt::Vector3 world) {
  // Recording the present position makes the next BalloonPosition call see no movement and return
  // the pinned place.
  lastMyPoos = GetPosition();
  lastBalloonPos = world;
  initBalloonPos = true;
}

rt::Vector3 QmFieldDepthTrigger::BalloonPosition() {
  const rt::Vector3 position = GetPosition();
  const rt::Vector3 moved = position - lastMyPoos;
  // The limit is on the squared distance, so moves of up to about 0.001 units count as standing
  // still. Only the body's movement is looked at: an anchor that moves by itself does not refresh
  // the kept place.
  if (initBalloonPos && moved.x * moved.x + moved.y * moved.y + moved.z * moved.z <= 1e-6f) return lastBalloonPos;
  initBalloonPos = true;
  lastMyPoos = position;
  if (rt::Transform* anchor = BalloonTargetTrans.Get()) {
    lastBalloonPos = anchor->Position();
  } else if (!(BalloonTargetPosition == rt::Vector3{})) {
    lastBalloonPos = position + BalloonTargetPosition;
  } else {
    // Last choice, used when there is neither an anchor nor a nonzero offset: the box around the
    // live colliders. The first one replaces the default box rather than extending it, so that the
    // default's values stay out of the result.
    bool any = false;
    rt::Bounds bounds;
    for (rt::Collider* c : MyColliders()) {
      if (!rt::IsAlive(c)) continue;
      if (!any) bounds = c->GetBounds();
      else bounds.Encapsulate(c->GetBounds());
      any = true;
    }
    // A third of the full height above the centre lies inside the box, near its top: for a box
    // from y 0 to 3 that is 1.5 + 1 = 2.5.
    lastBalloonPos = any ? bounds.center + rt::Vector3{0, bounds.Size().y / 3, 0} : GridCenterPosition();
  }
  return lastBalloonPos;
}

rt::Vector3 QmFieldDepthTrigger::ProgressPosition() const {
  const rt::Vector3 position = GetPosition();
  return ProgressTargetPosition == rt::Vector3{} ? position : position + ProgressTargetPosition;
}

rt::Vector3 QmFieldDepthTrigger::CharPosition() const {
  const rt::Vector3 position = GetPosition();
  return CharTargetPosition == rt::Vector3{} ? position : position + CharTargetPosition;
}

bool QmFieldDepthTrigger::OwnerIsMyRoomCharacter() const {
  const auto owner = OwnerHandler();
  return owner && owner->IsMyRoomCharacter();
}

void QmFieldDepthTrigger::MoveByPath(QmFieldPath resultPaths, float waitSeconds) {
  MoveByPath(std::move(resultPaths), nullptr, waitSeconds);
}

void QmFieldDepthTrigger::MoveByPath(QmFieldPath resultPaths, std::shared_ptr<IQmFieldActionSpot> actionCtrl,
                                     float waitSeconds) {
  // Going through Stand first lets the new walk's Move count as a change and reach the owner, even
  // when an earlier walk is interrupted. StopWalk has to come before StartRoutine, since it stops
  // all of the body's routines and would end the new one too.
  SetCurrentStatus(eStatus::Stand);
  StopWalk();
  StartRoutine(_MoveByPath(rt::Ref<QmFieldDepthTrigger>(this), std::move(resultPaths), true, false, 0, waitSeconds,
                           std::move(actionCtrl)));
}

void QmFieldDepthTrigger::MoveByPath(QmFieldPath resultPaths, float passSeconds, bool /*catchUp*/) {
  // The distance already covered is used up segment by segment. At speed 5, 2 seconds give 10
  // units; on segments of 4, 4 and 4 the first two are dropped, and the walk starts 2 units into
  // the third.
  float distance = std::max(passSeconds, 0.0f) * CurrentSpeed();
  QmFieldTileMgr* mgr = MyTileMgr();
  const float z = GetPosition().z;
  auto at = [&](size_t i) {
    rt::Vector3 p = NodePosition(mgr, resultPaths[i].first);
    // Nodes take the body's z, so lengths are measured in its own plane and its depth position is
    // kept.
    p.z = z;
    return p;
  };
  while (resultPaths.size() > 1) {
    const rt::Vector3 from = at(0), to = at(1);
    const float length = Length(to - from);
    if (distance > length) {
      resultPaths.erase(resultPaths.begin());
      distance -= length;
      if (resultPaths.size() == 1) {
        // Put at the end of the route, the body stands on the goal node's own tile too.
        SetPosition(at(0));
        if (mgr)
          if (const QmFieldTileInfo* tile = mgr->GetTileInfoByIndex(resultPaths[0].first)) SetMyCoord(tile->coordinate);
        return;
      }
      continue;
    }
    // Two nodes at the same place give a zero direction instead of a division by zero.
    const rt::Vector3 dir = length > 0 ? (to - from) * (1 / length) : rt::Vector3{};
    SetPosition(from + dir * distance);
    MoveByPath(std::move(resultPaths), 0);
    return;
  }
}

void QmFieldDepthTrigger::StopByPath() {
  SetCurrentStatus(eStatus::Stand);
  StopWalk();
}

void QmFieldDepthTrigger::StopMoveCoroutine() {
  if (!IsMoveCoroutine) return;
  // Hidden here because the routine that would hide the marker at its end is about to be stopped.
  if (OwnerIsMyRoomCharacter()) MoveMarkerSeam()->Hide();
  StopWalk();
}

void QmFieldDepthTrigger::OnEnable() {
  QmFieldDepthChecker::OnEnable();
  // A walk cut off by disabling does not resume.
  if (IsMoveCoroutine) {
    StopMoveCoroutine();
    if (mSkelAnimControl) mSkelAnimControl->PlayAnimation(StandAnimation(), true);
  }
}

// The path and the spot are taken by value so that they live in the coroutine across its waits.
// The body is held by a Ref and tested after each wait, since it may be destroyed while the
// routine is suspended.
rt::Routine QmFieldDepthTrigger::_MoveByPath(rt::Ref<QmFieldDepthTrigger> self, QmFieldPath resultPaths,
                                             bool completeIsStand, bool useCustomSpeed, float customSpeed,
                                             float waitSeconds, std::shared_ptr<IQmFieldActionSpot> actionCtrl) {
  if (!self) co_return;
  self->IsMoveCoroutine = true;
  if (waitSeconds > 0) {
    rt::WaitForSeconds wait{waitSeconds};
    co_await wait;
  }
  if (!self) co_return;
  // Read once after the start wait, so a speed change during the walk has no effect until the next
  // one.
  const float speed = useCustomSpeed ? customSpeed : self->CurrentSpeed();
  self->SetCurrentStatus(eStatus::Move);
  if (auto owner = self->OwnerHandler()) owner->OnMoveStart();
  // Nodes outside the view would be skipped with the camera's bounds; the field has no camera
  // controller yet, so every node is walked.
  if (!resultPaths.empty()) {
    auto step = NextFixedStep();
    co_await step;
    if (!self) co_return;
  }
  const bool myCharacter = self->OwnerIsMyRoomCharacter();
  if (myCharacter && !resultPaths.empty()) {
    QmFieldTileMgr* mgr = self->MyTileMgr();
    MoveMarkerSeam()->ShowSuccess(actionCtrl ? actionCtrl->MarkerPosition()
                                             : NodePosition(mgr, resultPaths.back().first));
  }
  while (resultPaths.size() > 1) {
    QmFieldTileMgr* mgr = self->MyTileMgr();
    IQmSkelAnimControl* control = self->SkelAnimControl();
    if (!mgr || !control) {
      self->IsMoveCoroutine = false;
      co_return;
    }
    // Copied before the erase below, which removes the entry that owns the list.
    const std::vector<int32_t> crossed = resultPaths.front().second;
    const int32_t goalNode = resultPaths[1].first;
    resultPaths.erase(resultPaths.begin());
    const rt::Vector3 start = self->GetPosition();
    rt::Vector3 goal = NodePosition(mgr, goalNode);
    goal.z = start.z;
    const rt::Vector3 direction = goal - start;
    // The direction is taken from where the body stands, not from the node just left, so a walk
    // that begins partway along a segment still heads straight for the goal.
    control->SetDirection(direction);
    control->PlayAnimation(self->WalkAnimation(), false);
    const float total = Length(direction);
    float remaining = total;
    if (total > 0) {
      const rt::Vector3 unit = direction * (1 / total);
      int steps = 1;
      for (;;) {
        // A slow frame is made up for in one move: speed 5, a fixed step of 0.02 and 3 steps give
        // 0.3 units.
        const float stepLength = speed * rt::Time::FixedDeltaTime() * static_cast<float>(steps);
        // A remainder no longer than one move is left to the exact placement on the goal after the
        // loop, so the body neither overshoots nor gathers rounding error from node to node.
        if (remaining <= stepLength) break;
        self->SetPosition(self->GetPosition() + unit * stepLength);
        remaining -= stepLength;
        self->SetCoordinateByCrossIDs(total - remaining, total, crossed);
        const float before = rt::Time::FixedTime();
        auto step = NextFixedStep();
        co_await step;
        if (!self) co_return;
        steps = FixedStepsSince(before);
      }
    }
    self->SetPosition(goal);
    // The goal node is a tile's first corner: the tile under it is the node's own.
    if (QmFieldTileMgr* m = self->MyTileMgr())
      if (const QmFieldTileInfo* tile = m->GetTileInfoByIndex(goalNode)) self->SetMyCoord(tile->coordinate);
    SettingDepth(self->IsDynamicObject() ? Opt::DynamicObject : Opt::Field);
  }
  // The owner is told while the status is still Move; Stand follows after one more fixed step.
  if (auto owner = self->OwnerHandler()) owner->OnMoveComplete();
  {
    auto step = NextFixedStep();
    co_await step;
    if (!self) co_return;
  }
  if (myCharacter) MoveMarkerSeam()->Hide();
  if (completeIsStand) {
    self->SetCurrentStatus(eStatus::Stand);
    if (IQmSkelAnimControl* control = self->SkelAnimControl()) control->PlayAnimation(self->StandAnimation(), true);
    SettingDepth(Opt::Field);
    // IsMoveCoroutine stays set during this pause, so StopMoveCoroutine can still cancel the walk
    // here, and with it the spot's action.
    rt::WaitForSeconds settle{0.2f};
    co_await settle;
    if (!self) co_return;
  }
  if (actionCtrl)
    if (auto owner = self->OwnerHandler()) actionCtrl->DoAction(*owner);
  self->IsMoveCoroutine = false;
}
