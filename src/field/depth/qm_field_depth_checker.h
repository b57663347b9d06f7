#pragma once
// The base of every drawable on the field: its tile and depth priority, the layer kind that files
// it into one bucket of the global depth sort, its trigger partners, and the sort itself (static).
// Drawables never write their sorting orders on their own schedule: they request the sort with
// SettingDepth, and the sort runs once late in the frame.
//
// Its bodies, one purpose a file:
//   qm_field_depth_checker.cpp            the drawable: tile, spawn type, UI clipping, layer kind,
//                                         balloon, trigger partners, its own ray cast, its life
//   qm_field_depth_priority.cpp           tile tests, the comparison, back objects and their closure
//   qm_field_depth_sort.cpp               requests, buckets, re-filing, sorting keys, the run, balloons
//   qm_field_depth_sort_full.cpp          the full pass over numbered arrays and its writes
//   qm_field_depth_sort_dynamic.cpp       the kept floor and the dynamic pass of the wanderers
//   qm_field_depth_checker_touch.cpp      touch rays over the buckets
//   qm_field_depth_checker_draw_rect.cpp  the draw rects
// What the sort's files share is in qm_depth_sort_run.h.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/depth/qm_drawable_registry.h"
#include "field/depth/qm_ngui_draw_rect_info.h"
#include "field/grid/tile_coord.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

class QmRendererClippingByNGUI;
class QmFieldAreaInfo;
namespace rt {
class Collider;
struct RaycastHit;
class Transform;
class GameObject;
}  // namespace rt

// What the depth sort asks of a drawable's field balloon (filled by the balloon panel).
class IQmFieldBalloonDepth {
 public:
  virtual ~IQmFieldBalloonDepth() = default;
  // Writes the balloon's renderers from depth on and leaves depth behind the orders it used.
  virtual void SetSpriteDepth(const std::string& sortingLayerName, int& depth) = 0;
};

class QmFieldDepthChecker : public rt::Component {
 public:
  enum class eLayerKind : int32_t {
    None = 0,
    NoSetting = 1,
    NoSettingChar = 2,
    TouchTrigger = 3,
    Image_Background = 4,
    Image_YDepth = 5,
    Image_FloorEdge = 6,
    Area_OutsideWall = 7,
    Image_Window = 8,
    Area_Wall = 9,
    Image_WallOver = 10,
    Area_Floor = 11,
    Image_FloorOver = 12,
    EditArea = 13,
    FlatTile = 14,
    Furniture_Wall = 15,
    Image_Roof = 16,
    Image_Stair = 17,
    CharacterOnStair = 18,
    Image_StairOver = 19,
    Furniture_Carpets = 20,
    Image_Light = 21,
    Furniture_Flat = 22,
    Furniture_Floor = 23,
    Furniture_Puton = 24,
    Area_Region = 25,
    EditMode_EditArea = 26,
    EditMode_AttachObject = 27,
  };
  enum class eSettingDepthOption : int32_t {
    None = 0,
    Background = 1,
    Field = 2,
    CalculateLayerKind = 4,
    DynamicObject = 8,
  };
  enum class eQmSpawnType : int32_t { None = 0, Pool = 1, Field = 2, UI = 3 };
  enum class eVisibleColor : int32_t { Field = 0, InGame = 1, Max = 2 };
  enum class eQmRayCastKind : int32_t { Normal = 0, FarmingSelect = 1, FarmingAmplue = 2, FarmingHarvest = 3 };

  QmFieldDepthChecker();
  ~QmFieldDepthChecker() override;

  // ---- Per drawable
  std::vector<QmFieldDepthChecker*> tempBackObjectList;
  std::vector<int32_t> FinalDepthPriorityList;
  std::vector<int32_t> FinalDepthPriorityArray;  // empty until first computed
  bool HasFinalDepthPriorityArray = false;
  int32_t StaticFinalDepthPriority = 0;
  rt::Vector3 DynamicObjBackupPosition;
  TileCoord DynamicObjBackupCoord;
  bool DynamicObjBackupIsFlip = false;
  bool IsRegistered = false;
  // Its writes follow handles to other objects (set by the writes themselves): only then are the
  // sort's early asks worth their calls.
  bool DepthWriteChases = false;
  std::string MyLastSortingLayerName;
  int32_t MyStartSortingOrder = 0;
  int32_t MyLastSortingOrder = 0;
  eLayerKind LastApplyRoomLayerKind = eLayerKind::None;

  TileCoord MyCoord() const { return mMyCoord; }
  // A new tile recomputes the drawable's area; the same tile changes nothing.
  virtual void SetMyCoord(TileCoord coord);
  rt::Transform* MyTransform() const;
  const std::vector<rt::Collider*>& MyColliders();

  eQmSpawnType SpawnType() const { return mSpawnType; }
  void SetSpawnType(eQmSpawnType spawnType);
  eLayerKind CurrentRoomLayerKind() const { return m_CurrentRoomLayerKind; }
  void SetCurrentRoomLayerKind(eLayerKind kind);
  void ResetRoomLayerKind() { SetCurrentRoomLayerKind(GetRoomLayerKind()); }
  // Notes that the footprint or the layer kind changed, for the tile status kept by object.
  void MarkForTileStatus() const;
  // The ids so noted since the tile status last took them in (it empties the list); past a bound
  // the list is dropped and `overflow` set: every object counts as noted.
  struct TileStatusMarks {
    std::vector<int> ids;
    bool overflow = false;
  };
  static TileStatusMarks& StatusMarks();
  int32_t DepthPriority() const;
  bool IsTileCountOne() const;

  // ---- The field balloon (weak: the balloon panel owns it)
  std::shared_ptr<IQmFieldBalloonDepth> UIBalloonInfo() const { return mWeakBalloon.lock(); }
  void SetUIBalloonInfo(const std::shared_ptr<IQmFieldBalloonDepth>& balloon);
  bool IsHaveBalloon() const { return !mWeakBalloon.expired(); }

  void SetObjectActive(bool active);

  // ---- Trigger partners (weak: a partner freed without an exit reads as absent)
  void OnOverlapStart(QmFieldDepthChecker* target);
  void OnOverlapEnd(QmFieldDepthChecker* target);
  bool IsStayTrigger(QmFieldDepthChecker* target) const;
  std::vector<QmFieldDepthChecker*> StayTriggerList() const;
  void ClearStayTriggerByDespawn();

  // ---- Overridables, with the base behaviour
  virtual void OnChangeSpawnType(eQmSpawnType /*spawnType*/) {}
  virtual bool IsUseDepthChecker() const { return true; }
  virtual TileCoord GetFirstTileCoordinate() const { return mMyCoord; }
  virtual TileCoord GetLeftTileCoordinate() const { return mMyCoord; }
  virtual TileCoord GetRightTileCoordinate() const { return mMyCoord; }
  virtual TileCoord GetLastTileCoordinate() const { return mMyCoord; }
  virtual void SetSpriteDepth(const std::string& /*sortinglayerName*/, int32_t& /*depth*/) {}
  // Asks early for what SetSpriteDepth reads, one link of its chain of handles a stage (0 up to
  // kDepthWriteStages - 1), each stage reading only lines the stage before asked for. The sort's
  // writes call it for the drawables a few places ahead whose writes chase handles; it changes
  // nothing.
  static constexpr int kDepthWriteStages = 5;
  virtual void PrefetchDepthWrite(int /*stage*/) const {}
  virtual void SetSpriteZPos(const std::string& /*sortinglayerName*/, int32_t /*depth*/, rt::Vector3& /*zPos*/) {}
  virtual rt::Color GetSpriteVisibleColor(eVisibleColor /*kind*/) const { return rt::Color::White(); }
  virtual void SetSpriteVisibleColor(eVisibleColor /*kind*/, rt::Color /*newVisibleColor*/) {}
  virtual void SetLayerRecursively(int layer);
  virtual eLayerKind GetRoomLayerKind() const { return eLayerKind::NoSetting; }
  virtual TileCoord::eWallKind GetWallKind() const { return TileCoord::eWallKind::None; }
  virtual QmFieldDepthChecker* GetParentDepthChecker() const { return nullptr; }
  virtual void CalculateAreaInfo() {}
  virtual bool IsDynamicObject() const { return false; }
  virtual const QmFieldAreaInfo* GetMyAreaInfo() const { return nullptr; }
  virtual bool RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo);
  virtual QmFieldDepthChecker* RayCastOver(eQmRayCastKind /*kind*/, const rt::Ray& /*ray*/, rt::RaycastHit& /*hitInfo*/) {
    return nullptr;
  }
  virtual bool OnDownObject() { return false; }
  virtual bool OnReleaseObject(bool /*isCancel*/) { return false; }
  virtual bool CheckRayCastKind(eQmRayCastKind /*kind*/) const { return false; }
  // Overrides answer on their own, without calling this one: the sort notes that a drawable
  // answers through this one and stops asking it.
  virtual bool IsOverTileCoord(const QmFieldDepthChecker* /*other*/) const {
    overTileIsBase_ = true;
    return false;
  }
  // A character's body (the characters answer true): stairs draw such bodies inside their sorting.
  virtual bool IsCharacterBody() const { return false; }

  // ---- Draw rects: the part of the picture that fills a UI rectangle, one record per kind
  std::vector<QmNGUIDrawRectInfo> NGUIDrawRectInfos;
  int32_t NGUIDrawRectInfoCount() const { return static_cast<int32_t>(NGUIDrawRectInfos.size()); }
  // None for Max; with make, a missing record is added and fitted to the picture.
  QmNGUIDrawRectInfo* GetNGUIDrawRectInfo(eNGUIRectKind kind, bool make);
  bool RemoveNGUIDrawRect(eNGUIRectKind kind);
  void SetNGUIDrawRectByBound(eNGUIRectKind kind);
  void SetNGUIDrawRectByLocalMinMax(eNGUIRectKind kind, rt::Vector3 localMin, rt::Vector3 localMax);
  // Offset ratio and multiplier taken back from corners set by hand; false when nothing changed.
  bool GetAutoSettingValueByNGUIDrawRect(eNGUIRectKind kind, bool force);
  // Bottom-left, top-left, top-right, bottom-right and centre, in one shared array.
  const std::array<rt::Vector3, 5>& GetNGUIDrawRectWorldCorners(eNGUIRectKind kind);
  rt::Vector3 GetNGUIDrawRectWorldOffset(eNGUIRectKind kind);
  // Scales and moves the drawable so that its rect fills the UI rectangle (given by its world
  // corners, bottom-left first).
  void SetTransformByNGUIRect(eNGUIRectKind kind, const std::array<rt::Vector3, 4>& rectWorldCorners,
                              bool isSaveScaleX);
  // A child node hidden while the drawable is shown in a window (and left out of its draw rects).
  virtual bool IsHideRendererByUI(const rt::GameObject* /*node*/) const { return false; }

  // ---- UI clipping: the renderers clipped by a window's panel while the spawn type is UI
  const std::vector<QmRendererClippingByNGUI*>& GetClippingByNGUIs(bool init);
  const std::vector<rt::GameObject*>& GetHideChildByUI(bool init);
  void InitClippingByNGUIs();

  // ---- The global sort (static state)
  static inline bool ForceFieldOption = false;
  static void SettingDepth(eSettingDepthOption option, const std::string& debugString = {}, bool immediate = false);
  static void SettingDepth(int32_t options, const std::string& debugString = {}, bool immediate = false);
  static int32_t SettingDepthOption() { return sSettingDepthOption; }
  static void UpdateSettingDepth();
  static void SettingBalloonDepth(const std::string& debugString = {});
  static int32_t SortFunc(const QmFieldDepthChecker* left, const QmFieldDepthChecker* right);
  // The same for two live drawables (the sort itself, once destroyed entries are gone).
  static int32_t CompareLive(const QmFieldDepthChecker* left, const QmFieldDepthChecker* right);
  static int32_t SortFinalDepthPriority(int32_t left, int32_t right);
  static bool CheckIn_Line_Floor(const QmFieldDepthChecker* target, const QmFieldDepthChecker* range);
  static bool CheckIn_Range_Floor(const QmFieldDepthChecker* target, const QmFieldDepthChecker* range, int32_t expand);
  static bool CheckIn_Range_Wall(const QmFieldDepthChecker* target, const QmFieldDepthChecker* range);
  static bool AddToSettingDepthDic(QmFieldDepthChecker* depthChecker);
  // The bucket of a layer kind in its last sorted order; empty when the kind has none.
  static const std::vector<rt::Ref<QmFieldDepthChecker>>& Bucket(eLayerKind kind);
  static size_t RegistryCount() { return sRegistryDic.Count(); }

  static const std::vector<eLayerKind>& sDefaultShotRayCastKinds();
  static const std::vector<eLayerKind>& sSquareShotRayCastKinds();
  static QmFieldDepthChecker* ShotRayCastToDepthCheker(rt::Vector3 pos, eQmRayCastKind kind);
  static QmFieldDepthChecker* ShotRayCastToDepthCheker(rt::Vector3 pos, eQmRayCastKind kind,
                                                       const std::vector<eLayerKind>& shotKinds);
  static std::vector<QmFieldDepthChecker*> ShotRayCastToDepthChekerList(rt::Vector3 pos, eQmRayCastKind kind,
                                                                        const std::vector<eLayerKind>& shotKinds);
  // The same from a ray already made (touch routing and tests build it themselves).
  static QmFieldDepthChecker* ShotRayCast(const rt::Ray& ray, eQmRayCastKind kind,
                                          const std::vector<eLayerKind>& shotKinds);
  static std::vector<QmFieldDepthChecker*> ShotRayCastList(const rt::Ray& ray, eQmRayCastKind kind,
                                                           const std::vector<eLayerKind>& shotKinds);

  static void ResetStatics();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
  // The field balloon's record was replaced (or given for the first time).
  virtual void OnChanged_UIBalloonInfo() {}

  TileCoord mMyCoord;
  // The line of the kind of spawn, which a field object's write reads.
  void PrefetchSpawnType() const;

 private:
  friend struct QmDepthSortRun;
  friend struct QmTouchRayIndex;
  void Unregister();
  void CalculateBackObjectList();
  void CalculateDepthPriority();
  void CalculateDynamicDepthPriority();
  void SetFinalFromList();

  mutable rt::Transform* mTrans = nullptr;
  std::vector<rt::Collider*> mMyColliders;
  std::vector<QmRendererClippingByNGUI*> mClippingNGUIs;
  std::vector<rt::GameObject*> mHideRendererByUI;
  bool clippingCollected_ = false;
  bool collidersCollected_ = false;
  eQmSpawnType mSpawnType = eQmSpawnType::Field;
  eLayerKind m_CurrentRoomLayerKind = eLayerKind::None;
  struct StayTrigger {
    int id = 0;
    rt::Ref<QmFieldDepthChecker> ref;
    // Where the dynamic pass last found this partner in the sort's kept state, and for which
    // kept state (-2: not kept, -3 - s: the kept wanderer of slot s, else a kept static's place).
    uint32_t keptGeneration = 0;
    int32_t keptAt = -2;
    QmFieldDepthChecker* kept = nullptr;
  };
  // By instance id, in one block: the sort walks every drawable's partners each run.
  std::vector<StayTrigger> StayTriggerDic;
  std::vector<StayTrigger>::iterator FindStayTrigger(int id);
  std::vector<StayTrigger>::const_iterator FindStayTrigger(int id) const;
  std::weak_ptr<IQmFieldBalloonDepth> mWeakBalloon;
  uint32_t visitMark_ = 0;  // the back-object walk that last reached this drawable
  mutable bool overTileIsBase_ = false;  // answered through the base IsOverTileCoord (always false)
  // Where the touch walk's index last found this drawable (valid for that index's build only).
  uint64_t touchBuild_ = 0;
  eLayerKind touchKind_ = eLayerKind::None;
  uint32_t touchPlace_ = 0;

  static inline uint32_t sVisitEpoch = 0;

  static inline int32_t sSettingDepthOption = 0;
  static inline bool sRunning = false;
  static inline QmDrawableRegistry<QmFieldDepthChecker> sRegistryDic;
  static inline std::map<eLayerKind, std::vector<rt::Ref<QmFieldDepthChecker>>> sSettingDepthDic;
};

inline int32_t operator|(QmFieldDepthChecker::eSettingDepthOption a, QmFieldDepthChecker::eSettingDepthOption b) {
  return static_cast<int32_t>(a) | static_cast<int32_t>(b);
}
inline int32_t operator|(int32_t a, QmFieldDepthChecker::eSettingDepthOption b) { return a | static_cast<int32_t>(b); }
