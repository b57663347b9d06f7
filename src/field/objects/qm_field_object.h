#pragma once
// Everything that stands on the tile field as an object: furniture on floors and walls, carpets,
// produce, collection farms and static scenery. Its footprint (AreaInfo) follows its tile, size and
// flip; objects put on its surface are its children and follow its flip and sorting.

#include <string>
#include <vector>

#include "field/depth/qm_field_depth_trigger.h"
#include "field/grid/qm_field_area_info.h"
#include "field/grid/qm_tile_status.h"

namespace rt {
class Renderer;
}

enum class eQmPutonAreaKind : int32_t { None = 0, Floor = 1, Wall = 2, Child = 3 };
enum class eQmFrontSide : int32_t { LEFT = 0, RIGHT = 1 };

class QmFieldObject : public QmFieldDepthTrigger {
 public:
  int32_t PresetItemID = 0;
  int32_t PresetCreateIndex = 0;
  int32_t SpawnUI_ItemID = 0;
  int32_t CurrentLockZoneID = 0;
  eQmFieldObjectKind ObjectKind = eQmFieldObjectKind::Furniture_Floor;
  bool IsFlatFloor = false;
  bool IsIgnoreSetSpriteDepth = false;
  QmFieldAreaInfo AreaInfo;
  int32_t PlaceWidth = 1;
  int32_t PlaceHeight = 1;
  eQmPutonAreaKind PutonAreaKind = eQmPutonAreaKind::None;
  QmFieldAreaInfo PutonAreaInfo;
  TileCoord PutonAreaStart;  // the surface's authored first tile
  int32_t PutonAreaWidth = 1;
  int32_t PutonAreaHeight = 1;
  rt::Color FieldVisibleColor = rt::Color::White();
  rt::Color InGameVisibleColor = rt::Color::White();

  // The place option of the kind: what tiles the object may stand on.
  virtual int32_t PlaceOption() const;
  virtual bool IsStaticObject() const { return false; }
  eQmFrontSide FrontSide() const { return mFrontSide; }
  void SetFrontSide(eQmFrontSide side) { mFrontSide = side; }

  // The own flag; the real flip also follows a put-on parent's own flag (one level).
  bool IsFlip() const { return mIsFlip; }
  bool RealFlip() const;
  void SetIsFlip(bool flip);
  QmFieldObject* PutonParent() const { return mPutonParent.Get(); }
  void SetPutonParent(QmFieldObject* parent);
  const std::vector<rt::Ref<QmFieldObject>>& PutonChildren() const { return mPutonChilds; }
  bool CheckAddPutonChild(const QmFieldObject* child, const QmFieldAreaInfo& area) const;
  bool CheckAddPutonChild2(const QmFieldObject* child, TileCoord putonTile) const;
  // The footprint of an object of this kind at start tile s with size w x h.
  static void SettingAreaInfo(QmFieldAreaInfo& area, eQmFieldObjectKind kind, bool flip, TileCoord s, int32_t w, int32_t h);
  void SetFieldRotation(rt::Vector3 rotation) { fieldRotation_ = rotation; }

  // Depth-sort answers
  bool IsUseDepthChecker() const override { return SpawnType() == eQmSpawnType::Field; }
  TileCoord GetFirstTileCoordinate() const override { return mMyCoord; }
  TileCoord GetLeftTileCoordinate() const override { return AreaInfo.Mid0; }
  TileCoord GetRightTileCoordinate() const override { return AreaInfo.Mid1; }
  TileCoord GetLastTileCoordinate() const override { return AreaInfo.EndCoord; }
  TileCoord::eWallKind GetWallKind() const override { return AreaInfo.WallKind(); }
  QmFieldDepthChecker* GetParentDepthChecker() const override { return PutonParent(); }
  bool IsDynamicObject() const override { return ObjectKind == eQmFieldObjectKind::Produce_Dynamic; }
  const QmFieldAreaInfo* GetMyAreaInfo() const override { return &AreaInfo; }
  eLayerKind GetRoomLayerKind() const override;
  void CalculateAreaInfo() override;
  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;
  void SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) override;
  rt::Color GetSpriteVisibleColor(eVisibleColor kind) const override;
  void SetSpriteVisibleColor(eVisibleColor kind, rt::Color color) override;
  bool RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) override;

  int32_t SortingOrderBack() const { return backOrder_; }
  int32_t SortingOrderFront() const { return frontOrder_; }

 protected:
  void Awake() override;
  // A destroyed object leaves the field's registry, so no list keeps it.
  void OnDestroy() override;

 private:
  void CollectRenderers();

  bool mIsFlip = false;
  eQmFrontSide mFrontSide = eQmFrontSide::LEFT;
  rt::Ref<QmFieldObject> mPutonParent;
  std::vector<rt::Ref<QmFieldObject>> mPutonChilds;
  bool childrenDirty_ = false;
  rt::Vector3 fieldRotation_{60, 0, 45};
  std::vector<rt::Renderer*> renderers_;  // the object's own pictures (not its put-on children's)
  int32_t backOrder_ = 0;
  int32_t frontOrder_ = 0;
};

// Scenery placed with the template: it blocks its tiles and never moves.
class QmFieldStaticObject : public QmFieldObject {
 public:
  bool IsStaticObject() const override { return true; }
};
