#pragma once
// The depth-sorted drawable with a body: a status, an owning character handler, a skeleton
// controller, and the ability to stand on a tile and walk a path of tiles at a fixed speed, one
// fixed physics step at a time. The base of field objects and character bodies.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_tile_status.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

class QmFieldTileInfo;
class QmFieldTileMgr;
namespace QmSpine {
class SkeletonAnimation;
}

// What a body asks of its skeleton animation controller (the characters' skeletons fill it).
class IQmSkelAnimControl {
 public:
  virtual ~IQmSkelAnimControl() = default;
  // Turns the body to face along a world direction.
  virtual void SetDirection(rt::Vector3 direction) = 0;
  // autoSetting: the controller picks the variant for the body's state.
  virtual void PlayAnimation(const std::string& name, bool autoSetting) = 0;
  virtual void StopAnimationRoutine() = 0;
};

// What a body asks of the character handler that owns it (the characters fill it).
class IQmFieldOwnerHandler {
 public:
  virtual ~IQmFieldOwnerHandler() = default;
  virtual void OnChangedStatus(int32_t oldStatus, int32_t newStatus) = 0;
  virtual void OnMoveStart() = 0;
  virtual void OnMoveComplete() = 0;
  // The transform the handler moves the body by; null to move the body itself.
  virtual rt::Transform* HandlerTransform() = 0;
  // The player's own character in the room: its walks show the move marker.
  virtual bool IsMyRoomCharacter() const { return false; }
};

// An action spot a walk ends at (the room objects' action spots fill it).
class IQmFieldActionSpot {
 public:
  virtual ~IQmFieldActionSpot() = default;
  // Where the move marker points for this spot.
  virtual rt::Vector3 MarkerPosition() const = 0;
  // The spot's action for the handler that walked there.
  virtual void DoAction(IQmFieldOwnerHandler& handler) = 0;
};

// The marker where the player's own character is going (the move markers fill it).
class IQmMoveMarker {
 public:
  virtual ~IQmMoveMarker() = default;
  virtual void ShowSuccess(rt::Vector3 worldPos) = 0;
  virtual void Hide() = 0;
};

// Before the wiring (or in a test without markers): nothing is shown.
class QmNoMoveMarker : public IQmMoveMarker, public rt::SeamFallback {
 public:
  void ShowSuccess(rt::Vector3) override {}
  void Hide() override {}
};

rt::Seam<IQmMoveMarker>& MoveMarkerSeam();

// A path as the path finder gives it: node ids in walking order, each with the tiles that the
// straight segment from it to the next node crosses. Node ids are tile-record indices.
using QmFieldPath = std::vector<std::pair<int32_t, std::vector<int32_t>>>;

class QmFieldDepthTrigger : public QmFieldDepthChecker {
 public:
  // The field's tile manager, which the trigger's tiles and paths are on.
  QmFieldTileMgr* MyTileMgr() const;
  enum class eStatus : int32_t { None = 0, Stand = 1, Move = 2, FurnitureAction = 3, FarmingAction = 4, RoomOut = 5 };

  // Written by every depth sort: first, beside the last line of the drawable's own part.
  std::string SortingLayerName = "Default";
  int32_t SortingOrder = -1;
  bool IsMoveCoroutine = false;
  rt::Ref<rt::Transform> BalloonTargetTrans;
  rt::Ref<rt::Transform> ProgressTargetTrans;
  rt::Vector3 BalloonTargetPosition;
  rt::Vector3 ProgressTargetPosition;
  rt::Vector3 CharTargetPosition;
  rt::Ref<rt::Transform> CameraTargetTrans;
  // Shown while the object upgrades (authored on the object's template).
  rt::Ref<rt::GameObject> UpgradeEffectObject;
  // The body's front and back skeletons (authored; either may be missing).
  rt::Ref<QmSpine::SkeletonAnimation> SkelFront;
  rt::Ref<QmSpine::SkeletonAnimation> SkelBack;
  rt::Vector3 CenterAddPos;

  eStatus CurrentStatus() const { return mCurrentStatus; }
  void SetCurrentStatus(eStatus status);
  std::shared_ptr<IQmFieldOwnerHandler> OwnerHandler() const { return mWeakOwnerHandler.lock(); }
  void SetOwnerHandler(const std::shared_ptr<IQmFieldOwnerHandler>& handler) { mWeakOwnerHandler = handler; }
  // The body's controller; none for a body without skeletons.
  IQmSkelAnimControl* SkelAnimControl() const { return mSkelAnimControl.get(); }
  void SetSkelAnimControl(std::shared_ptr<IQmSkelAnimControl> control) { mSkelAnimControl = std::move(control); }

  virtual float CurrentSpeed() const { return 5.0f; }
  virtual std::string WalkAnimation() const { return "walk01"; }
  virtual std::string StandAnimation() const { return "stand01"; }
  virtual eQmWalkableKind MyWalkableKind() const { return eQmWalkableKind::CharObject; }

  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;
  void CalculateAreaInfo() override;
  bool IsSameSpriteDepth(const std::string& sortinglayerName, int32_t depth) const {
    return SortingLayerName == sortinglayerName && SortingOrder == depth;
  }

  // Where a balloon over the body shows: its anchor, its offset, or above its colliders; kept
  // while the body does not move.
  rt::Vector3 BalloonPosition();
  rt::Vector3 ProgressPosition() const;
  rt::Vector3 CharPosition() const;
  // A pool handed the body out: the balloon position is computed again.
  void OnSpawned() { initBalloonPos = false; }

  rt::Vector3 RayPosition() const;
  rt::Vector3 GridCenterPosition() const { return RayPosition() + CenterAddPos; }
  rt::Transform* MoveTransform() const;
  void SetPosition(rt::Vector3 pos);
  rt::Vector3 GetPosition() const;
  bool SetCoordinateByTileInfo(const QmFieldTileInfo* tileInfo);
  bool SetCoordinateByTileCoord(TileCoord coord);
  void SetPositionByTileInfo(const QmFieldTileInfo* tileInfo);
  void SetPositionByTileCoord(TileCoord coord, bool withDirLook);
  void SetPositionByNodeID(int32_t id);
  bool SetTileCoordByPosition();
  bool SetCoordinateByCrossIDs(float current, float total, const std::vector<int32_t>& crossIDs);

  void MoveByPath(QmFieldPath resultPaths, float waitSeconds = 0);
  // At the end of the walk the spot's action runs for the owner handler.
  void MoveByPath(QmFieldPath resultPaths, std::shared_ptr<IQmFieldActionSpot> actionCtrl, float waitSeconds);
  // The walk started late: the part already walked in passSeconds is skipped.
  void MoveByPath(QmFieldPath resultPaths, float passSeconds, bool catchUp);
  void StopByPath();
  void StopMoveCoroutine();
  // The walk itself, for owners that run it as a routine of their own (NPC moves, wandering).
  static rt::Routine WalkRoutine(rt::Ref<QmFieldDepthTrigger> self, QmFieldPath resultPaths, bool completeIsStand,
                                 bool useCustomSpeed, float customSpeed, float waitSeconds,
                                 std::shared_ptr<IQmFieldActionSpot> actionCtrl) {
    return _MoveByPath(std::move(self), std::move(resultPaths), completeIsStand, useCustomSpeed, customSpeed,
                       waitSeconds, std::move(actionCtrl));
  }

 protected:
  void OnEnable() override;
  // The balloon stands at `world` until the body moves or a pool hands it out again.
  void PinBalloonPosition(rt::Vector3 world);
  // The balloon's place is found again on the next ask.
  void ResetBalloonPosition() { initBalloonPos = false; }

 private:
  static rt::Routine _MoveByPath(rt::Ref<QmFieldDepthTrigger> self, QmFieldPath resultPaths, bool completeIsStand,
                                 bool useCustomSpeed, float customSpeed, float waitSeconds,
                                 std::shared_ptr<IQmFieldActionSpot> actionCtrl);
  void StopWalk();
  bool OwnerIsMyRoomCharacter() const;

  bool initBalloonPos = false;
  rt::Vector3 lastMyPoos;
  rt::Vector3 lastBalloonPos;

  eStatus mCurrentStatus = eStatus::None;
  std::weak_ptr<IQmFieldOwnerHandler> mWeakOwnerHandler;
  std::shared_ptr<IQmSkelAnimControl> mSkelAnimControl;
};
