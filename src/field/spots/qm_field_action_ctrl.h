#pragma once
// Action spots: places on a field object where a character sits, lies, uses a tool, opens a
// window or leaves the room. A spot holds at most one attached character, linked weakly both
// ways, and sorts it between the parts of its object. Shared spots carry an index unique in the
// loaded field; in the plaza and the guild square the own character sits only after the server
// has checked it in.
//
// The characters are reached through IQmSpotCharacter, which the characters fill; what an
// action reads and opens beyond the field (modes, windows, the shared spaces, NPC summons) is in
// qm_spot_world.h, and the crafting action in qm_field_action_ctrl_crafting.cpp.
//
// What reads the owning field object (its record, side, footprint and spots) is defined in
// qm_field_action_ctrl_owner.cpp.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "field/grid/tile_coord.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"

class CDFieldObject;
class IQmFieldActionSpot;
class QmFieldActionCtrl;
class QmFieldDepthChecker;
class QmFieldDepthTrigger;
class QmFieldObject;
namespace rt {
struct Ray;
struct RaycastHit;
}  // namespace rt
enum class FieldType : int32_t;

// A character as a spot sees it (the characters' object handler fills it).
class IQmSpotCharacter {
 public:
  enum class ePlayType : int32_t { Normal = 0, WithRandom = 1, CompleteNext = 2, AutoSetting = 3, ImmediateNext = 4 };

  virtual ~IQmSpotCharacter() = default;
  // None without a body.
  virtual QmFieldDepthTrigger* Body() = 0;
  virtual bool IsMyCharacter() const = 0;
  // The character's own link to its spot; the spot keeps it in step.
  virtual QmFieldActionCtrl* AttachTargetCtrl() const = 0;
  virtual void SetAttachTargetCtrl(QmFieldActionCtrl* spot) = 0;
  // A walk to the tile; with a spot, its action runs on arrival.
  virtual void WalkTo(TileCoord target, QmFieldActionCtrl* spot) = 0;
  virtual void SetStartAnimation(const std::string& name, ePlayType type, bool force, const std::string& previous) = 0;
  virtual void PlayAnimation(const std::string& name, ePlayType type) = 0;
  // The animation of a character that may not move there (Constants::DONT_MOVE_ANIMATION).
  virtual void PlayNoMoveAnimation() = 0;
  virtual void FaceFront(bool left) = 0;
  virtual void ClearFarmingTarget() = 0;
  // False when the character has no direct-move callback.
  virtual bool OnMoveDirectly(TileCoord tile) = 0;
  virtual void OnArrival() = 0;
};

// A crafting tool's upgrade came to its end: its progress balloon becomes its crafting balloon
// (the field's balloon panel answers it).
rt::Seam<std::function<void(const CDFieldObject&)>>& UpgradeFinishedBalloonSeam();

class QmFieldActionCtrl : public rt::Component {
 public:
  RT_DESCRIBED(QmFieldActionCtrl);
  enum class eMoveType : int32_t { None = 0, Instant = 1, Walk = 2 };
  enum class eActionType : int32_t {
    TargetToAttach = 0,
    Only_Animation = 1,
    RoomOut_Host = 2,
    RoomOut_Guest = 3,
    RoomOut_Npc = 4,
    Play_Crafting = 5,
    UI_BeginMode = 6,
    UI_EndMode = 7,
    UI_ShowWindow = 8,
    UI_HideWindow = 9,
    GoHome = 10,
    ShowLuckyBox = 11,
    PetTaming = 12,
    GoAssociation = 13,
  };
  static constexpr int32_t kNoCrafting = 14;  // the crafting kinds' Max
  using DoActionResultFunc = std::function<void(std::shared_ptr<CDFieldObject>)>;

  // ---- Authored
  eMoveType MoveType = eMoveType::Walk;
  eActionType ActionType = eActionType::TargetToAttach;
  int32_t CraftingType = kNoCrafting;
  std::string UIMode;
  std::string UIWindowType;
  int32_t CraftObjItemId = 0;
  int32_t LuckyBoxGroupId = 1;
  std::string mSortingLayerName = "Field";
  int32_t SortingOrder = 0;
  std::string animStateName;
  bool IsLookRightSide = false;
  int32_t SquareObjectIcon = 0;

  // The UI mode the first spot under `owner` begins, when that spot begins one.
  static std::optional<std::string> FirstSpotBeginMode(rt::Component& owner);

  QmFieldDepthChecker* ParentOwner() const;
  QmFieldObject* ParentFieldObject() const;
  const std::string& SortingLayerName() const { return mSortingLayerName; }
  std::shared_ptr<IQmSpotCharacter> AttachedHandler() const { return mWeakAttachedHandler.lock(); }
  void SetAttachedHandler(const std::shared_ptr<IQmSpotCharacter>& handler);

  void DoActionStart(const std::shared_ptr<IQmSpotCharacter>& handler, TileCoord target, bool targetValid,
                     DoActionResultFunc resultFunc);
  void DoAction(const std::shared_ptr<IQmSpotCharacter>& handler);
  // True when the current field forbids an instant action here.
  bool DoActionByFieldType(IQmSpotCharacter* handler) const;
  void DoCrafting(const std::shared_ptr<IQmSpotCharacter>& handler);
  virtual void DoAnimation(const std::shared_ptr<IQmSpotCharacter>& handler);
  virtual void DoAttach(const std::shared_ptr<IQmSpotCharacter>& handler, IQmSpotCharacter::ePlayType playType);
  void DoAttachAction(const std::shared_ptr<IQmSpotCharacter>& handler, IQmSpotCharacter::ePlayType playType);
  virtual bool IsAttachImmediate(const std::shared_ptr<IQmSpotCharacter>& handler);
  void DoSummonNPCAction(const std::string& animName, QmFieldObject* parent);
  // The kept result function, called once.
  void CallResultFunc(std::shared_ptr<CDFieldObject> record);
  // The spot as the end of a walk (QmFieldDepthTrigger::MoveByPath): the marker points at its
  // placed object's balloon position, else at the spot; on arrival the spot acts for `character`
  // (a weak link: a character gone by then gets nothing).
  std::shared_ptr<IQmFieldActionSpot> AsWalkTarget(const std::shared_ptr<IQmSpotCharacter>& character);

  // An upgrade of the owning placed object whose time has come is finished on the player's
  // record, and the owner's upgrade effect is shown exactly while an upgrade runs. Every frame
  // while one runs (and once after), and when the upgrade balloon's countdown ends.
  void CheckFinishUpgrade();

  // The spot draws nothing: it hands its place in the owner's sorting to the attached body.
  void SetSpriteDepth(const std::string& sortingLayerName, int32_t& depth);
  void SetSpriteZPos(const std::string& sortingLayerName, int32_t depth, rt::Vector3& zPos);
  // A spot is never hit by a touch ray of its own.
  QmFieldDepthChecker* RayCastOver(int32_t /*kind*/, const rt::Ray& /*ray*/, rt::RaycastHit& /*hitInfo*/) const {
    return nullptr;
  }

  // With no upgrade running the per-frame check sleeps until an upgrade starts on any record or
  // its object takes or drops a record: this wakes the sleeping checks of `object`'s spots.
  static void WakeUpgradeChecks(const QmFieldObject& object);

  // The room-out spots of the loaded field, by kind (none when not registered).
  static QmFieldActionCtrl* RoomOutSpot(eActionType kind);
  static void ResetRegistrations();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void PlayStartAnimation(IQmSpotCharacter& handler);

  // The owner, with what it is besides a depth checker found once: the upgrade check asks every
  // frame, and an object's kind does not change while it lives (all three share its life).
  void SetParentOwner(QmFieldDepthChecker* owner);
  void SleepUpgradeCheck();
  static void WakeSleepingChecks(const QmFieldObject* of);  // null: every one
  rt::Ref<QmFieldDepthChecker> mParentOwner;
  rt::Ref<QmFieldObject> mParentFieldObject;
  rt::Ref<QmFieldDepthTrigger> mParentBody;
  std::weak_ptr<IQmSpotCharacter> mWeakAttachedHandler;
  DoActionResultFunc m_ResultFunc;
};

class QmFieldSharedActionCtrl : public QmFieldActionCtrl {
 public:
  RT_DESCRIBED(QmFieldSharedActionCtrl);
  int32_t Index = 0;

  static QmFieldSharedActionCtrl* GetActionCtrl(int32_t index);
  bool IsAttachImmediate(const std::shared_ptr<IQmSpotCharacter>& handler) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
