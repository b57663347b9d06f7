#pragma once
// A placed item of a home: furniture, wall items, carpets, farm plots and produce standing on a
// field. It is a field object bound to its field-object record (keys, item row, place options),
// spawned and returned by the object pool, and it writes its tile, flip and zones back into the
// record when the edit is saved.

#include <array>
#include <memory>
#include <string>

#include "field/objects/qm_field_object.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "runtime/engine/routine.h"

class CDFieldObject;
class QmFieldArea;
namespace Quenmar::GameData {
class DBC_ItemData;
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
  eBundleNameType LoadedBundleNameType = eBundleNameType::None;
  std::string LoadedTemplateName;
  bool mIsClickThisITem = false;
  bool mIsHoldThisItem = false;
  int32_t CustomPlacementOption = 0;
  int32_t placeLocate = 0;  // Type_ItemPlaceLocateType: floor 0, wall 1
  bool isSpawnedSummonNPC = false;
  bool LockSummonNPC = false;
  bool longPressDetected = false;
  bool newTouch = false;
  bool isSelectFromFlatTile = false;
  rt::Vector3 originPosition;
  bool IsWanderingMode = false;
  float Alpha = 1.0f;

  // ---- Keys, item and capabilities
  const std::shared_ptr<CDFieldObject>& contextData() const { return contextData_; }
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

  // ---- Binding, loading and saving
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

  // ---- Pool life
  void OnSpawned();
  void OnDespawned();
  void SetSpriteActive(bool active);
  bool SpriteActive() const { return spriteActive_; }

  // ---- Edit geometry and movement
  void EditModeOn();
  void EditModeOff();
  bool ObjectFlip(bool setArrow);
  void RevertPosition();
  void SetMyCoordByPosition();
  bool CheckFieldObjectMove(TileCoord tile, bool includeInActive);
  bool GetNearPlacementTileCoord(TileCoord first, int32_t maxFindSide, TileCoord& result);
  const std::array<rt::Vector3, 4>& GetPositionForFlatTile();
  const std::array<rt::Vector3, 4>& GetPositionForArrow();
  // The in-game tint keeps its colour and takes this alpha.
  void SetAlpha(float alpha);

  // ---- View modes (qm_placement_object_view.cpp). No footprint tile is made yet, so every object
  // is one that cannot be replaced by its footprint in the flat view.
  ViewModeType CurrentObjectViewMode = ViewModeType::NORMAL;
  void SetViewMode(ViewModeType mode);
  void SetNormalMode();
  void SetCarpetMode();
  void SetFlatMode();
  void initViewMode();
  // Produce that wanders stands still while the registry holds any wandering lock.
  void UpdateWandering(bool animationChanged);
  bool IsWandering() const { return wandering_; }

  // ---- Touch and taps
  bool OnDownObject() override;
  bool OnReleaseObject(bool isCancel) override;
  bool CheckRayCastKind(eQmRayCastKind kind) const override;
  bool RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) override;
  void CheckLongTouch();
  void LongTouchProcess(float pressSeconds);
  void ResetLongTouch();
  bool ReleaseObject(bool isCancel);
  void OnClicked_UIBalloon();

  // QmFieldObject
  int32_t PlaceOption() const override;
  eQmWalkableKind MyWalkableKind() const override;
  void OnChangeSpawnType(eQmSpawnType spawnType) override;
  // The attached object sorts above the field; some templates always sort with the carpets.
  eLayerKind GetRoomLayerKind() const override;

  // The tile and flip the object had when its edit began (cancel puts it back).
  TileCoord FirstTileAtLoad() const { return {zoneFirst_.x, zoneFirst_.y}; }

 protected:
  void OnDestroy() override;
  void Update() override;

 private:
  void init();
  bool ShownInView() const;
  bool DispatchTap();
  void Summon();
  static rt::Routine SummonSettle(rt::Ref<QmPlacementObject> self, bool dismissing);

  std::shared_ptr<CDFieldObject> contextData_;
  int64_t m_FieldObject_UniqueKey = 0;
  int64_t m_FieldObject_ClientKey = 0;
  bool spriteActive_ = true;
  bool wandering_ = false;
  TileCoord zoneFirst_;
  rt::Ref<QmFieldObject> lastPutonParent_;
  int64_t lastParentClientKey_ = 0;
  int64_t lastParentUniqueKey_ = 0;
  std::array<rt::Vector3, 4> flatTilePosArray_{};
  std::array<rt::Vector3, 4> arrowPosArray_{};
};
