#pragma once
// The manager of the loaded field: the tilted tile plane and its matrices, the grid of tile
// records, world and screen positions to tiles and back, areas, zones and tile status, and the
// registry of field objects with its position checks and walkable searches (what touches the
// objects themselves is in qm_field_tile_mgr_objects.cpp). It lives on the root of the field
// template and dies with it.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/i_field_plane.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_screen_rays.h"
#include "field/grid/qm_field_tile_info.h"
#include "runtime/base/random.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/matrix4x4.h"
#include "runtime/engine/math/vector2.h"

enum class eQmUIMode : int32_t;
class QmFieldActionCtrl;
class QmFieldArea;
class QmFieldAreaInfo;
class QmFieldObject;
struct QmFieldStatusBook;
struct QmTileRect;
class QmFieldVisible;
class QmFieldZone;
namespace rt {
class Transform;
}

enum class eQmFieldZValue : int32_t { Original = 0, Zero = 1, Object = 2 };

class QmFieldTileMgr : public rt::Component, public IFieldPlane {
 public:
  RT_DESCRIBED(QmFieldTileMgr);
  // ---- Authored with the template
  int32_t FieldID = 0;
  rt::Vector3 FieldRotation{60, 0, 45};
  TileCoord RealStartCoord;
  TileCoord RealEndCoord;
  TileCoord EditStartCoord{-10, -10};
  TileCoord EditEndCoord{10, 10};
  int32_t XMinusY_LimitMin = -100;
  int32_t XMinusY_LimitMax = 100;
  std::vector<QmFieldTileInfo> TileInfos;
  rt::Ref<rt::Transform> mScrollAreaLeftTop;
  rt::Ref<rt::Transform> mScrollAreaRightBottom;
  float Field_Zoomfactor = 0;
  rt::Vector2 Field_ZoomLimit{0, 0};
  rt::Vector2 Field_ZoomBuffer{0, 0};

  // ---- Computed
  bool InitFieldPlane = false;
  rt::Plane FieldPlane;

  static QmFieldTileMgr* Get();

  const rt::Matrix4x4& Field_LocalToWorldMatrix();
  void SetField_LocalToWorldMatrix(const rt::Matrix4x4& m) { m_Field_LocalToWorldMatrix = m; }
  const rt::Matrix4x4& Field_WorldToLocalMatrix();
  void SetField_WorldToLocalMatrix(const rt::Matrix4x4& m) { m_Field_WorldToLocalMatrix = m; }
  rt::Vector3 TileCenterDir();
  int32_t FieldWidth() const { return mGapCoord.x; }
  int32_t FieldHeight() const { return mGapCoord.y; }
  TileCoord RealCenterCoord() const;
  const std::array<rt::Vector3, 4>& RealWorldCorners();

  void CalculateFieldPlane();
  void CalculateGridRectPos();

  // IFieldPlane
  rt::Plane Field_Plane() override { return FieldPlane; }
  rt::Vector3 Field_LocalToWorld(rt::Vector3 local) override;
  rt::Vector3 Field_WorldToLocal(rt::Vector3 world) override;
  rt::Vector3 Field_PlaneWorldPos() override;
  using IFieldPlane::Field_LocalToWorld;
  using IFieldPlane::Field_WorldToLocal;

  rt::Vector3 GetWorldPosByTileCoord(TileCoord coord, eQmFieldZValue zValue);
  static TileCoord GetTileCoordByLocalPos(rt::Vector3 local);
  static TileCoord GetTileCoordByLocalPos(rt::Vector3 local, rt::Vector3& remainder);
  bool CheckInRealArea(TileCoord coord) const;
  bool RayCastToPlane(rt::Vector3 worldPos, rt::Vector3& point);
  bool RayCastToPlane(const rt::Ray& ray, rt::Vector3& point);
  TileCoord GetTileCoordByWorldPos(rt::Vector3 worldPos, bool shotRayCast);
  TileCoord GetTileCoordByScreenPos(rt::Vector3 screenPos);
  QmFieldTileInfo* GetTileInfo(TileCoord coord);
  const QmFieldTileInfo* GetTileInfo(TileCoord coord) const;
  QmFieldTileInfo* GetTileInfo(int32_t x, int32_t y) { return GetTileInfo(TileCoord{x, y}); }
  QmFieldTileInfo* GetTileInfoByIndex(int32_t index);
  QmFieldTileInfo* GetTileInfoByWorldPos(rt::Vector3 worldPos) { return GetTileInfo(GetTileCoordByWorldPos(worldPos, true)); }
  QmFieldTileInfo* GetTileInfoByScreenPos(rt::Vector3 screenPos, TileCoord& tile, TileCoord& floorTile,
                                          bool ignoreZoneVisible);
  // The shared outline array: the next query overwrites it.
  const std::array<rt::Vector3, 4>& GetAreaWorldCorners(bool isWall, TileCoord start, TileCoord end, int32_t expand,
                                                        bool zAtField);
  const std::array<rt::Vector3, 4>& GetAreaWorldCorners(const QmFieldAreaInfo& area, int32_t expand, bool zAtField);
  void GetScrollLimit(rt::Transform*& leftTop, rt::Transform*& rightBottom) const;
  const std::array<rt::Vector3, 4>& GetScrollLimitCorners() const;
  IQmFieldPathFinder& PathFinder();

  // ---- Areas, zones and status
  const std::vector<QmFieldArea*>& FieldAreas();
  const std::map<int32_t, QmFieldZone*>& FieldZones() const { return mZoneDic; }
  bool GetFieldZone(int32_t id, QmFieldZone*& zone) const;
  std::vector<QmFieldZone*> GetZoneList() const;
  std::vector<int32_t> GetOpenZoneIdList() const;
  const std::vector<QmFieldArea*>* GetZoneAreaList(int32_t zoneId) const;
  void SetZoneState(int32_t zoneId, eQmZoneState state);
  void SetZonePresetState(int32_t zoneId, eQmZoneState state);
  bool IsAreaCounting(const QmFieldArea* area, bool ignoreZoneVisible) const;
  std::vector<QmFieldArea*> GetAreaList(bool ignoreZoneVisible, const std::vector<eQmFieldAreaKind>& kinds);
  std::vector<QmFieldArea*> CheckInAreas(TileCoord tile, bool ignoreZoneVisible, bool wallMousePick,
                                         const std::vector<eQmFieldAreaKind>& kinds);
  // The same into a list the caller keeps, so a caller asking for every record makes none.
  void CheckInAreas(TileCoord tile, bool ignoreZoneVisible, bool wallMousePick,
                    const std::vector<eQmFieldAreaKind>& kinds, std::vector<QmFieldArea*>& list);
  void CalculateStatusByArea(bool ignoreZoneVisible);
  void CalculateStatusByFieldObject(bool withProduceDynamic);
  // The same result from the tiles under the objects given and under every object whose footprint
  // or layer kind changed since (each field object's tiles are kept): the rest is left as the
  // last pass made it. A full pass where the kept tiles do not hold (objects registered or let
  // go, other tiles, the other produce setting, too many changes).
  void UpdateStatusByFieldObjects(std::initializer_list<QmFieldObject*> touched, bool withProduceDynamic);
  void SettingPathFinder_Walkables(bool withProduceDynamic);
  void CollectChildZones();
  int32_t GetTileStatus(TileCoord tile, bool withBase, bool withArea, bool withFieldObject) const;
  int32_t GetTileStatusByFieldObject(TileCoord tile, bool includeInActive);
  bool GetTileWalkableWithArea(TileCoord tile, bool includeInActive) const;
  void UpdatePathFinder();
  const std::vector<QmFieldVisible*>& Visibles() const { return mVisibles; }
  void UpdateZoneVisible();

  // ---- Field-object registry and searches
  bool RegistFieldObject(QmFieldObject* object, bool immediateUpdateStatus);
  bool UnRegistFieldObject(QmFieldObject* object, bool immediateUpdateStatus);
  const std::vector<QmFieldObject*>& GetFieldObjects(bool ignoreZoneVisible);
  void ClearFieldObjects();
  bool CheckFieldObjectMove(QmFieldObject* object, bool includeInActive);
  bool CheckFieldObjectMove(eQmFieldObjectKind kind, int32_t placeOptions, QmFieldAreaInfo& footprint,
                            bool includeInActive, const std::vector<QmFieldObject*>& ignore);
  bool CheckFieldObjectPosition(QmFieldObject* object, bool includeInActive, const std::vector<QmFieldObject*>& ignore);
  bool CheckDynamicObjectPosition(QmFieldObject* object, bool includeInActive);
  std::vector<QmFieldObject*> CheckInFieldObjets(TileCoord tile, bool includeInActive, bool wallMousePick);
  // The first registered object whose put-on surface the ray hits, with the surface tile; none when
  // no surface is hit.
  QmFieldObject* RayCastToPutonArea(const rt::Ray& ray, bool includeInActive, TileCoord& tile);
  // The first registered object, in registry order, whose own ray cast of that kind hits.
  QmFieldObject* RayCastToObject(QmFieldDepthChecker::eQmRayCastKind kind, const rt::Ray& ray, bool includeInActive);
  bool GetNearWalkableTileCoord(eQmWalkableKind kind, TileCoord tile, TileCoord origin, int32_t minSide,
                                int32_t maxSide, TileCoord& result, int32_t matchingCount);
  bool GetRandomWalkableTileCoord(eQmWalkableKind kind, bool ignoreZoneVisible, TileCoord& result,
                                  const std::vector<eQmFieldAreaKind>& kinds);
  int32_t FindFieldObjectZoneID(QmFieldObject* object);
  // Tiles where new gathering spots may appear (forest or beach by type); none for a count of 0.
  std::optional<std::vector<TileCoord>> GetNewGatherFarmTileCoords(int32_t gatherFarmType, int32_t count);
  std::vector<QmFieldObject*> FieldStaticObjectList;
  // The action spots of the template that are active when the field wakes.
  std::vector<QmFieldActionCtrl*> FieldActionCtrlList;
  // Whether one of them begins the UI mode.
  bool IsExistUIModeObject(eQmUIMode mode) const;
  // Whether one of them crafts with an item of the group and at least the grade (0: any); never
  // for group 0.
  bool IsExistCraftingObject(int32_t groupId, int32_t grade) const;
  bool IsChanged_FieldObjects = false;

  // ---- Authoring: operations that produce a consistent template (the running game never calls them)
  bool SettingRealArea(TileCoord start, TileCoord end);
  static void GetBrushCoord(TileCoord tile, TileCoord& start, TileCoord& end, int32_t size);
  bool SettingWalkable(bool walkable, TileCoord start, TileCoord end);
  void CalculateStatusByBase();
  bool IsOutOfXMinusYLimit(int32_t x, int32_t y) const { return x - y < XMinusY_LimitMin || x - y > XMinusY_LimitMax; }
  QmFieldArea* MakeArea(eQmFieldAreaKind kind, TileCoord start, TileCoord end);
  bool ChangeArea(QmFieldArea* area, TileCoord start, TileCoord end);
  bool CheckDuplicateArea(QmFieldAreaInfo& info, const std::vector<QmFieldArea*>& ignore);
  rt::Vector3 GetAreaKnobStartPos(const QmFieldAreaInfo& info);
  rt::Vector3 GetAreaKnobEndPos(const QmFieldAreaInfo& info, int32_t expand);
  rt::Vector3 GetAreaKnobMid0Pos(const QmFieldAreaInfo& info, int32_t expand);
  rt::Vector3 GetAreaKnobMid1Pos(const QmFieldAreaInfo& info, int32_t expand);
  std::array<rt::Vector3, 4> EditWorldCorners();
  std::array<rt::Vector3, 4> RealAxisXY();
  int32_t GetCreateIndex() const;
  bool IsCheckStaticFieldObjectTileCoord(TileCoord tile) const;
  // Areas made or removed while authoring are collected again.
  void RecollectAreas() { areasCollected_ = false; }

  // The field's random source (seedable for reproducible searches).
  rt::Random& FieldRandom() { return random_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The steps of the wake, the plane, the status by area and the zone visibility that touch the
  // field objects, defined with the registry (qm_field_tile_mgr_objects.cpp).
  //
  // The template's active action spots and its scenery; its other objects are destroyed.
  void CollectTemplateObjects();
  // The scenery onto the tiles under it.
  void PlaceStaticObjects();
  // The registered objects take the plane's rotation.
  void TurnFieldObjects();
  // The scenery's tiles (carpets aside) are unusable.
  void BlockStaticObjectTiles();
  // The registered objects shown, hidden or tinted by the zone that locks them.
  void UpdateFieldObjectsZoneVisible();
  bool IsWalkableAt(eQmWalkableKind kind, TileCoord coord) const;
  // Whether each of `objects` lives, one flag each, into a list kept between calls.
  const std::vector<uint8_t>& Liveness(const std::vector<QmFieldObject*>& objects);
  // Whether the object adds its footprint's bit to the tile status.
  static bool AddsToObjectStatus(QmFieldObject* object, bool withProduceDynamic);
  // The book of objects by tile (qm_field_status_book.cpp), with the changes noted since taken in.
  QmFieldStatusBook& SyncedStatusBook();
  // The same where it holds without being made again; none otherwise.
  QmFieldStatusBook* HeldStatusBook();
  void RebuildStatusBook();
  void Refile(QmFieldStatusBook& book, int id);
  void NoteFullStatusPass();
  // The position check asking only the objects filed under the object's tiles; false where the
  // book cannot answer (a tile off the field), `blocked` the answer otherwise.
  bool CheckFieldObjectPositionByTiles(QmFieldObject* object, bool includeInActive,
                                       const std::vector<QmFieldObject*>& ignore, const QmTileRect& rect,
                                       QmFieldObject* parent, bool& blocked);

  rt::Matrix4x4 m_Field_LocalToWorldMatrix = rt::Matrix4x4::Identity();
  rt::Matrix4x4 m_Field_WorldToLocalMatrix = rt::Matrix4x4::Identity();
  rt::Vector3 m_TileCenterDir;
  TileCoord mGapCoord;
  std::array<rt::Vector3, 4> mRealWorldCorners{};
  QmFieldScreenRays mScreenRays;
  std::vector<QmFieldArea*> mFieldAreas;
  bool areasCollected_ = false;
  std::map<int32_t, QmFieldZone*> mZoneDic;
  std::vector<QmFieldVisible*> mVisibles;
  std::map<int, QmFieldObject*> FieldObjectDic;
  std::vector<QmFieldObject*> PlayingFieldObjectsAll;
  std::vector<QmFieldObject*> PlayingFieldObjectsWithZone;
  bool cachesBuilt_ = false;
  // Moves on every registration change; the status book holds while it stands.
  uint64_t registrations_ = 0;
  bool statusWithDynamic_ = false;
  bool statusMade_ = false;
  std::shared_ptr<QmFieldStatusBook> statusBook_;
  std::vector<int32_t> positionTiles_;
  std::vector<TileCoord> nearCandidates_;
  std::vector<uint8_t> liveness_;
  rt::Random random_{12345};
};
