/*
 * Keeps a pet near its owner. Move events from the owner start a polling routine that sends the
 * pet off once it falls too far behind; in the plaza, another player's pet replays a stored route
 * instead of searching for its own. OnPetMoving is shared by the events, the follow steps and the
 * per-frame stuck check, so code that halts a walk clears it too. Init binds the two handlers and
 * their events, Reset undoes that, and DespawnImmediate hands the pet back to its pool.
 */
#include "field_ai/qm_pet_ai_ctrl.h"

#include <cmath>
#include <utility>

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "field_ai/qm_pet_neighbours.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"

RT_ROOT_RECORD(QmPetAICtrl, RT_FIELD(TalkBtnPos), RT_FIELD(ActionPos))
RT_COMPONENT(QmPetAICtrl)

namespace {

// Bounds for the search around a tile: a following pet looks from 3 to 30, one placed directly
// after an owner's jump from 1 to 4.
constexpr int32_t kFollowRingFrom = 3, kFollowRingTo = 30;
constexpr int32_t kDirectRingFrom = 1, kDirectRingTo = 4;

IQmPetCharacters& Characters() { return PetCharactersSeam().Get(); }

QmObjectChar* BodyOf(const rt::Ref<QmObjectHandler>& handler) { return handler ? handler->CharObj() : nullptr; }

// Where a character stands: its body while it has one (the body walks), else its handler.
rt::Vector3 PositionOf(const rt::Ref<QmObjectHandler>& handler) {
  if (QmObjectChar* body = BodyOf(handler)) return body->GetTransform()->Position();
  return handler ? handler->GetTransform()->Position() : rt::Vector3{};
}

// Distances ignore z, so only the position on the field plane decides how far behind the pet is.
float DistanceXY(rt::Vector3 a, rt::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
float DistanceXY(rt::Vector3 a, rt::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Without an object manager this is false, and the pet then follows by its own path search.
bool InPlaza() {
  const ObjectManager* objects = ObjectManager::instance();
  return objects && objects->isSquare();
}

QmFieldPath AsWalk(const QmSegmentMap& route) {
  QmFieldPath path;
  for (const auto& [node, crossed] : route) path.push_back({node, crossed ? *crossed : std::vector<int32_t>{}});
  return path;
}

// Handler and body are tested separately, since either can be inactive while the other is not.
bool CanWalk(QmObjectHandler* pet, QmObjectChar* body) {
  return pet && pet->GetGameObject()->ActiveInHierarchy() && body && body->GetGameObject()->ActiveInHierarchy() &&
         body->Enabled();
}

}  // namespace

void QmPetAICtrl::Init(QmObjectHandler* owner, QmObjectHandler* pet, bool myPet, bool angry) {
  OwnerHandler = owner;
  PetHandler = pet;
  isMyPet = myPet;
  // The callbacks hold weak references and test them, so an event that comes after the controller
  // is gone does nothing, and an owner that has vanished arrives as null.
  rt::Ref<QmPetAICtrl> self = this;
  if (owner) {
    rt::Ref<QmObjectHandler> weakOwner = owner;
    ownerMoves_ = Characters().SubscribeMoves(
        *owner, {[self, weakOwner] {
                   if (self) self->OnOwnerMoveStart(weakOwner.Get());
                 },
                 [self, weakOwner] {
                   if (self) self->OnOwnerMoveComplete(weakOwner.Get());
                 },
                 [self](TileCoord tile) {
                   if (self) self->MoveDirect(tile);
                 }});
  }
  if (pet)
    petMoves_ = Characters().SubscribeMoves(*pet, {[self] {
                                                     if (self) self->OnPetMoveStart();
                                                   },
                                                   [self] {
                                                     if (self) self->OnPetMoveComplete();
                                                   },
                                                   nullptr});
  // Needs PetHandler to be set already, as PlayPetAnimation does nothing without it.
  PlayPetAnimation(kStand, false);
  mIsPetAngry = angry;
}

void QmPetAICtrl::Reset() {
  StopAllCoroutines();
  // This routine was started on the pet's handler, so stopping the controller's own coroutines
  // does not reach it.
  m_Routine.Stop();
  // Subscriptions go before the handlers are cleared, so no move event meets a controller without
  // them; OnOwnerMoveStart would take that as a reason to despawn.
  ownerMoves_.reset();
  petMoves_.reset();
  OwnerHandler = nullptr;
  PetHandler = nullptr;
}

void QmPetAICtrl::OnDestroy() { Reset(); }

// ---- events

void QmPetAICtrl::OnOwnerMoveStart(QmObjectHandler* owner) {
  OnOwnerMoving = true;
  // The owner may be missing at Init or may have gone since; the first move event supplies it, and
  // the pet is placed beside it before following starts.
  if (!OwnerHandler && owner) {
    OwnerHandler = owner;
    InitPostion();
  }
  if (!OwnerHandler || !PetHandler) {
    DespawnImmediate();
    return;
  }
  // Each new owner walk starts the checks afresh. The old routine and the old walk are stopped
  // first, so two follow routines never run side by side.
  m_Routine.Stop();
  StopMoveByPath();
  m_Routine = PetHandler->StartCoroutine(PlayPetAI());
}

void QmPetAICtrl::OnOwnerMoveComplete(QmObjectHandler* owner) {
  // Cleared before the early return, because PlayPetAI reads this flag to know which check is its
  // last.
  OnOwnerMoving = false;
  if (OwnerHandler) return;
  OwnerHandler = owner;
  if (OwnerHandler)
    InitPostion();
  else
    DespawnImmediate();
}

void QmPetAICtrl::OnPetMoveComplete() {
  OnPetMoving = false;
  PlayPetAnimation(kStand, true);
}

// ---- following

rt::Routine QmPetAICtrl::PlayPetAI() {
  rt::WaitForSeconds first{kFirstCheckSeconds};
  co_await first;
  for (;;) {
    // Either handler can vanish during a wait, so both are tested again after each resume.
    if (!OwnerHandler || !PetHandler) co_return;
    // The check that finds the owner arrived is the last, and it still sends the pet: a walk
    // ending between two checks would otherwise leave the pet where the last one saw it.
    const bool ownerMoving = OnOwnerMoving;
    const float limit = distanceFromOwner;
    const rt::Vector3 owner = PositionOf(OwnerHandler), pet = PositionOf(PetHandler);
    const float d = DistanceXY(owner, pet);
    // In the plaza, another player's pet moves only while its owner is closer to the target than
    // it is. With the target at 0, the owner at 1, the pet at 4 and a limit of 2, the gap of 3
    // starts the replay; a pet already ahead of its owner waits.
    if (!InPlaza() || isMyPet) {
      if (d > limit) FollowToOnwer(FollowType::MYPET);
    } else if (DistanceXY(owner, OwnerTargetPosition) < DistanceXY(pet, OwnerTargetPosition) && d > limit) {
      FollowToOnwer(FollowType::OTHERPET);
    }
    if (!ownerMoving) break;
    rt::WaitForSeconds next{kCheckSeconds};
    co_await next;
  }
  rt::WaitForEndOfFrame end;
  co_await end;
}

bool QmPetAICtrl::NearTile(TileCoord around, int32_t from, int32_t to, TileCoord& found) const {
  QmFieldTileMgr* field = QmFieldTileMgr::Get();
  // The same tile serves as both centre and reference of the search. Without a field the result is
  // false and found is left untouched, so callers read it only on success.
  return field && field->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, around, around, from, to, found, 0);
}

void QmPetAICtrl::FollowToOnwer(FollowType type) {
  if (!OwnerHandler || !OwnerHandler->GetGameObject()->ActiveInHierarchy()) return;
  if (type == FollowType::OTHERPET) {
    MoveOnSquareByPath(SquarePaths, 0);
    return;
  }
  QmObjectChar* owner = BodyOf(OwnerHandler);
  TileCoord tile;
  if (!owner || !NearTile(owner->MyCoord(), kFollowRingFrom, kFollowRingTo, tile)) return;
  // A pet already walking is redirected to the new tile without asking for the animation again.
  // MoveOnSquareByPath differs: it ignores the request while the pet moves.
  if (!OnPetMoving) PlayPetAnimation(kWalk, false);
  // Raised even if the walk below cannot start; StuckCheck then sees the pet standing still and
  // lowers it.
  OnPetMoving = true;
  if (CanWalk(PetHandler.Get(), BodyOf(PetHandler))) Characters().Move(*PetHandler, tile);
}

std::optional<QmSegmentMap> QmPetAICtrl::MoveOnSquare(TileCoord tile) {
  QmObjectChar* body = BodyOf(PetHandler);
  QmFieldTileMgr* field = QmFieldTileMgr::Get();
  TileCoord found;
  // Any failure returns before SetSquarePaths, so the previously stored route stays in place.
  if (!body || !field || !NearTile(tile, kFollowRingFrom, kFollowRingTo, found)) return std::nullopt;
  QmSegmentMap route;
  if (!field->PathFinder().FindPath(eQmWalkableKind::CharObject, body->MyCoord(), found, route)) return std::nullopt;
  const rt::Vector3 at = field->GetWorldPosByTileCoord(found, eQmFieldZValue::Zero);
  // The route is only stored and returned here; the pet sets off when the follow check replays it.
  SetSquarePaths(route, at.x, at.y);
  return route;
}

void QmPetAICtrl::SetSquarePaths(const QmSegmentMap& paths, float x, float y) {
  // The old route is dropped first and the target updated at once, so an empty or rejected route
  // leaves nothing stale to replay.
  SquarePaths.Clear();
  OwnerTargetPosition = {x, y};
  if (paths.Count() == 0) return;
  QmFieldTileMgr* field = QmFieldTileMgr::Get();
  if (!field) return;
  // A route from another player's client indexes our node map: replayed only when every node
  // is a walkable tile of this grid, else dropped.
  IQmFieldPathFinder& finder = field->PathFinder();
  // The last key is the route's goal node. The map is known to be non-empty here, which back()
  // requires.
  const int32_t goal = paths.Keys().back();
  if (!finder.CheckReceivedRoute(eQmWalkableKind::CharObject, paths, finder.MakeTileCoordByID(goal))) return;
  SquarePaths = paths;
}

void QmPetAICtrl::MoveOnSquareByPath(const QmSegmentMap& paths, float delay) {
  // Leaving a walking pet alone keeps the repeated follow checks from restarting the same route
  // from its beginning.
  if (OnPetMoving || paths.Count() == 0) return;
  PlayPetAnimation(kWalk, false);
  OnPetMoving = true;
  QmObjectChar* body = BodyOf(PetHandler);
  if (CanWalk(PetHandler.Get(), body)) body->MoveByPath(AsWalk(paths), delay);
}

void QmPetAICtrl::StopMoveByPath() {
  if (QmObjectChar* body = BodyOf(PetHandler)) body->StopByPath();
  // Cleared even when there is no body, so a later replay is not blocked by a walk that no longer
  // exists.
  OnPetMoving = false;
  PlayPetAnimation(kStand, true);
}

void QmPetAICtrl::InitPostion() {
  QmObjectChar* owner = BodyOf(OwnerHandler);
  QmObjectChar* pet = BodyOf(PetHandler);
  TileCoord tile;
  // Places the pet in one step, without a walk; if no walkable tile is found it stays where it
  // was.
  if (owner && pet && NearTile(owner->MyCoord(), kFollowRingFrom, kFollowRingTo, tile))
    pet->SetPositionByTileCoord(tile, false);
}

void QmPetAICtrl::MoveDirect(TileCoord tile) {
  QmObjectChar* pet = BodyOf(PetHandler);
  TileCoord near;
  // The search is centred on the tile from the event, not on the owner's current one.
  if (!BodyOf(OwnerHandler) || !pet || !NearTile(tile, kDirectRingFrom, kDirectRingTo, near)) return;
  StopAllCoroutines();
  // The walk is stopped before the pet is placed; one still running would carry it off the new
  // tile.
  pet->StopMoveCoroutine();
  pet->StopByPath();
  pet->SetPositionByTileCoord(near, false);
  // Depth is set again after the placement, so that it matches the pet's new position.
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::DynamicObject, "pet placed", true);
  OnPetMoving = false;
  PlayPetAnimation(kStand, true);
}

// ---- every frame

void QmPetAICtrl::Update() {
  // The shared pointer is held for the whole call, so the balloon cannot be freed while it is
  // being placed.
  if (std::shared_ptr<QmUIFieldBalloonInfo> balloon = UIBalloonInfo(); balloon && TalkBtnPos)
    PetBalloonsSeam().Get().PlaceBalloon(*balloon, TalkBtnPos->Position());
  if (OnPetMoving) StuckCheck();
  if (mIsPetAngry) AngryCheck();
}

void QmPetAICtrl::StuckCheck() {
  const float now = rt::Time::Time();
  // Zero means that no sample has been started, so the first call only starts the clock.
  if (lastTime == 0) lastTime = now;
  if (now - lastTime <= kStuckSampleSeconds) return;
  lastTime = now;
  const rt::Vector3 pos = PositionOf(PetHandler);
  // Exact equality is intended: the slightest movement between two samples counts as progress.
  if (pos.x == lastPos.x && pos.y == lastPos.y && pos.z == lastPos.z) {
    // Back to zero, so the next walk gets a full sampling interval before it can be judged stuck.
    lastTime = 0;
    OnPetMoving = false;
    StopAllCoroutines();
    // The follow routine runs on the handler and ends here as well; the owner's next move start
    // brings it back.
    if (PetHandler) PetHandler->StopAllCoroutines();
    if (QmObjectChar* body = BodyOf(PetHandler)) {
      body->StopMoveCoroutine();
      body->StopByPath();
    }
    PlayPetAnimation(kStand, true);
  }
  lastPos = pos;
}

void QmPetAICtrl::AngryCheck() {
  const float now = rt::Time::Time();
  if (mPetAngryTime == 0) mPetAngryTime = now;
  if (now - mPetAngryTime < kAngrySeconds) return;
  // The timer restarts even if the pet is busy, so a missed angry animation waits for another full
  // interval.
  mPetAngryTime = now;
  if (!OnPetMoving && IsPlayAnimation(kStand)) PlayPetAnimation(kAngry, false);
}

// ---- animations

bool QmPetAICtrl::IsPlayAnimation(const std::string& animation) const {
  // Without a body nothing counts as playing, so PlayPetAnimation still passes its request to the
  // handler.
  QmObjectChar* body = BodyOf(PetHandler);
  if (!body) return false;
  if (const QmSkelAnimControl* control = body->GetSkelAnimControl()) return control->CurrentAniStateName() == animation;
  return body->StartAniState == animation;  // a body without skeletons keeps what it was told
}

void QmPetAICtrl::PlayPetAnimation(const std::string& animation, bool force) {
  // An animation already playing is not started again, even with force set.
  if (!PetHandler || IsPlayAnimation(animation)) return;
  PetHandler->SettingStartAnimInfo(animation, {}, 3, force, "Max");
}

void QmPetAICtrl::FaceOwner(bool withPetAnimation) {
  QmObjectChar* owner = BodyOf(OwnerHandler);
  QmObjectChar* pet = BodyOf(PetHandler);
  if (!owner || !pet) return;
  const float petX = PositionOf(PetHandler).x, ownerX = PositionOf(OwnerHandler).x;
  if (QmSkelAnimControl* control = owner->GetSkelAnimControl()) {
    control->SetIsDirFront(true);
    // Both turn towards each other: with the pet at x = 2 and the owner at x = 5, the owner faces
    // left and the pet right. At equal x neither faces left.
    control->SetIsDirLeft(petX < ownerX);
    if (control->CurrentAniStateName() != kOwnerSearch) OwnerHandler->SettingStartAnimInfo(kOwnerSearch, {}, 3, true, {});
  } else if (owner->StartAniState != kOwnerSearch) {
    OwnerHandler->SettingStartAnimInfo(kOwnerSearch, {}, 3, true, {});
  }
  if (!withPetAnimation) return;
  if (QmSkelAnimControl* control = pet->GetSkelAnimControl()) control->SetIsDirLeft(petX > ownerX);
  // Set directly rather than through PlayPetAnimation, so touching a pet that is already happy
  // sends the request again.
  PetHandler->SettingStartAnimInfo(kHappy, {}, 3, true, "Max");
}

void QmPetAICtrl::TouchAnimation() { FaceOwner(true); }

// Feeding turns and animates the owner only; the pet's direction and animation are left alone.
void QmPetAICtrl::GiveFoodAnimation() { FaceOwner(false); }

void QmPetAICtrl::LevelUpAnimation() {
  QmObjectChar* pet = BodyOf(PetHandler);
  if (!pet) return;
  if (QmSkelAnimControl* control = pet->GetSkelAnimControl()) control->SetIsDirLeft(true);
  PlayPetAnimation(kLevelUp, false);
}

// ---- leaving

void QmPetAICtrl::DespawnImmediate() {
  // Kept in a local because Reset clears PetHandler while the pool still needs the pointer.
  QmObjectHandler* pet = PetHandler.Get();
  if (!pet) return;
  pet->StopAllCoroutines();
  pet->DespawnObject(false);
  // Must precede the return to the pool, so that events of a handler in later use do not reach
  // this controller.
  Reset();
  PetHandlerPoolSeam().Get().DespawnPet(pet);
}

void QmPetAICtrl::DespawnUnit(rt::Component* routineHost) {
  // The host has to be something other than the pet's handler, since Despawn begins by stopping
  // all routines there.
  if (routineHost)
    routineHost->StartCoroutine(Despawn(this));
  else
    DespawnImmediate();
}

rt::Routine QmPetAICtrl::Despawn(rt::Ref<QmPetAICtrl> self) {
  if (self && self->PetHandler) {
    self->PetHandler->StopAllCoroutines();
    rt::WaitForSeconds wait{kDespawnSeconds};
    co_await wait;
    // The controller or its pet may have gone during the wait, by a direct despawn for example, so
    // both are tested again.
    if (self && self->PetHandler) self->DespawnImmediate();
  }
  rt::WaitForEndOfFrame end;
  co_await end;
}

void QmPetAICtrl::SetActive(bool active) {
  if (!PetHandler) return;
  // This also ends the follow routine, and activating the pet does not restart it; the owner's
  // next move start does.
  if (!active) PetHandler->StopAllCoroutines();
  PetHandler->SetIsObjectActive(active);
}
