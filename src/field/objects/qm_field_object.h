#pragma once
// Everything that stands on the tile field as an object: furniture on floors and walls, carpets,
// produce, collection farms and static scenery. Its footprint (AreaInfo) follows its tile, size and
// flip; objects put on its surface are its children and follow its flip and sorting.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "field/depth/qm_field_depth_trigger.h"
#include "field/depth/qm_sorting_order_setting_info.h"
#include "field/grid/i_field_plane.h"
#include "field/grid/qm_field_area_info.h"
#include "field/grid/qm_tile_status.h"

class CDFieldObject;
class QmFieldActionCtrl;
class QmIndicatorCharMove;
namespace rt {
class Renderer;
class Transform;
}

enum class eQmPutonAreaKind : int32_t { None = 0, Floor = 1, Wall = 2, Child = 3 };
enum class eQmFrontSide : int32_t { LEFT = 0, RIGHT = 1 };

// Marks the node that carries an object's put-on surface ("PutonPos").
class QmFieldObjectPutOn : public rt::Component {};

// The object's own plane is its put-on surface: surface tile (x, y) starts at the surface node's
// local (x * TILE_SIZE_X, y * TILE_SIZE_Y, 0).
class QmFieldObject : public QmFieldDepthTrigger, public IFieldPlane {
  // What a depth sort's write and the save's passes read of every object stands first, side by
  // side: they visit thousands of objects from cold caches, a line each miss.
 protected:
  std::vector<QmSortingOrderSettingInfo> underDrawSortingOrderInfos;
  std::vector<QmSortingOrderSettingInfo> myDrawSortingOrderInfos;
  std::vector<QmSortingOrderSettingInfo> overDrawSortingOrderInfos;

 private:
  rt::Ref<QmFieldObject> mPutonParent;
  std::vector<rt::Ref<QmFieldObject>> mPutonChilds;
  // Only ever a QmIndicatorCharMove (SetIndicatorCharMove); sorted as the drawable it is.
  rt::Ref<QmFieldDepthChecker> mIndicatorCharMove;
  int32_t backOrder_ = 0;
  int32_t frontOrder_ = 0;
  bool mIsFlip = false;
  bool childrenDirty_ = false;
  bool sortingInfosBuilt_ = false;

 public:
  eQmFieldObjectKind ObjectKind = eQmFieldObjectKind::Furniture_Floor;
  bool IsFlatFloor = false;
  bool IsIgnoreSetSpriteDepth = false;
  QmFieldAreaInfo AreaInfo;
  int32_t PresetItemID = 0;
  int32_t PresetCreateIndex = 0;
  int32_t SpawnUI_ItemID = 0;
  int32_t CurrentLockZoneID = 0;
  int32_t PlaceWidth = 1;
  int32_t PlaceHeight = 1;
  eQmPutonAreaKind PutonAreaKind = eQmPutonAreaKind::None;
  QmFieldAreaInfo PutonAreaInfo;
  TileCoord PutonAreaStart;  // the surface's authored first tile
  int32_t PutonAreaWidth = 1;
  int32_t PutonAreaHeight = 1;
  rt::Color FieldVisibleColor = rt::Color::White();
  rt::Color InGameVisibleColor = rt::Color::White();

  // ---- Pictures (authored nodes) and the draw state that picks among them
  std::vector<rt::Ref<rt::GameObject>> underDrawObjects;
  rt::Ref<rt::GameObject> MyDrawObject;
  rt::Ref<rt::GameObject> MyFoodEmptyObject;
  std::vector<rt::Ref<rt::GameObject>> overDrawObjects;
  bool IsSpriteActive() const { return mIsSpriteActive; }
  // Shows each picture node exactly when active and the node is drawn in the current state.
  void SetSpriteActive(bool active);
  eQmFieldObjectDrawKind CurrentDrawKind() const { return mCurrentDrawKind; }
  void SetCurrentDrawKind(eQmFieldObjectDrawKind kind);
  // The own picture's renderer: the active one of the normal and food-empty pictures, else a
  // skeleton's.
  rt::Renderer* MyRenderer() const;
  bool IsCheckMyRenderer(const rt::GameObject* node) const;
  // The first own picture with a toolkit sprite, or none.
  const QmSortingOrderSettingInfo* ToolkitSpriteObject();
  const std::vector<QmSortingOrderSettingInfo>& UnderDrawSortingOrderInfos() { return InitSortingOrderInfos(), underDrawSortingOrderInfos; }
  const std::vector<QmSortingOrderSettingInfo>& MyDrawSortingOrderInfos() { return InitSortingOrderInfos(), myDrawSortingOrderInfos; }
  const std::vector<QmSortingOrderSettingInfo>& OverDrawSortingOrderInfos() { return InitSortingOrderInfos(), overDrawSortingOrderInfos; }

  // The place option of the kind: what tiles the object may stand on.
  virtual int32_t PlaceOption() const;
  virtual bool IsStaticObject() const { return false; }
  // A placed object of the home, as opposed to the template's scenery; its record, once bound.
  virtual bool IsPlacedObject() const { return false; }
  virtual const std::shared_ptr<CDFieldObject>& PlacedRecord() const;
  virtual eQmFrontSide FrontSide() const { return mFrontSide; }
  virtual void SetFrontSide(eQmFrontSide side) { mFrontSide = side; }

  // The own flag; the real flip also follows a put-on parent's own flag (one level).
  bool IsFlip() const { return mIsFlip; }
  bool RealFlip() const;
  void SetIsFlip(bool flip);
  void SetMyCoord(TileCoord coord) override;
  // A component whose late update draws from this object's tile, flip, spawn type and tint may
  // sleep once it has drawn: each set of one of them wakes every component watching.
  void WatchDrawnState(rt::Component& watcher);
  QmFieldObject* PutonParent() const { return mPutonParent.Get(); }
  void SetPutonParent(QmFieldObject* parent);
  const std::vector<rt::Ref<QmFieldObject>>& PutonChildren() const { return mPutonChilds; }
  bool CheckAddPutonChild(const QmFieldObject* child, const QmFieldAreaInfo& area) const;
  bool CheckAddPutonChild2(const QmFieldObject* child, TileCoord putonTile) const;
  // The footprint of an object of this kind at start tile s with size w x h.
  static void SettingAreaInfo(QmFieldAreaInfo& area, eQmFieldObjectKind kind, bool flip, TileCoord s, int32_t w, int32_t h);
  void SetFieldRotation(rt::Vector3 rotation) { fieldRotation_ = rotation; }

  // ---- Put-on surface (Floor and Wall surfaces only; Wall ones use their authored nodes)
  rt::Vector3 InitPutonTransLocalPos;
  rt::Vector3 InversePutonTransLocalPos;
  rt::Vector3 PutonTransScalePlus{1, 1, 1};
  rt::Vector3 PutonTransScaleMinus{-1, 1, 1};
  rt::Transform* PutonTrans() const { return mPutonTrans.Get(); }
  rt::Vector3 PutonPosition() const;
  // Makes sure a Floor surface's nodes exist and are mirrored against the object.
  void InitPutonTrans();
  bool RemovePutonTrans();
  void SettingPutonAreaRotation(rt::Vector3 eulerAngles);
  // One reused array, refilled by each call.
  const std::array<rt::Vector3, 4>& PutonAreaWorldCorners();
  rt::Plane Field_Plane() override;
  rt::Vector3 Field_LocalToWorld(rt::Vector3 local) override;
  rt::Vector3 Field_WorldToLocal(rt::Vector3 world) override;
  rt::Vector3 Field_PlaneWorldPos() override;
  using IFieldPlane::Field_LocalToWorld;
  using IFieldPlane::Field_WorldToLocal;
  // Where a child with that surface start tile stands (at the object's own depth).
  rt::Vector3 GetPutonPosByTileCoord(TileCoord tile);
  TileCoord GetPutonTileCoordByWorldPos(rt::Vector3 worldPos, bool shotRayCast);
  // The ray hits a tile of the surface area; the hit tile is written whenever the plane is hit.
  bool RayCastPutonArea(const rt::Ray& ray, bool wallMousePick, TileCoord& result);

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
  void PrefetchDepthWrite(int stage) const override;
  void SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) override;
  rt::Color GetSpriteVisibleColor(eVisibleColor kind) const override;
  void SetSpriteVisibleColor(eVisibleColor kind, rt::Color color) override;
  bool RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) override;
  // What the over-draw pictures report, the front one first.
  QmFieldDepthChecker* RayCastOver(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) override;
  // Lights are hidden while the object is shown in a window.
  bool IsHideRendererByUI(const rt::GameObject* node) const override;

  // The walkable tile around the object (its put-on parent's footprint for a put-on child)
  // nearest to `start`, the first one on ties; `found` and `nearTile` stay as they were when
  // none is walkable.
  void FindNearSurroundCoord(eQmWalkableKind kind, TileCoord start, TileCoord& nearTile, bool& found);

  // ---- Action spots: the active ones below the object when it wakes
  const std::vector<rt::Ref<QmFieldActionCtrl>>& ActionCtrls() const { return mActionCtrls; }
  bool isMultiChair = false;
  // Enabled spots without an attached character, in order.
  std::vector<QmFieldActionCtrl*> GetUsableActionCtrls() const;
  // The only spot of a one-spot list, else a random one; none for an empty list.
  static QmFieldActionCtrl* GetRandomUsableActionCtrl(const std::vector<QmFieldActionCtrl*>& list);
  // Detaches the character of every spot.
  void InitActionCtrls();

  // The move marker pointing at this object (placed objects only). A different marker re-applies
  // the object's last sorting, so the marker takes its place after the object's pictures at once.
  QmIndicatorCharMove* IndicatorCharMove() const;
  void SetIndicatorCharMove(QmIndicatorCharMove* indicator);

  int32_t SortingOrderBack() const { return backOrder_; }
  int32_t SortingOrderFront() const { return frontOrder_; }

 protected:
  void Awake() override;
  // The upgrade effect starts hidden.
  void Start() override;
  // Children whose parent moved on leave the list; the rest stand on their surface tiles.
  void Update() override;
  // Builds the under, own and over picture records once, on first need.
  void InitSortingOrderInfos();
  // The records take the layer and consecutive orders from depth (or one order each).
  static void WriteSortingInfos(std::vector<QmSortingOrderSettingInfo>& infos, const std::string& layer, int32_t& depth,
                                bool isPutonChild);
  static void WriteSortingInfosZPos(std::vector<QmSortingOrderSettingInfo>& infos, const std::string& layer,
                                    int32_t depth, rt::Vector3& zPos);
  // A destroyed object leaves the field's registry, so no list keeps it.
  void OnDestroy() override;
  void OnChangeSpawnType(eQmSpawnType spawnType) override;

 private:
  void SortDirtyChildren();
  bool HasSurfacePlane() const;
  void FindAuthoredPutonNodes();

  eQmFrontSide mFrontSide = eQmFrontSide::LEFT;
  rt::Vector3 fieldRotation_{60, 0, 45};
  std::vector<rt::Ref<QmFieldActionCtrl>> mActionCtrls;
  bool mIsSpriteActive = true;
  eQmFieldObjectDrawKind mCurrentDrawKind = eQmFieldObjectDrawKind::AlwaysDraw;  // Normal from start-up
  rt::Ref<rt::Transform> mPutonRoot;
  rt::Ref<rt::Transform> mPutonTrans;
  std::array<rt::Vector3, 4> mPutonAreaWorldCorners{};
  rt::Plane PutonFieldPlane;
  // The watchers are this object's own: a copy of the object starts with none.
  struct DrawnStateWatchers {
    std::vector<rt::Ref<rt::Component>> list;
    DrawnStateWatchers() = default;
    DrawnStateWatchers(const DrawnStateWatchers&) {}
    DrawnStateWatchers& operator=(const DrawnStateWatchers&) { return *this; }
  };
  DrawnStateWatchers drawnWatchers_;
  void WakeDrawnStateWatchers();
};

// Scenery placed with the template: it blocks its tiles and never moves.
class QmFieldStaticObject : public QmFieldObject {
 public:
  RT_DESCRIBED(QmFieldStaticObject);
  bool IsStaticObject() const override { return true; }
};
