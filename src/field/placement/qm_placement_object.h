#pragma once
// A placed item of a home: furniture, wall items, carpets, farm plots and produce standing on a
// field. It is a field object bound to its field-object record (keys, item row, place options),
// spawned and returned by the object pool, and it writes its tile, flip and zones back into the
// record when the edit is saved.
//
// Its parts of one purpose are classes of their own that it holds, each with its data:
//   QmPlacementFarm       (qm_placement_farm)        the farm's queries and ampoules, wandering,
//                                                    the harvest balloon
//   QmFarmingActionChars  (qm_farming_action_chars)  the characters farming at it
//   QmPlacementTouch      (qm_placement_touch)       the press and the long touch's timing
// and the methods the room objects name stay here, handing over to their part. What needs the
// object itself is grouped by purpose, one file each:
//   qm_placement_object.cpp            the described record, the template, loading and saving
//   qm_placement_object_binding.cpp    keys, item and capabilities, the field's questions,
//                                      binding the record, the pool's spawn and return
//   qm_placement_object_move.cpp       edit geometry and movement
//   qm_placement_object_view.cpp       view modes, tint and alpha, footprint and outline
//   qm_placement_object_animation.cpp  skeleton states and the placement animations
//   qm_placement_object_farming.cpp    farm status changes, the harvest balloon, the hand-over
//                                      to the farm and the characters
//   qm_placement_object_depth.cpp      the drawing writes of the depth sort
//   qm_placement_object_touch.cpp      presses, taps, summons and ray casts
// Each section below names its file. The seams a placed object asks are defined beside their
// interfaces (qm_placed_object_farming.cpp, qm_placed_object_taps.cpp).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "context/home/cd_farm.h"
#include "field/objects/qm_field_object.h"
#include "field/objects/qm_placement_anim_info.h"
#include "field/placement/qm_farming_action_chars.h"
#include "field/placement/qm_placement_farm.h"
#include "field/placement/qm_placement_touch.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"

class CDFieldObject;
class QmFieldArea;
class FlatTileCtrl;
class OutlineCtrl;
class IQmFarmingActionChar;
class IQmPlacedBalloon;
class IQmPlacedSkeleton;
namespace Quenmar::GameData {
class DBC_ItemData;
enum class Ref_AnimationLists : int32_t;
}

// Per-template option bits.
enum class eQmPlacementOption : int32_t {
  None = 0,
  IgnorePerformenceOption = 1,
  IngameVisibleColorIsWhite = 2,
  UIDirISFlip = 4,
  ForceFurnitureCarpetLayer = 8,
};

// The field's view modes.
enum class ViewModeType : int32_t { NORMAL = 0, CARPET = 1, FLAT = 2 };

// The template a record is shown with: the item's resource name in the bundle of its place type.
struct QmPlacementTemplate {
  eBundleNameType bundle = eBundleNameType::None;
  std::string name;
};
QmPlacementTemplate TemplateOf(const CDFieldObject& data);

class QmPlacementObject : public QmFieldObject {
 public:
  RT_DESCRIBED(QmPlacementObject);
  // The placed object a seam hands over, as its game object or as the component itself; none
  // for another or a destroyed object.
  static QmPlacementObject* Of(rt::Object* object);

  // What the sort's writes, the outlines' walks and the save read of every object, first.
 private:
  std::shared_ptr<CDFieldObject> contextData_;
  rt::Ref<FlatTileCtrl> flatTile_;
  rt::Ref<OutlineCtrl> outLine_;
  QmFarmingActionChars farmingChars_;
  // The zones the last record write found for the footprint, with what they rest on: the tiles
  // asked, the wall side and the field's zone facts then (their epoch; 0 keeps none). A write
  // whose inputs match takes them instead of walking the field's areas again.
  struct KeptZones {
    uint64_t factsEpoch = 0;
    TileCoord first, last;
    TileCoord::eWallKind wall = TileCoord::eWallKind::None;
    int32_t startZone = 0, endZone = 0, startGroup = 0, endGroup = 0;
  };
  KeptZones keptZones_;

 public:
  int32_t CustomPlacementOption = 0;
  eBundleNameType LoadedBundleNameType = eBundleNameType::None;
  std::string LoadedTemplateName;
  int32_t placeLocate = 0;  // Type_ItemPlaceLocateType: floor 0, wall 1
  bool isSpawnedSummonNPC = false;
  bool LockSummonNPC = false;
  rt::Vector3 originPosition;
  float Alpha = 1.0f;

  // ---- The parts
  QmPlacementFarm& Farm() { return farm_; }
  const QmPlacementFarm& Farm() const { return farm_; }
  QmPlacementTouch& Touch() { return touch_; }
  const QmPlacementTouch& Touch() const { return touch_; }

  // ---- Keys, item and capabilities (_binding.cpp)
  const std::shared_ptr<CDFieldObject>& contextData() const { return contextData_; }
  bool IsPlacedObject() const override { return true; }
  const std::shared_ptr<CDFieldObject>& PlacedRecord() const override { return contextData_; }
  int64_t FieldObject_UniqueKey() const;
  int64_t FieldObject_ClientKey() const;
  const Quenmar::GameData::DBC_ItemData* dbcItemData() const;
  bool isMove() const;
  bool isSell() const;
  bool isKeep() const;
  bool CheckUpgradeStatus() const;
  bool IsSameResourceName(const CDFieldObject& data) const;
  bool IsSameResourceNameWithPos(const CDFieldObject& data) const;
  QmFieldArea* GetCurrentFieldArea() const;
  bool HasCustomOption(eQmPlacementOption bit) const { return (CustomPlacementOption & static_cast<int32_t>(bit)) != 0; }

  // ---- Binding and loading (_binding.cpp), saving (qm_placement_object.cpp)
  void SetContextData(std::shared_ptr<CDFieldObject> data);
  void ClearContextData();
  void LoadData();
  void GetSaveData();
  void SetPositionByMyCoord();
  void UpdateCoordData();
  // `matched` receives the area the first tile's zone came from; handing it to the last tile's
  // lookup spares a second walk up to the zone when both tiles stand in that area.
  int32_t GetZoneByFirstTileCoord(TileCoord tile, TileCoord::eWallKind wallKind,
                                  const QmFieldArea** matched = nullptr) const;
  int32_t GetZoneByLastTileCoord(TileCoord tile, TileCoord::eWallKind wallKind, int32_t startZone,
                                 const QmFieldArea* startArea = nullptr) const;
  // The zones the two lookups above give the footprint's first and last tile (the put-on
  // parent's first tile for both, for a child), as the record's save finds them; returns that
  // first tile.
  TileCoord FootprintZones(int32_t& startZone, int32_t& endZone) const;
  // Every object's kept zones found again at its next record write (the field's zones changed
  // in a way their facts do not show, or a check wants the full walk).
  static void ForgetKeptZones();
  // A tapped farm asks the field's camera to glide to it (the node to centre, the seconds) before
  // its window shows.
  static rt::Sink<void(rt::Transform* target, float seconds)> OnCameraFocus();

  // ---- Pool life (_binding.cpp; objects with more of their own extend both)
  virtual void OnSpawned();
  virtual void OnDespawned();
  void SetSpriteActive(bool active);
  bool SpriteActive() const { return spriteActive_; }

  // ---- Edit geometry and movement (_move.cpp; SetAlpha in _view.cpp)
  void EditModeOn();
  void EditModeOff();
  bool ObjectFlip(bool setArrow);
  void RevertPosition();
  void SetMyCoordByPosition();
  bool CheckFieldObjectMove(TileCoord tile, bool includeInActive);
  bool GetNearPlacementTileCoord(TileCoord first, int32_t maxFindSide, TileCoord& result);
  const std::array<rt::Vector3, 4>& GetPositionForFlatTile();
  const std::array<rt::Vector3, 4>& GetPositionForArrow();
  // The centre of its own collider's bounds; the zero vector without a collider.
  rt::Vector3 GetColliderCenter() const;
  // The in-game tint keeps its colour and takes this alpha.
  void SetAlpha(float alpha);

  // ---- View modes, footprint and outline (_view.cpp; UpdateWandering in _farming.cpp)
  ViewModeType CurrentObjectViewMode = ViewModeType::NORMAL;
  void SetViewMode(ViewModeType mode);
  void SetNormalMode();
  void SetCarpetMode();
  void SetFlatMode();
  void initViewMode();
  // The footprint tile, made on the first load (never on a friend's home); none without one.
  FlatTileCtrl* flatTile() const;
  OutlineCtrl* outLine() const;
  void SetFlatTileActive(bool show);
  void SetFlatTileLayerKind(eLayerKind kind);
  void UpdateFlatTilePosition();
  void initOutLine();
  void SetOutLineActive(bool active);
  void RemoveOutline();
  void SetSpriteVisibleColor(eVisibleColor kind, rt::Color color) override;
  // Produce that wanders stands still while the registry holds any wandering lock.
  void UpdateWandering(bool animationChanged);
  bool IsWandering() const { return farm_.IsWandering(); }

  // ---- Farming (_farming.cpp) and placement animations (_animation.cpp)
  // Animation names set by code; without them the object's own QmPlacementAnimInfo component, as
  // its template has it (AnimNames).
  std::shared_ptr<const QmPlacementAnimInfo> AnimInfo;
  // The names in use: none for an object without any.
  const QmPlacementAnimInfo* AnimNames() const;
  eQmPlacementAnimState LastPlacementAnimState = eQmPlacementAnimState::None;
  bool GetFarmId(int32_t& farmId) const { return farm_.GetFarmId(farmId); }
  bool IsEqualFarm(const QmPlacementObject* other) const;
  bool IsEqualFarm(int32_t farmId) const { return farm_.IsEqualFarm(farmId); }
  bool IsPossibleUseAmpoule(int32_t ampouleItemId) const { return farm_.IsPossibleUseAmpoule(ampouleItemId); }
  bool IsPossibleUseAmpouleByCDFarm(int32_t ampouleItemId, const CDFarm* farm) const {
    return farm_.IsPossibleUseAmpouleByCDFarm(ampouleItemId, farm);
  }
  bool IsPossibleUseAmpouleWithReservedFarm(int32_t ampouleItemId) const {
    return farm_.IsPossibleUseAmpouleWithReservedFarm(ampouleItemId);
  }
  void UpdateByFarmingInfo();
  bool IsFarmingActionRowStand() const { return farm_.IsFarmingActionRowStand(); }
  using ePlayType = int32_t;  // IQmPlacedSkeleton::ePlayType as a number (keeps this header light)
  static constexpr ePlayType PlayNormal = 0;
  static constexpr ePlayType PlayAutoSetting = 3;
  void SetAniState(eQmPlacementAnimState state, bool force, ePlayType playType);
  void SetAniState(Quenmar::GameData::Ref_AnimationLists entry, ePlayType playType, bool force);
  void SetAniState(const std::string& animation, ePlayType playType, bool force);
  void SetAniStateByFarmingStatus(CDFarm::eStatus status, bool isSelect, bool isWalk, bool force, bool reset);
  float GetAniDuration(eQmPlacementAnimState state) const;
  void PlayFarmingCompleteAnimation(Quenmar::GameData::Ref_AnimationLists ani);
  void PlayFarmingCompleteIdleAnimation();
  std::string StandAnimation() const override;
  std::string WalkAnimation() const override;
  void AddFarmingActionChar(const std::shared_ptr<IQmFarmingActionChar>& character);
  void RemoveFarmingActionChar(const std::shared_ptr<IQmFarmingActionChar>& character);
  size_t FarmingActionCharCount() const { return farmingChars_.Count(); }
  // The harvest balloon the object keeps; none when it has none.
  const std::shared_ptr<IQmPlacedBalloon>& FarmingBalloon() const { return farm_.FarmingBalloon(); }
  // Produce wanders only while its farm grows (Produce1, Produce2).
  void StartWandering(bool animationChanged);
  void StopWandering();

  // ---- Drawing writes (_depth.cpp): the object's pictures, then the characters farming at it, then a gap.
  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;
  void PrefetchDepthWrite(int stage) const override;
  void SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) override;

  // ---- Touch and taps (_touch.cpp)
  bool OnDownObject() override;
  bool OnReleaseObject(bool isCancel) override;
  bool CheckRayCastKind(eQmRayCastKind kind) const override;
  bool RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) override;
  void CheckLongTouch();
  void LongTouchProcess(float pressSeconds);
  void ResetLongTouch();
  bool ReleaseObject(bool isCancel);
  void OnClicked_UIBalloon();

  // QmFieldObject (_binding.cpp)
  int32_t PlaceOption() const override;
  eQmWalkableKind MyWalkableKind() const override;
  void OnChangeSpawnType(eQmSpawnType spawnType) override;
  // The attached object sorts above the field; some templates always sort with the carpets.
  eLayerKind GetRoomLayerKind() const override;

  // The tile and flip the object had when its edit began (cancel puts it back).
  TileCoord FirstTileAtLoad() const { return {zoneFirst_.x, zoneFirst_.y}; }

 protected:
  void OnDestroy() override;  // _binding.cpp
  void Update() override;     // _touch.cpp
  // A subclass whose Update has work of its own every frame keeps the placed object's awake.
  virtual bool UpdatesEveryFrame() const { return false; }

 private:
  // qm_placement_object.cpp
  void init();
  // Both lookups from one walk of the field's areas.
  void ZonesOfTiles(TileCoord first, TileCoord last, int32_t& startZone, int32_t& endZone) const;
  // _view.cpp
  void initFlatTile();
  bool CanFlatMode() const;
  // _touch.cpp
  bool ShownInView() const;
  bool DispatchTap();
  void Summon();
  static rt::Routine SummonSettle(rt::Ref<QmPlacementObject> self, bool dismissing);
  // _farming.cpp
  void OnFarmStatusChanged(CDFarm::eStatus prev, CDFarm::eStatus cur);
  void AddFarmingBalloon(bool showAction);
  bool WanderingLocked() const;
  // _animation.cpp
  IQmPlacedSkeleton* PlacedSkeleton() const;

  int64_t m_FieldObject_UniqueKey = 0;
  int64_t m_FieldObject_ClientKey = 0;
  bool spriteActive_ = true;
  TileCoord zoneFirst_;
  rt::Ref<QmFieldObject> lastPutonParent_;
  int64_t lastParentClientKey_ = 0;
  int64_t lastParentUniqueKey_ = 0;
  std::array<rt::Vector3, 4> flatTilePosArray_{};
  std::array<rt::Vector3, 4> arrowPosArray_{};
  QmPlacementFarm farm_{contextData_};
  QmPlacementTouch touch_;
};
