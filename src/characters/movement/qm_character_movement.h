#pragma once
// How a character handler moves its body over the tile grid: a walk along a found path, a jump
// straight onto a reachable-looking tile when no path exists, an action spot's action on
// arrival, the NPC move a script waits for, and stopping. It is the body's owner as the field
// drawable sees it, so the body's walk reports its start, end and status changes here, and the
// move events go out from here to the pets and NPC scripts that listen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "characters/qm_character_body_owner.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/tile_coord.h"
#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"

class IQmCharacterActionSpot;
class QmObjectChar;
class QmObjectHandler;

class QmCharacterMovement;

// The handler as its body's owner: what the body's walk reports arrives here, and the
// controller's automatic state changes go on to the handler's titles; action spots reach the
// handler that walked to them through it.
class QmCharacterBodyOwner final : public IQmCharacterBodyOwner {
 public:
  explicit QmCharacterBodyOwner(QmCharacterMovement& movement) : movement_(movement) {}
  QmObjectHandler& Handler() const;
  void OnChangedStatus(int32_t oldStatus, int32_t newStatus) override;
  void OnMoveStart() override;
  void OnMoveComplete() override;
  rt::Transform* HandlerTransform() override;
  bool IsMyRoomCharacter() const override;
  void OnSkelAnimEvent(eSkelAnimEvent kind, const std::string& prevStateName,
                       const std::string& nextStateName) override;

 private:
  QmCharacterMovement& movement_;
};

class QmCharacterMovement {
 public:
  // Bits of a move request's result; 0 means nothing happened.
  enum eMoveResult : int32_t { WaitForSeconds = 1, MoveByPath = 2, MoveImmediate = 4, MoveFailed = 8, DoAction = 16 };
  using SpotPtr = std::shared_ptr<IQmCharacterActionSpot>;

  static constexpr const char* kWalkState = "walk01";
  static constexpr const char* kStandState = "stand01";
  static constexpr const char* kDontMoveState = "stare01";
  static constexpr const char* kJumpState = "hi01";
  static constexpr const char* kInvokeMoveName = "Invoke_Move";

  explicit QmCharacterMovement(QmObjectHandler& handler)
      : handler_(handler), owner_(std::make_shared<QmCharacterBodyOwner>(*this)) {}

  TileCoord LastMoveStartCoord;
  TileCoord InvokeTargetCoord;
  SpotPtr InvokeActionCtrl;
  rt::Signal<void(QmObjectHandler*)> OnMoveStart;
  rt::Signal<void(QmObjectHandler*)> OnMoveComplete;
  rt::Signal<void(TileCoord)> OnMoveDirectly;
  rt::Signal<void(TileCoord)> OnLastMoveTargetCoordChanged;
  // Kept until replaced; the pet-taming spot calls it when the character arrives.
  std::function<void()> m_onActionArrivedTargetCoord;

  QmObjectHandler& Handler() const { return handler_; }
  TileCoord LastMoveTargetCoord() const { return mLastMoveTargetCoord; }
  void SetLastMoveTargetCoord(TileCoord coord);
  TileCoord MoveTargetCoord() const { return mLastMoveTargetCoord; }

  int32_t Move(TileCoord target, SpotPtr spot, float waitSeconds);
  int32_t MoveAndComplete(TileCoord target, std::function<void()> onArrived, SpotPtr spot, float waitSeconds);
  void Invoke_Move();
  int32_t Invoke_Move_Param(TileCoord target, SpotPtr spot);
  // Puts the body back on the last walk's start and walks it again.
  void LastMovePlay();
  // Walks (or with instant jumps) next to a placed object; refused without a free tile beside it.
  void MoveToFieldObject(QmFieldDepthChecker* object, bool instant);
  // The move an NPC script waits for (co_await the handle); it runs on the handler.
  rt::RoutineHandle MoveNPC(TileCoord target, bool direct);
  void StopMoveNPC();
  // A walking body stops where it is.
  void StopMove();

  // What the handler gives its body as the body's owner (the body holds it weakly).
  const std::shared_ptr<QmCharacterBodyOwner>& BodyOwner() const { return owner_; }
  bool IsMyRoomCharacter() const;

 private:
  static rt::Routine MoveNPCRoutine(rt::Ref<QmObjectHandler> handler, TileCoord target, bool direct);
  QmObjectChar* Body() const;
  bool InSharedSpace() const;
  void ShowFailureAt(rt::Vector3 worldPos) const;
  void ShowFailureAtTile(TileCoord tile) const;
  void RunSpotAction(IQmCharacterActionSpot& spot);
  // The body stands on the tile facing the way it jumped, its depth updated at once.
  void JumpTo(TileCoord target);

  QmObjectHandler& handler_;
  std::shared_ptr<QmCharacterBodyOwner> owner_;
  TileCoord mLastMoveTargetCoord;
  rt::RoutineHandle moveNPC_;
  // The body's walk of an NPC move, run on the handler.
  rt::RoutineHandle npcWalk_;
};

// The path finder's route as the body's walk takes it.
QmFieldPath ToWalkPath(const QmSegmentMap& route);
// The walkable tile beside a placed object nearest to `from` (by squared distance).
bool FindNearSurroundCoord(const QmFieldDepthChecker& object, eQmWalkableKind kind, TileCoord from, TileCoord& out);
