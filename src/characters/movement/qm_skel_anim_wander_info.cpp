/*
 * Runs the wandering loop of a field drawable. StartWandering checks that wandering is possible
 * and starts Wander, which rebuilds WalkableCoords, picks a tile from it and has StartWalk find a
 * route and start the walk. Wander then waits on walk_ before it picks again. Both the loop and
 * its walks belong to this component, so StopAllRoutines ends them together. References are weak
 * and are tested again after waits, because the component or its drawable can go away in between.
 */
#include "characters/movement/qm_skel_anim_wander_info.h"

#include <algorithm>
#include <exception>
#include <string>

#include "characters/movement/qm_character_movement.h"
#include "characters/qm_characters.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "foundation/util/qm_util_crash.h"
#include "network/qm_net_random.h"
#include "runtime/base/members.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_ENUM_NAMES(QmSkelAnimWanderInfo::eMoveKind, QM_WANDER_MOVE_KINDS)
RT_ROOT_RECORD(QmSkelAnimWanderInfo, RT_FIELD(MoveKind), RT_FIELD(MoveSpeed), RT_FIELD(FirstWaitSecondsMin),
               RT_FIELD(FirstWaitSecondsMax), RT_FIELD(WanderTileRangeMin), RT_FIELD(WanderTileRangeMax),
               RT_FIELD(MovePointCountMin), RT_FIELD(MovePointCountMax), RT_FIELD(MoveCompleteWaitSecondsMin),
               RT_FIELD(MoveCompleteWaitSecondsMax), RT_FIELD(ResettingForCompleteCountMin),
               RT_FIELD(ResettingForCompleteCountMax), RT_FIELD(ResettingWaitSecondsMin),
               RT_FIELD(ResettingWaitSecondsMax))
RT_COMPONENT(QmSkelAnimWanderInfo)

namespace {

using Random = Quenmar::Network::QmNetRandom;

int32_t RandomInt(int32_t min, int32_t max) { return Random::CreateRandomNumber(min, max); }
float RandomFloat(float min, float max) { return Random::CreateRandomSingle(min, max); }

// A rest of a drawn length, or one frame when it is not positive.
rt::Routine Rest(float seconds) {
  if (seconds > 0) {
    rt::WaitForSeconds wait{seconds};
    co_await wait;
  } else {
    // Waiting a frame even for a zero rest makes the routine suspend, so a setup with no rest
    // times cannot spin within one frame.
    rt::NextFrame frame;
    co_await frame;
  }
}

}  // namespace

void QmSkelAnimWanderInfo::Awake() {
  // An owner assigned beforehand is kept; the lookup only fills an empty reference.
  if (!OwnerObject) OwnerObject = rt::Ref<QmFieldDepthTrigger>(GetGameObject()->GetComponent<QmFieldDepthTrigger>());
}

void QmSkelAnimWanderInfo::StopOwnerAnimationRoutines() {
  if (QmFieldDepthTrigger* owner = OwnerObject.Get())
    if (IQmSkelAnimControl* control = owner->SkelAnimControl()) control->StopAnimationRoutine();
}

// With setWanderRange false the candidate tiles of an earlier range decide whether the start
// succeeds, so the list must already be filled. The list only gates the start, since the loop
// computes its own range before each walk.
bool QmSkelAnimWanderInfo::StartWandering(bool setWanderRange) {
  QmFieldDepthTrigger* owner = OwnerObject.Get();
  if (!owner || WanderTileRangeMax <= 0) return false;
  StopOwnerAnimationRoutines();
  if (setWanderRange) SettingWanderRangeTileCoords(owner->MyCoord());
  // Ends a loop and walk already running, so that two loops never move the same drawable.
  StopAllRoutines();
  if (WalkableCoords.empty() || MoveSpeed <= 0) return false;
  StartRoutine(Wander(rt::Ref<QmSkelAnimWanderInfo>(this)));
  return true;
}

void QmSkelAnimWanderInfo::StopWandering() {
  // Without this test, a call while not wandering would also cut off animation routines that
  // something else started on the drawable.
  if (!isWanderMode_) return;
  StopOwnerAnimationRoutines();
  StopAllRoutines();
  isWanderMode_ = false;
}

void QmSkelAnimWanderInfo::SettingWanderRangeTileCoords(TileCoord centre) {
  // Cleared before the early returns below, so a failed computation leaves an empty list, which
  // callers treat as having nowhere to go, and not the tiles of an old range.
  WalkableCoords.clear();
  const int32_t r = RandomInt(WanderTileRangeMin, WanderTileRangeMax);
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  QmFieldDepthTrigger* owner = OwnerObject.Get();
  if (r <= 0 || !mgr || !owner) return;
  // Characters stand where characters walk, field objects where objects may stand.
  const bool character = dynamic_cast<QmObjectChar*>(owner) != nullptr;
  const bool object = !character && dynamic_cast<QmFieldObject*>(owner) != nullptr;
  if (!character && !object) return;
  const eQmWalkableKind kind = character ? eQmWalkableKind::CharObject : eQmWalkableKind::FieldObject;
  // The side is r tiles and the half is rounded down. With the centre at x 20, r = 10 covers 15 to
  // 24, one tile more to the low side, and r = 11 covers 15 to 25 evenly.
  const TileCoord low{centre.x - r / 2, centre.y - r / 2};
  for (int32_t y = low.y; y < low.y + r; ++y) {
    for (int32_t x = low.x; x < low.x + r; ++x) {
      const QmFieldTileInfo* tile = mgr->GetTileInfo(TileCoord{x, y});
      if (tile && tile->IsWalkable(kind)) WalkableCoords.push_back({x, y});
    }
  }
}

TileCoord QmSkelAnimWanderInfo::RandomWalkableCoord() const {
  // The result indexes the list directly, so the draw has to leave out its upper end: with 4 tiles
  // it may give 0 to 3.
  return WalkableCoords[static_cast<size_t>(RandomInt(0, static_cast<int32_t>(WalkableCoords.size())))];
}

// Returns true only when a walk was started, and walk_ is then its handle. A false with error
// unset means no owner, no route, or the drawable already on the target while sameTileIsNone is
// set. An exception from the path finder is reported and sets error, which makes the caller wait
// longer before it tries again.
bool QmSkelAnimWanderInfo::StartWalk(TileCoord target, bool standAtEnd, bool sameTileIsNone, const char* errorName,
                                     bool& error) {
  QmFieldDepthTrigger* owner = OwnerObject.Get();
  if (!owner) return false;
  if (sameTileIsNone && target == owner->MyCoord()) return false;
  QmSegmentMap route;
  try {
    if (!FieldPathFinderSeam().Get().FindPath(owner->MyWalkableKind(), owner->MyCoord(), target, route) ||
        route.Empty())
      return false;
  } catch (const std::exception& e) {
    QmUtil::Fabric_Exception(rt::Format(errorName, {GetGameObject()->Name()}), e.what(), 0);
    error = true;
    return false;
  }
  walk_ = StartRoutine(QmFieldDepthTrigger::WalkRoutine(rt::Ref<QmFieldDepthTrigger>(owner), ToWalkPath(route),
                                                         standAtEnd, true, MoveSpeed, 0, nullptr));
  return true;
}

rt::Routine QmSkelAnimWanderInfo::Wander(rt::Ref<QmSkelAnimWanderInfo> self) {
  self->isWanderMode_ = true;
  {
    const float first = RandomFloat(self->FirstWaitSecondsMin, self->FirstWaitSecondsMax);
    if (first > 0) {
      rt::WaitForSeconds wait{first};
      co_await wait;
    }
  }
  for (;;) {
    if (!self) co_return;
    // A drawn 0 or negative count still gives one tour, and likewise one point below.
    const int32_t tours = std::max(1, RandomInt(self->ResettingForCompleteCountMin, self->ResettingForCompleteCountMax));
    for (int32_t tour = 0; tour < tours; ++tour) {
      const int32_t points = std::max(1, RandomInt(self->MovePointCountMin, self->MovePointCountMax));
      for (int32_t m = 0; m < points; ++m) {
        if (!self || !self->OwnerObject) co_return;
        // The square is centred on the drawable's present tile each time, so it drifts with the
        // walks and is not tied to where wandering began.
        self->SettingWanderRangeTileCoords(self->OwnerObject->MyCoord());
        if (self->WalkableCoords.empty()) {
          rt::WaitForSeconds wait{1};
          co_await wait;
          continue;
        }
        bool error = false;
        const TileCoord target = self->RandomWalkableCoord();
        // Only the tour's last point asks the walk to end standing. A failed start uses up its
        // point: with 3 points and one failure, the tour makes two walks.
        if (!self->StartWalk(target, m == points - 1, true, "QmSkelAnimWanderInfo Error1 [ name={0} ]", error)) {
          rt::WaitForSeconds wait{error ? 3.0f : 1.0f};
          co_await wait;
          continue;
        }
        // The handle is copied to a local, so the wait does not depend on the component's field
        // while the walk runs.
        rt::RoutineHandle walk = self->walk_;
        co_await walk;
        rt::NextFrame frame;
        co_await frame;
      }
      if (!self) co_return;
      rt::Routine rest = Rest(RandomFloat(self->MoveCompleteWaitSecondsMin, self->MoveCompleteWaitSecondsMax));
      co_await rest;
    }
    if (!self) co_return;
    {
      rt::Routine rest = Rest(RandomFloat(self->ResettingWaitSecondsMin, self->ResettingWaitSecondsMax));
      co_await rest;
    }
    if (!self || self->MoveKind != eMoveKind::GuestbookUser) continue;
    // A guest-book avatar moves on to another shown region of the floor.
    QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
    QmFieldDepthTrigger* owner = self->OwnerObject.Get();
    if (!mgr || !owner) continue;
    std::vector<QmFieldArea*> regions;
    // Regions that contain the drawable's tile are left out, so the next walk leads to a different
    // one. With no other region the cycle simply starts again.
    for (QmFieldArea* area : mgr->GetAreaList(false, {eQmFieldAreaKind::RegionFloor}))
      if (area && !area->Info.CheckInArea(owner->MyCoord(), false)) regions.push_back(area);
    if (regions.empty()) continue;
    QmFieldArea* region = regions[static_cast<size_t>(RandomInt(0, static_cast<int32_t>(regions.size())))];
    // Here the square lies around the region's centre, not the drawable, which is what carries the
    // avatar across.
    self->SettingWanderRangeTileCoords(region->Info.CenterCoord());
    bool error = false;
    bool walking = false;
    if (!self->WalkableCoords.empty()) {
      const TileCoord target = self->RandomWalkableCoord();
      walking = self->StartWalk(target, true, false, "QmSkelAnimWanderInfo Error2 [ name={0} ]", error);
    }
    if (!walking) {
      rt::WaitForSeconds wait{error ? 3.0f : 1.0f};
      co_await wait;
      continue;
    }
    rt::RoutineHandle walk = self->walk_;
    co_await walk;
    rt::NextFrame frame;
    co_await frame;
  }
}
