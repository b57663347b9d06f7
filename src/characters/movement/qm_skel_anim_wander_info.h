#pragma once
// Wandering: placed beside a field drawable (a character body or an animated field object), it
// walks the drawable to random reachable tiles of a square around its tile, resting after each
// tour of walks and longer after a cycle of tours; a visiting guest-book avatar moves on to
// another region of the floor after each cycle. Its walks run as its own routines, so stopping
// it stops a walk where it is.

#include <cstdint>
#include <vector>

#include "field/grid/tile_coord.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class QmFieldDepthTrigger;

#define QM_WANDER_MOVE_KINDS(X) X(Animal, 0) X(GuestbookUser, 1) X(HomeOwner, 2)

class QmSkelAnimWanderInfo : public rt::Component {
 public:
  RT_DESCRIBED(QmSkelAnimWanderInfo);
  RT_NESTED_ENUM(eMoveKind, int32_t, QM_WANDER_MOVE_KINDS);

  eMoveKind MoveKind = eMoveKind::Animal;
  float MoveSpeed = 5;
  float FirstWaitSecondsMin = 1, FirstWaitSecondsMax = 3;
  int32_t WanderTileRangeMin = 10, WanderTileRangeMax = 15;
  int32_t MovePointCountMin = 3, MovePointCountMax = 5;
  float MoveCompleteWaitSecondsMin = 5, MoveCompleteWaitSecondsMax = 10;
  int32_t ResettingForCompleteCountMin = 5, ResettingForCompleteCountMax = 10;
  float ResettingWaitSecondsMin = 2, ResettingWaitSecondsMax = 5;
  // The drawable that walks (found beside the component when it is created).
  rt::Ref<QmFieldDepthTrigger> OwnerObject;
  // The candidate tiles of the last range computation.
  std::vector<TileCoord> WalkableCoords;

  bool IsWanderMode() const { return isWanderMode_; }
  // False without an owner, without a range, or with no candidate tile or speed.
  bool StartWandering(bool setWanderRange);
  void StopWandering();
  void SettingWanderRangeTileCoords(TileCoord centre);

 protected:
  void Awake() override;

 private:
  static rt::Routine Wander(rt::Ref<QmSkelAnimWanderInfo> self);
  // A walk of the route to the target as a routine of this component; false without a route.
  // One of WalkableCoords at random; the list must not be empty.
  TileCoord RandomWalkableCoord() const;
  bool StartWalk(TileCoord target, bool standAtEnd, bool sameTileIsNone, const char* errorName, bool& error);
  void StopOwnerAnimationRoutines();

  bool isWanderMode_ = false;
  rt::RoutineHandle walk_;
};
