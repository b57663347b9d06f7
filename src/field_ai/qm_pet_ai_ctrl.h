#pragma once
// QmPetAICtrl: the behaviour on every pet handler. While the owner walks it checks once a second
// (the last time once the owner has stopped) whether the pet fell behind and sends it to a free
// tile near the owner (another player's pet in the plaza replays the route that player's client
// sent instead); it plays the pet's reactions, notices a stuck pet, follows an owner placed
// directly, keeps the pet's balloon over it and takes the pet off the field. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "field/grid/qm_field_path_finder.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

class QmObjectHandler;
class QmUIFieldBalloonInfo;
namespace rt {
class Transform;
}  // namespace rt

class QmPetAICtrl : public rt::Component {
 public:
  RT_DESCRIBED(QmPetAICtrl);
  enum class FollowType : int32_t { MYPET = 0, OTHERPET = 1 };
  static inline const std::string kStand = "Pet_stand01", kWalk = "Pet_walk01", kHappy = "Pet_happy01",
                                  kAngry = "Pet_angry01", kLevelUp = "Pet_levelup01", kOwnerSearch = "search_down";
  static constexpr float kFirstCheckSeconds = 0.1f;
  static constexpr float kCheckSeconds = 1.0f;
  static constexpr float kStuckSampleSeconds = 1.0f;
  static constexpr float kAngrySeconds = 8.0f;
  static constexpr float kDespawnSeconds = 1.5f;
  static constexpr float kDistanceFromOwner = 3.0f;

  // How far the pet lets its owner go before it follows (its manager's setting, given at spawn).
  float distanceFromOwner = kDistanceFromOwner;

  // ---- template settings
  rt::Ref<rt::Transform> TalkBtnPos;
  rt::Ref<rt::Transform> ActionPos;

  // ---- state
  rt::Ref<QmObjectHandler> OwnerHandler;
  rt::Ref<QmObjectHandler> PetHandler;
  bool isMyPet = false;
  bool OnOwnerMoving = false;
  bool OnPetMoving = false;
  float mPetAngryTime = 0;
  QmSegmentMap SquarePaths;
  rt::Vector2 OwnerTargetPosition;
  float lastTime = 0;
  rt::Vector3 lastPos;

  bool IsPetAngry() const { return mIsPetAngry; }
  void SetIsPetAngry(bool angry) { mIsPetAngry = angry; }
  std::shared_ptr<QmUIFieldBalloonInfo> UIBalloonInfo() const { return mWeakBalloon.lock(); }
  void SetUIBalloonInfo(const std::shared_ptr<QmUIFieldBalloonInfo>& balloon) { mWeakBalloon = balloon; }
  bool IsHaveBalloon() const { return !mWeakBalloon.expired(); }

  void Init(QmObjectHandler* owner, QmObjectHandler* pet, bool myPet, bool angry);
  void Reset();

  void OnOwnerMoveStart(QmObjectHandler* owner);
  void OnOwnerMoveComplete(QmObjectHandler* owner);
  void OnPetMoveStart() { OnPetMoving = true; }
  void OnPetMoveComplete();
  void MoveDirect(TileCoord tile);
  bool HasFollowRoutine() const { return m_Routine.IsRunning(); }

  void FollowToOnwer(FollowType type);
  // The own pet's route to a tile near the given one, for the other players; none without one.
  std::optional<QmSegmentMap> MoveOnSquare(TileCoord tile);
  void MoveOnSquareByPath(const QmSegmentMap& paths, float delay);
  // Another player's pet: the route that player's client sent, kept only when it is a route of
  // this grid walkable for the pet now.
  void SetSquarePaths(const QmSegmentMap& paths, float x, float y);
  void StopMoveByPath();
  void InitPostion();

  void PlayPetAnimation(const std::string& animation, bool force);
  bool IsPlayAnimation(const std::string& animation) const;
  void TouchAnimation();
  void GiveFoodAnimation();
  void LevelUpAnimation();

  void DespawnImmediate();
  // Goes after a short wait, run by the routine host (its manager), else at once.
  void DespawnUnit(rt::Component* routineHost);
  void SetActive(bool active);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  rt::Routine PlayPetAI();
  static rt::Routine Despawn(rt::Ref<QmPetAICtrl> self);
  void FaceOwner(bool withPetAnimation);
  void StuckCheck();
  void AngryCheck();
  bool NearTile(TileCoord around, int32_t from, int32_t to, TileCoord& found) const;

  bool mIsPetAngry = false;
  std::weak_ptr<QmUIFieldBalloonInfo> mWeakBalloon;
  rt::RoutineHandle m_Routine;
  std::shared_ptr<void> ownerMoves_, petMoves_;
};
