/*
 * Moves a character's body over the field tiles: by a found route, by a direct jump when a
 * walkable target has no route, or not at all, with a failure animation or marker. Move starts at
 * once or after a delay, and both ways end in Invoke_Move_Param, which leaves any object the
 * character is attached to, tries the route, then falls back and runs the spot's action. In shared
 * spaces the own character's routes are also sent out. NPC moves take a separate path through a
 * coroutine, and the body reports back through the owner class.
 */
#include "characters/movement/qm_character_movement.h"

#include <limits>
#include <utility>

#include "characters/actions/qm_action_spot.h"
#include "characters/actions/qm_character_field_actions.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_move_services.h"
#include "characters/qm_characters.h"
#include "characters/titles/qm_character_titles.h"
#include "context/field/qm_field_world.h"
#include "field/grid/qm_field_area_info.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace {

using ePlayType = QmSkelAnimControl::ePlayType;
using Opt = QmFieldDepthChecker::eSettingDepthOption;
constexpr const char* kJumpDepthLabel = "QmObjectHandler.Move.PathFinder.BresenhamLine Failed!.";

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

QmFieldPath ToWalkPath(const QmSegmentMap& route) {
  QmFieldPath path;
  path.reserve(static_cast<size_t>(route.Count()));
  // A segment without crossed tiles still gets an entry with an empty list, so the path keeps one
  // entry per segment.
  for (const auto& [id, crossed] : route) path.emplace_back(id, crossed ? *crossed : std::vector<int32_t>{});
  return path;
}

// Picks the walkable edge tile with the smallest squared distance; the first one wins a tie. From
// (2, 3), tile (5, 3) scores 9 and (3, 5) scores 5, so the second is taken. When it returns false,
// out is unchanged.
bool FindNearSurroundCoord(const QmFieldDepthChecker& object, eQmWalkableKind kind, TileCoord from, TileCoord& out) {
  const QmFieldAreaInfo* own = object.GetMyAreaInfo();
  if (!own) return false;
  QmFieldAreaInfo area = *own;  // the edge list is computed on the copy
  const IQmFieldPathFinder& finder = FieldPathFinderSeam().Get();
  bool found = false;
  int64_t best = std::numeric_limits<int64_t>::max();
  for (TileCoord tile : area.GetExpandEdgeTileCoords()) {
    if (!finder.IsWalkable(kind, tile)) continue;
    const int64_t dx = tile.x - from.x, dy = tile.y - from.y;
    const int64_t d = dx * dx + dy * dy;
    if (d < best) {
      best = d;
      out = tile;
      found = true;
    }
  }
  return found;
}

// ---- the body's owner

QmObjectHandler& QmCharacterBodyOwner::Handler() const { return movement_.Handler(); }
// The status arrives as plain integers and is cast back to the enum that the field actions expect.
void QmCharacterBodyOwner::OnChangedStatus(int32_t oldStatus, int32_t newStatus) {
  Handler().Actions().OnFieldDepthTriggerStatusChanged(static_cast<QmFieldDepthTrigger::eStatus>(oldStatus),
                                                        static_cast<QmFieldDepthTrigger::eStatus>(newStatus));
}
void QmCharacterBodyOwner::OnMoveStart() { movement_.OnMoveStart.Raise(&Handler()); }
void QmCharacterBodyOwner::OnMoveComplete() { movement_.OnMoveComplete.Raise(&Handler()); }
rt::Transform* QmCharacterBodyOwner::HandlerTransform() { return Handler().GetGameObject()->GetTransform(); }
bool QmCharacterBodyOwner::IsMyRoomCharacter() const { return movement_.IsMyRoomCharacter(); }
void QmCharacterBodyOwner::OnSkelAnimEvent(eSkelAnimEvent kind, const std::string& prevStateName,
                                           const std::string& nextStateName) {
  Handler().Titles().OnSkelAnimEvent(kind, prevStateName, nextStateName);
}

// ---- moves

QmObjectChar* QmCharacterMovement::Body() const { return handler_.CharObj(); }

bool QmCharacterMovement::IsMyRoomCharacter() const { return QmObjectHandler::UniqueRoomCharHandler() == &handler_; }

bool QmCharacterMovement::InSharedSpace() const {
  const FieldType field = FieldWorldSeam().Get().CurFieldType();
  return field == FieldType::Square || field == FieldType::Association;
}

// Only the own room character gets a marker; for others the failure shows no mark.
void QmCharacterMovement::ShowFailureAt(rt::Vector3 worldPos) const {
  if (IsMyRoomCharacter()) MoveFailureMarkerSeam()->ShowFailure(worldPos);
}

void QmCharacterMovement::ShowFailureAtTile(TileCoord tile) const {
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) ShowFailureAt(mgr->GetWorldPosByTileCoord(tile, eQmFieldZValue::Object));
}

void QmCharacterMovement::RunSpotAction(IQmCharacterActionSpot& spot) { spot.DoAction(*owner_); }

// Uses the body without a null test, so the caller must have checked it, as Invoke_Move_Param
// does.
void QmCharacterMovement::JumpTo(TileCoord target) {
  QmObjectChar* body = Body();
  body->SetPositionByTileCoord(target, true);
  QmFieldDepthChecker::SettingDepth(Opt::DynamicObject, kJumpDepthLabel, true);
}

void QmCharacterMovement::SetLastMoveTargetCoord(TileCoord coord) {
  mLastMoveTargetCoord = coord;
  OnLastMoveTargetCoordChanged.Raise(coord);
}

int32_t QmCharacterMovement::Move(TileCoord target, SpotPtr spot, float waitSeconds) {
  if (!QmFieldTileMgr::Get() || !handler_.GetGameObject()->ActiveSelf()) return 0;
  if (waitSeconds > 0) {
    // Tile and spot wait in members because Invoke_Move reads them from there when the timer
    // fires.
    InvokeTargetCoord = target;
    InvokeActionCtrl = std::move(spot);
    // A later delayed move replaces the pending one.
    handler_.CancelInvoke();
    // The timer may fire after the handler is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    rt::Ref<QmObjectHandler> self(&handler_);
    handler_.Invoke(kInvokeMoveName, waitSeconds, [self] {
      if (QmObjectHandler* h = self.Get()) h->Movement().Invoke_Move();
    });
    return WaitForSeconds;
  }
  return Invoke_Move_Param(target, std::move(spot));
}

int32_t QmCharacterMovement::MoveAndComplete(TileCoord target, std::function<void()> onArrived, SpotPtr spot,
                                             float waitSeconds) {
  // Stored before the move starts, because Move can complete a jump or a spot action within the
  // call.
  m_onActionArrivedTargetCoord = std::move(onArrived);
  return Move(target, std::move(spot), waitSeconds);
}

void QmCharacterMovement::Invoke_Move() { Invoke_Move_Param(InvokeTargetCoord, InvokeActionCtrl); }

int32_t QmCharacterMovement::Invoke_Move_Param(TileCoord target, SpotPtr spot) {
  QmObjectChar* body = Body();
  if (!body || !handler_.IsObjectActive()) return 0;
  const TileCoord here = body->MyCoord();
  // Already on the target tile: no route and no message, only the spot's action if there is one.
  if (here == target) {
    if (!spot) return 0;
    RunSpotAction(*spot);
    return DoAction;
  }
  IQmFieldPathFinder& finder = FieldPathFinderSeam().Get();
  const eQmWalkableKind kind = body->MyWalkableKind();
  const bool walkable = finder.IsWalkable(kind, target);
  if (!walkable) {
    QmSkelAnimControl* control = body->GetSkelAnimControl();
    // Without an animation control the state is empty, matches neither prefix and lets the move go
    // on.
    const std::string state = control ? control->CurrentAniStateName() : std::string();
    // A seated or lying character stays in its pose.
    if (StartsWith(state, "liebed") || StartsWith(state, "sit")) {
      ShowFailureAtTile(target);
      return MoveFailed;
    }
  }

  bool noNearTile = false;
  const SpotPtr attached = handler_.Actions().DoAttachTargetCtrl();
  // A character attached to a placed object is first set on a walkable tile beside it, so that the
  // route search starts from there.
  if (attached) {
    if (QmFieldDepthChecker* object = attached->OwnerPlacementObject()) {
      TileCoord near;
      if (FindNearSurroundCoord(*object, kind, body->MyCoord(), near)) body->SetPositionByTileCoord(near, false);
      else noNearTile = true;
    }
    // The check-out is sent whether or not a tile beside the object was found, and before the move
    // message below.
    if (InSharedSpace() && IsMyRoomCharacter())
      if (const auto index = attached->SharedIndex())
        SharedSpaceMovesSeam()->SendActionCheckOut(FieldWorldSeam().Get().CurFieldType(), *index);
  }

  // Without a tile beside the object the route search is skipped, but a walkable target can still
  // be reached by the jump further down.
  if (!noNearTile) {
    // Read again because the step off the object may have changed the tile since here was taken.
    const TileCoord from = body->MyCoord();
    QmSegmentMap route;
    if (finder.FindPath(kind, from, target, route) && !route.Empty()) {
      LastMoveStartCoord = from;
      mLastMoveTargetCoord = target;
      OnLastMoveTargetCoordChanged.Raise(target);
      body->MoveByPath(ToWalkPath(route), spot, 0);
      if (InSharedSpace() && IsMyRoomCharacter()) {
        // The pet is moved first so that its route can go out in the same message as its owner's.
        const std::optional<QmSegmentMap> petPath = MyPetSquareMovesSeam()->MoveOnSquare(target);
        SharedSpaceMovesSeam()->SendActionMove(FieldWorldSeam().Get().CurFieldType(), target, route, petPath);
      }
      return MoveByPath;
    }
  }

  // No route was walked from here on. A walkable target with a spot returns MoveImmediate |
  // DoAction, an unwalkable one with a spot returns DoAction alone, and an unwalkable one without
  // a spot returns MoveFailed.
  int32_t result = 0;
  if (walkable) {
    // Reachable-looking but no route: the body is put there at once.
    JumpTo(target);
    // The jump animation is left out when there is a spot, whose action runs below.
    if (!spot) handler_.SettingStartAnimInfo(kJumpState, {}, static_cast<int32_t>(ePlayType::AutoSetting), true, kStandState);
    OnMoveDirectly.Raise(target);
    result = MoveImmediate;
  } else if (!spot) {
    // A character attached to an object keeps its present animation and only the marker shows.
    if (!attached)
      handler_.SettingStartAnimInfo(kDontMoveState, {}, static_cast<int32_t>(ePlayType::AutoSetting), true, "Max");
    ShowFailureAtTile(target);
    result = MoveFailed;
  } else {
    ShowFailureAt(spot->MarkerPosition());
  }
  if (spot) {
    // The spot's action runs although the character did not walk there.
    result |= DoAction;
    RunSpotAction(*spot);
  }
  return result;
}

void QmCharacterMovement::LastMovePlay() {
  QmObjectChar* body = Body();
  if (!body) return;
  // Goes back to where the last route began and walks it again, without its spot.
  // Invoke_Move_Param records the start tile only when it found a route, so a jump leaves it as it
  // was.
  body->SetPositionByTileCoord(LastMoveStartCoord, false);
  Move(mLastMoveTargetCoord, nullptr, 0);
}

void QmCharacterMovement::MoveToFieldObject(QmFieldDepthChecker* object, bool instant) {
  QmObjectChar* body = Body();
  if (!body || !object) return;
  TileCoord near;
  if (!FindNearSurroundCoord(*object, body->MyWalkableKind(), body->MyCoord(), near)) {
    handler_.SettingStartAnimInfo(kDontMoveState, {}, static_cast<int32_t>(ePlayType::AutoSetting), true, "Max");
    return;
  }
  // The instant way bypasses Move, and with it the route search and the messages sent from there.
  if (instant) body->SetPositionByTileCoord(near, true);
  else Move(near, nullptr, 0);
}

rt::RoutineHandle QmCharacterMovement::MoveNPC(TileCoord target, bool direct) {
  // The earlier move is stopped first, so that two routines never drive the same body.
  StopMoveNPC();
  moveNPC_ = handler_.StartRoutine(MoveNPCRoutine(rt::Ref<QmObjectHandler>(&handler_), target, direct));
  return moveNPC_;
}

void QmCharacterMovement::StopMoveNPC() {
  // The outer routine waits on a walk that runs as a routine of its own, so both handles have to
  // be stopped.
  moveNPC_.Stop();
  npcWalk_.Stop();
  if (QmObjectChar* body = Body()) body->StopMoveCoroutine();
}

// The arguments are taken by value because the coroutine goes on after the call that started it
// has returned.
rt::Routine QmCharacterMovement::MoveNPCRoutine(rt::Ref<QmObjectHandler> handler, TileCoord target, bool direct) {
  QmObjectChar* body = handler ? handler->CharObj() : nullptr;
  // Even with nothing to do it waits one frame before it ends.
  if (!QmFieldTileMgr::Get() || !body || body->MyCoord() == target) {
    rt::NextFrame frame;
    co_await frame;
    co_return;
  }
  IQmFieldPathFinder& finder = FieldPathFinderSeam().Get();
  const eQmWalkableKind kind = body->MyWalkableKind();
  QmSegmentMap route;
  if (!direct && finder.FindPath(kind, body->MyCoord(), target, route) && !route.Empty()) {
    body->StopByPath();
    QmCharacterMovement& movement = handler->Movement();
    movement.npcWalk_ = handler->StartRoutine(QmFieldDepthTrigger::WalkRoutine(
        rt::Ref<QmFieldDepthTrigger>(body), ToWalkPath(route), true, false, 0, 0, nullptr));
    rt::RoutineHandle walk = movement.npcWalk_;
    // Holds this routine until the walk is over.
    co_await walk;
  } else if (direct || finder.IsWalkable(kind, target)) {
    body->SetPositionByTileCoord(target, true);
    QmFieldDepthChecker::SettingDepth(Opt::DynamicObject);
  }
  rt::WaitForEndOfFrame end;
  co_await end;
  rt::NextFrame frame;
  co_await frame;
}

void QmCharacterMovement::StopMove() {
  QmObjectChar* body = Body();
  // A body in another status is left alone, so its pose is not replaced by the stand animation.
  if (!body || body->CurrentStatus() != QmFieldDepthTrigger::eStatus::Move) return;
  if (InSharedSpace()) {
    // The others see the character stop on its tile.
    const TileCoord here = body->MyCoord();
    QmSegmentMap route;
    // A path from the tile to itself serves as the route in the message; if the finder gives none,
    // nothing is sent, but the body still stops.
    if (FieldPathFinderSeam().Get().FindPath(body->MyWalkableKind(), here, here, route)) {
      const std::optional<QmSegmentMap> petPath = MyPetSquareMovesSeam()->MoveOnSquare(here);
      SharedSpaceMovesSeam()->SendActionMove(FieldWorldSeam().Get().CurFieldType(), here, route, petPath);
    }
  }
  npcWalk_.Stop();
  body->StopByPath();
  if (QmSkelAnimControl* control = body->GetSkelAnimControl())
    control->SetAniState(kStandState, ePlayType::AutoSetting, true, true, {}, true);
}
