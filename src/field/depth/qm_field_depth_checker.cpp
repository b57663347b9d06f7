#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_touch_ray_walk.h"
#include "field/depth/qm_depth_sort_notes.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <mutex>

#include "field/field_reset_stage.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/prefetch.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/physics.h"
#include "runtime/engine/render/renderer.h"
#include "ui_base/kit/qm_renderer_clipping.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"

using eLayerKind = QmFieldDepthChecker::eLayerKind;
using eSettingDepthOption = QmFieldDepthChecker::eSettingDepthOption;

namespace {

constexpr int32_t Bit(eSettingDepthOption o) { return static_cast<int32_t>(o); }

// Counters of what invalidates the floor bucket's kept keys: a static drawable's tile or
// footprint, a destroyed drawable, a change of a bucket's list, a balloon link.
uint64_t sKeyEpoch = 0;
uint64_t sDestroyEpoch = 0;
uint64_t sBucketEpoch = 0;
uint64_t sBalloonEpoch = 0;
// Any change of a bucket's list or order (the kept dynamic pass's rewrites included): the touch
// walk's index of places is made again after one.
uint64_t sOrderEpoch = 1;
// Any change of a bucket's list or order, every writer's (the full pass's shapes hold while it
// stays), and any change of a drawable's partner list.
uint64_t sListEpoch = 0;
uint64_t sPartnerEpoch = 0;

std::recursive_mutex& LockObject() {
  static std::recursive_mutex lock;
  return lock;
}

bool IsLive(const QmFieldDepthChecker* d) { return d && d->IsAlive(); }

bool ActiveObject(const QmFieldDepthChecker* d) {
  return d->GetGameObject() && d->GetGameObject()->ActiveInHierarchy();
}

// The group bit and sorting layer of a bucket; kinds 1 to 3 are never written.
struct BucketLayer {
  int32_t group = 0;
  const char* layer = nullptr;
};

BucketLayer LayerOf(eLayerKind kind) {
  const int k = static_cast<int>(kind);
  if (k >= 1 && k <= 3) return {};
  if (k == 0 || (k >= 4 && k <= 12)) return {Bit(eSettingDepthOption::Background), "Background"};
  if (k == 21) return {Bit(eSettingDepthOption::Field), "Shadow"};
  if (k == 22) return {Bit(eSettingDepthOption::Field), "FieldFlat"};
  if (k == 23 || k == 24) return {Bit(eSettingDepthOption::Field), "Field"};
  if (k >= 25) return {Bit(eSettingDepthOption::Field), "FieldOver"};
  return {Bit(eSettingDepthOption::Field), "Carpet"};
}

int Sign(int v) { return (v > 0) - (v < 0); }

bool EdgePasses(TileCoord tF, TileCoord tL, TileCoord tR, TileCoord a, TileCoord b) {
  const int minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
  const int minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
  if (minX == maxX) {
    const int X = minX;
    return tR.x <= X && tF.x < X && tL.x <= X && minY <= tF.y && tF.y <= maxY;
  }
  if (minY != maxY) return false;
  const int Y = minY;
  return minX <= tF.x && tF.x <= maxX && tR.y <= Y && tL.y <= Y && tF.y < Y;
}

}  // namespace

namespace {
struct RunShape;
}  // namespace

// One run of the sort: everything it keeps between its steps.
struct QmDepthSortRun {
  static void RunFull(int32_t pending);
  static void RunDynamic();
  static void Refile(int32_t sortedGroups);
  static void DropDestroyed(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket);
  static void Sort(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket);
  static void SortDynamic(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket);
  // The dynamic pass over the kept static keys; false (nothing done) when the proof fails.
  static bool RunDynamicOverKeptStatics(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket);
  static void SettingBalloonDepthKept();
  static void DynamicDepthPriorityOverKept(QmFieldDepthChecker* d);
  static void WriteDynamic(QmFieldDepthChecker* d, int32_t& running, int32_t latestStatic, rt::Vector3& zPos);
  // The back objects, their closure and the keys of the gathered bucket, over arrays numbered
  // for this run; false (nothing done) for a bucket that lists a drawable twice.
  static bool BackObjectsOverNumbered(RunShape& shape);
  static bool OverTileBase(const QmFieldDepthChecker* d) { return d->overTileIsBase_; }
  static void PrefetchLines(const QmFieldDepthChecker* d);
};

QmFieldDepthChecker::QmFieldDepthChecker() = default;

QmFieldDepthChecker::~QmFieldDepthChecker() {
  ++sDestroyEpoch;
  Unregister();
}

void QmDepthSortNoteKeyChange() { ++sKeyEpoch; }

void QmFieldDepthChecker::SetMyCoord(TileCoord coord) {
  if (coord == mMyCoord) return;
  mMyCoord = coord;
  if (!IsDynamicObject()) ++sKeyEpoch;
  CalculateAreaInfo();
}

rt::Transform* QmFieldDepthChecker::MyTransform() const {
  if (!mTrans) mTrans = GetTransform();
  return mTrans;
}

QmFieldTileMgr* QmFieldDepthChecker::MyTileMgr() const { return QmFieldTileMgr::Get(); }

const std::vector<rt::Collider*>& QmFieldDepthChecker::MyColliders() {
  if (!collidersCollected_ && GetGameObject()) {
    mMyColliders = GetComponentsInChildren<rt::Collider>(true);
    collidersCollected_ = true;
  }
  return mMyColliders;
}

void QmFieldDepthChecker::PrefetchSpawnType() const { rt::Prefetch(&mSpawnType); }

void QmFieldDepthChecker::SetSpawnType(eQmSpawnType spawnType) {
  if (spawnType != mSpawnType) {
    if (spawnType == eQmSpawnType::Field || mSpawnType == eQmSpawnType::Field)
      SettingDepth(eSettingDepthOption::CalculateLayerKind);
    mSpawnType = spawnType;
    // Parked in a pool the renderers keep their clipping as it was.
    if (spawnType != eQmSpawnType::Pool) {
      const bool ui = spawnType == eQmSpawnType::UI;
      if (ui) InitClippingByNGUIs();
      for (QmRendererClippingByNGUI* clip : mClippingNGUIs)
        if (rt::IsAlive(clip)) clip->SetEnabled(ui);
      for (rt::GameObject* hidden : mHideRendererByUI)
        if (rt::IsAlive(hidden) && hidden->ActiveSelf() == ui) hidden->SetActive(!ui);
    }
  }
  OnChangeSpawnType(mSpawnType);
}

void QmFieldDepthChecker::InitClippingByNGUIs() {
  if (clippingCollected_ || !GetGameObject()) return;
  clippingCollected_ = true;
  for (rt::Renderer* r : GetComponentsInChildren<rt::Renderer>(true)) {
    rt::GameObject* node = r->GetGameObject();
    if (IsHideRendererByUI(node)) {
      mHideRendererByUI.push_back(node);
      continue;
    }
    auto* clip = node->GetComponent<QmRendererClippingByNGUI>();
    if (!clip) clip = node->AddComponent<QmRendererClippingByNGUI>();
    mClippingNGUIs.push_back(clip);
  }
}

const std::vector<QmRendererClippingByNGUI*>& QmFieldDepthChecker::GetClippingByNGUIs(bool init) {
  if (init) InitClippingByNGUIs();
  return mClippingNGUIs;
}

const std::vector<rt::GameObject*>& QmFieldDepthChecker::GetHideChildByUI(bool init) {
  if (init) InitClippingByNGUIs();
  return mHideRendererByUI;
}

void QmFieldDepthChecker::SetCurrentRoomLayerKind(eLayerKind kind) {
  if (kind == m_CurrentRoomLayerKind) return;
  m_CurrentRoomLayerKind = kind;
  SettingDepth(eSettingDepthOption::CalculateLayerKind);
}

namespace {
int32_t PriorityOf(TileCoord c, TileCoord::eWallKind wall) {
  switch (wall) {
    case TileCoord::eWallKind::Left:
      return (c.y - c.x) * Constants::ROOM_DEPTH_PRIORITY_GAP;
    case TileCoord::eWallKind::Right:
      return (c.x - c.y) * Constants::ROOM_DEPTH_PRIORITY_GAP;
    default:
      return -(c.x + c.y) * Constants::ROOM_DEPTH_PRIORITY_GAP;
  }
}
}  // namespace

int32_t QmFieldDepthChecker::DepthPriority() const { return PriorityOf(mMyCoord, GetWallKind()); }

bool QmFieldDepthChecker::IsTileCountOne() const {
  const TileCoord first = GetFirstTileCoordinate();
  return first == GetLeftTileCoordinate() && first == GetRightTileCoordinate();
}

void QmFieldDepthChecker::SetUIBalloonInfo(const std::shared_ptr<IQmFieldBalloonDepth>& balloon) {
  if (!mWeakBalloon.expired() && mWeakBalloon.lock() == balloon) return;
  mWeakBalloon = balloon;
  ++sBalloonEpoch;
  OnChanged_UIBalloonInfo();
}

void QmFieldDepthChecker::SetObjectActive(bool active) {
  if (GetGameObject() && GetGameObject()->ActiveSelf() != active) GetGameObject()->SetActive(active);
}

void QmFieldDepthChecker::SetLayerRecursively(int layer) {
  if (GetGameObject()) GetGameObject()->SetLayerRecursively(layer);
}

void QmFieldDepthChecker::OnOverlapStart(QmFieldDepthChecker* target) {
  if (!target || target == this) return;
  const int id = target->GetInstanceID();
  auto at = FindStayTrigger(id);
  if (at != StayTriggerDic.end() && at->id == id) return;
  StayTriggerDic.insert(at, StayTrigger{id, rt::Ref<QmFieldDepthChecker>(target)});
  ++sPartnerEpoch;
  if (IsDynamicObject()) SettingDepth(eSettingDepthOption::DynamicObject);
}

void QmFieldDepthChecker::OnOverlapEnd(QmFieldDepthChecker* target) {
  if (!target || target == this) return;
  const int id = target->GetInstanceID();
  auto at = FindStayTrigger(id);
  if (at == StayTriggerDic.end() || at->id != id) return;
  StayTriggerDic.erase(at);
  ++sPartnerEpoch;
  if (IsDynamicObject()) SettingDepth(eSettingDepthOption::DynamicObject);
}

auto QmFieldDepthChecker::FindStayTrigger(int id) -> std::vector<StayTrigger>::iterator {
  return std::lower_bound(StayTriggerDic.begin(), StayTriggerDic.end(), id,
                          [](const StayTrigger& entry, int key) { return entry.id < key; });
}

auto QmFieldDepthChecker::FindStayTrigger(int id) const -> std::vector<StayTrigger>::const_iterator {
  return std::lower_bound(StayTriggerDic.begin(), StayTriggerDic.end(), id,
                          [](const StayTrigger& entry, int key) { return entry.id < key; });
}

bool QmFieldDepthChecker::IsStayTrigger(QmFieldDepthChecker* target) const {
  if (!target) return false;
  const int id = target->GetInstanceID();
  auto it = FindStayTrigger(id);
  return it != StayTriggerDic.end() && it->id == id && it->ref;
}

std::vector<QmFieldDepthChecker*> QmFieldDepthChecker::StayTriggerList() const {
  std::vector<QmFieldDepthChecker*> list;
  list.reserve(StayTriggerDic.size());
  for (const StayTrigger& e : StayTriggerDic) list.push_back(e.ref.Get());
  return list;
}

void QmFieldDepthChecker::ClearStayTriggerByDespawn() {
  const auto partners = StayTriggerList();
  for (QmFieldDepthChecker* partner : partners)
    if (IsLive(partner)) partner->OnOverlapEnd(this);
  StayTriggerDic.clear();
  ++sPartnerEpoch;
}

namespace {
// How far a touch ray reaches into the field.
constexpr float kRayLength = 1000.0f;
}  // namespace

bool QmFieldDepthChecker::RayCast(eQmRayCastKind /*kind*/, const rt::Ray& ray, rt::RaycastHit& hitInfo) {
  // A switched-off collider (or one on a hidden child) is not pressable.
  for (rt::Collider* collider : MyColliders())
    if (rt::IsAlive(collider) && collider->IsActiveAndEnabled() && collider->Raycast(ray, hitInfo, kRayLength))
      return true;
  return false;
}

void QmFieldDepthChecker::Awake() { MyColliders(); }

void QmFieldDepthChecker::OnEnable() {
  if (!IsRegistered) {
    LastApplyRoomLayerKind = eLayerKind::NoSetting;
    IsRegistered = true;
    sRegistryDic.Add(GetInstanceID(), this);
  }
  SetCurrentRoomLayerKind(GetRoomLayerKind());
}

void QmFieldDepthChecker::OnDisable() { Unregister(); }

void QmFieldDepthChecker::OnDestroy() {
  ++sDestroyEpoch;
  Unregister();
}

void QmFieldDepthChecker::Unregister() {
  if (!IsRegistered) return;
  LastApplyRoomLayerKind = eLayerKind::NoSetting;
  IsRegistered = false;
  sRegistryDic.Remove(GetInstanceID());
}

bool QmFieldDepthChecker::HandlesMessage(std::string_view name) const {
  return name == "OnTriggerEnter" || name == "OnTriggerExit" || name == "OnTriggerEnter2D" ||
         name == "OnTriggerExit2D" || rt::Component::HandlesMessage(name);
}

bool QmFieldDepthChecker::OnMessage(std::string_view name, const std::any& arg) {
  const bool enter = name == "OnTriggerEnter" || name == "OnTriggerEnter2D";
  const bool exit = name == "OnTriggerExit" || name == "OnTriggerExit2D";
  if (!enter && !exit) return rt::Component::OnMessage(name, arg);
  rt::Component* other = nullptr;
  if (const auto* c = std::any_cast<rt::Collider*>(&arg)) other = *c;
  else if (const auto* c2 = std::any_cast<rt::Collider2D*>(&arg)) other = *c2;
  // The drawable that owns the other collider is the nearest one on it or its parents.
  QmFieldDepthChecker* target = other ? other->GetComponentInParent<QmFieldDepthChecker>(true) : nullptr;
  if (enter) OnOverlapStart(target);
  else OnOverlapEnd(target);
  return true;
}

// ---- The sort

void QmFieldDepthChecker::SettingDepth(eSettingDepthOption option, const std::string& debugString, bool immediate) {
  SettingDepth(Bit(option), debugString, immediate);
}

void QmFieldDepthChecker::SettingDepth(int32_t options, const std::string& /*debugString*/, bool immediate) {
  sSettingDepthOption |= options;
  if (immediate) UpdateSettingDepth();
}

bool QmFieldDepthChecker::AddToSettingDepthDic(QmFieldDepthChecker* depthChecker) {
  if (!depthChecker) return false;
  depthChecker->SetCurrentRoomLayerKind(depthChecker->GetRoomLayerKind());
  const eLayerKind current = depthChecker->m_CurrentRoomLayerKind;
  if (depthChecker->LastApplyRoomLayerKind == current) return true;
  auto old = sSettingDepthDic.find(depthChecker->LastApplyRoomLayerKind);
  if (old != sSettingDepthDic.end()) {
    auto& list = old->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.Get() == depthChecker; }),
               list.end());
  }
  sSettingDepthDic[current].emplace_back(depthChecker);
  ++sBucketEpoch;
  ++sOrderEpoch;
  ++sListEpoch;
  depthChecker->LastApplyRoomLayerKind = current;
  return true;
}

const std::vector<rt::Ref<QmFieldDepthChecker>>& QmFieldDepthChecker::Bucket(eLayerKind kind) {
  static const std::vector<rt::Ref<QmFieldDepthChecker>> empty;
  auto it = sSettingDepthDic.find(kind);
  return it == sSettingDepthDic.end() ? empty : it->second;
}

int32_t QmFieldDepthChecker::SortFinalDepthPriority(int32_t left, int32_t right) {
  return left > right ? -1 : (left < right ? 1 : 0);
}

bool QmFieldDepthChecker::CheckIn_Line_Floor(const QmFieldDepthChecker* target, const QmFieldDepthChecker* range) {
  const TileCoord t = target->GetFirstTileCoordinate();
  const TileCoord r = range->GetFirstTileCoordinate();
  return t.x - t.y >= r.x - r.y ? t.y < r.y : t.x < r.x;
}

namespace {
// The floor test on tiles already read: the target's first, left and right, then the range's.
bool InRangeFloorTiles(TileCoord tF, TileCoord tL, TileCoord tR, TileCoord rF, TileCoord rL, TileCoord rR,
                       int32_t expand) {
  rL = {rL.x + Sign(rL.x - rF.x) * expand, rL.y + Sign(rL.y - rF.y) * expand};
  rR = {rR.x + Sign(rR.x - rF.x) * expand, rR.y + Sign(rR.y - rF.y) * expand};
  return EdgePasses(tF, tL, tR, rF, rL) || EdgePasses(tF, tL, tR, rF, rR);
}

// The same with the target's tiles already read.
bool InRangeFloor(TileCoord tF, TileCoord tL, TileCoord tR, const QmFieldDepthChecker* range, int32_t expand) {
  return InRangeFloorTiles(tF, tL, tR, range->GetFirstTileCoordinate(), range->GetLeftTileCoordinate(),
                           range->GetRightTileCoordinate(), expand);
}
}  // namespace

bool QmFieldDepthChecker::CheckIn_Range_Floor(const QmFieldDepthChecker* target, const QmFieldDepthChecker* range,
                                              int32_t expand) {
  return InRangeFloor(target->GetFirstTileCoordinate(), target->GetLeftTileCoordinate(),
                      target->GetRightTileCoordinate(), range, expand);
}

bool QmFieldDepthChecker::CheckIn_Range_Wall(const QmFieldDepthChecker* target, const QmFieldDepthChecker* range) {
  auto diagonal = [](TileCoord c) { return c.y - c.x; };
  const int a = diagonal(range->GetFirstTileCoordinate());
  const int b = diagonal(range->GetLastTileCoordinate());
  const int h = std::min(a, b), l = std::max(a, b);
  const int m = diagonal(target->GetFirstTileCoordinate());
  const int o = diagonal(target->GetLastTileCoordinate());
  return (h < m || h < o) && (m < l || o < l);
}

int32_t QmFieldDepthChecker::SortFunc(const QmFieldDepthChecker* left, const QmFieldDepthChecker* right) {
  if (!IsLive(left) || !IsLive(right)) return 0;
  return CompareLive(left, right);
}

int32_t QmFieldDepthChecker::CompareLive(const QmFieldDepthChecker* left, const QmFieldDepthChecker* right) {
  if (left == right) return 0;
  if (left->HasFinalDepthPriorityArray && right->HasFinalDepthPriorityArray) {
    const auto& a = left->FinalDepthPriorityArray;
    const auto& b = right->FinalDepthPriorityArray;
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    if (a.size() != b.size()) return a.size() < b.size() ? 1 : -1;
  }
  const int32_t pl = left->DepthPriority(), pr = right->DepthPriority();
  if (pl != pr) return pl < pr ? -1 : 1;
  const rt::Vector3 wl = left->MyTransform() ? left->MyTransform()->Position() : rt::Vector3{};
  const rt::Vector3 wr = right->MyTransform() ? right->MyTransform()->Position() : rt::Vector3{};
  if (wl.y != wr.y) return wl.y > wr.y ? -1 : 1;
  if (wl.x != wr.x) return wl.x < wr.x ? -1 : 1;
  const int il = left->GetInstanceID(), ir = right->GetInstanceID();
  return il < ir ? -1 : (il > ir ? 1 : 0);
}

void QmFieldDepthChecker::CalculateBackObjectList() {
  if (!ActiveObject(this)) return;
  tempBackObjectList.clear();
  const eLayerKind kind = m_CurrentRoomLayerKind;
  if (StayTriggerDic.empty()) return;
  QmFieldDepthChecker* parent = GetParentDepthChecker();
  const TileCoord tF = GetFirstTileCoordinate(), tL = GetLeftTileCoordinate(), tR = GetRightTileCoordinate();
  for (const StayTrigger& e : StayTriggerDic) {
    QmFieldDepthChecker* t = e.ref.Get();
    if (!IsLive(t) || t->m_CurrentRoomLayerKind != kind) continue;
    bool back = false;
    if (kind == eLayerKind::Furniture_Floor || kind == eLayerKind::Furniture_Puton) {
      if (!parent) {
        back = InRangeFloor(tF, tL, tR, t, 0) || t->IsOverTileCoord(this);
      } else {
        back = t->GetParentDepthChecker() == parent && t->DepthPriority() >= DepthPriority() &&
               InRangeFloor(tF, tL, tR, t, 0);
      }
    } else if (kind == eLayerKind::Furniture_Wall) {
      back = t->GetWallKind() == GetWallKind() && t->mMyCoord.y < mMyCoord.y && CheckIn_Range_Wall(this, t);
    }
    if (back) tempBackObjectList.push_back(t);
  }
}

void QmFieldDepthChecker::SetFinalFromList() {
  if (FinalDepthPriorityList.size() > 1)
    std::sort(FinalDepthPriorityList.begin(), FinalDepthPriorityList.end(), std::greater<>());
  FinalDepthPriorityArray.assign(FinalDepthPriorityList.begin(), FinalDepthPriorityList.end());  // keeps its capacity
  HasFinalDepthPriorityArray = true;
  StaticFinalDepthPriority = FinalDepthPriorityArray.front();
}

void QmFieldDepthChecker::CalculateDepthPriority() {
  FinalDepthPriorityList.clear();
  // The transitive closure of the back objects; wandering ones are left out of it. Each walk
  // marks what it reached with its own number instead of keeping a set.
  static std::vector<QmFieldDepthChecker*> stack;
  const uint32_t epoch = ++sVisitEpoch;
  stack.assign(1, this);
  visitMark_ = epoch;
  // A chain of back objects that leads back here counts this drawable once too.
  bool selfCounted = false;
  while (!stack.empty()) {
    QmFieldDepthChecker* d = stack.back();
    stack.pop_back();
    for (QmFieldDepthChecker* b : d->tempBackObjectList) {
      if (b == this && !selfCounted && !IsDynamicObject()) {
        selfCounted = true;
        FinalDepthPriorityList.push_back(DepthPriority() + Constants::ROOM_DEPTH_PRIORITY_GAP / 2);
        continue;
      }
      // Back lists hold only drawables found alive this run, and nothing is destroyed during
      // a run, so none is looked up again through its handle.
      if (b->visitMark_ == epoch || b->IsDynamicObject()) continue;
      b->visitMark_ = epoch;
      FinalDepthPriorityList.push_back(b->DepthPriority() + Constants::ROOM_DEPTH_PRIORITY_GAP / 2);
      stack.push_back(b);
    }
  }
  FinalDepthPriorityList.push_back(DepthPriority());
  SetFinalFromList();
}

void QmFieldDepthChecker::CalculateDynamicDepthPriority() {
  if (!ActiveObject(this)) return;
  FinalDepthPriorityList.clear();
  const int32_t own = DepthPriority();
  if (!StayTriggerDic.empty() && m_CurrentRoomLayerKind == eLayerKind::Furniture_Floor && !GetParentDepthChecker()) {
    const TileCoord tF = GetFirstTileCoordinate(), tL = GetLeftTileCoordinate(), tR = GetRightTileCoordinate();
    for (const StayTrigger& e : StayTriggerDic) {
      QmFieldDepthChecker* t = e.ref.Get();
      if (!IsLive(t) || t->m_CurrentRoomLayerKind != eLayerKind::Furniture_Floor) continue;
      // The three tests lead to the same entry; the cheapest is asked first.
      const int32_t theirs = t->DepthPriority();
      if (theirs < own || InRangeFloor(tF, tL, tR, t, 0) || t->IsOverTileCoord(this)) {
        FinalDepthPriorityList.push_back(
            t->IsDynamicObject() ? theirs + Constants::ROOM_DEPTH_PRIORITY_GAP / 2 + Constants::ROOM_DEPTH_PRIORITY_GAP / 4
                                 : t->StaticFinalDepthPriority + 2);
      }
    }
  }
  FinalDepthPriorityList.push_back(own);
  SetFinalFromList();
}

void QmDepthSortRun::DropDestroyed(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket) {
  ++sBucketEpoch;
  ++sOrderEpoch;
  ++sListEpoch;
  bucket.erase(std::remove_if(bucket.begin(), bucket.end(), [](const auto& r) { return !r; }), bucket.end());
}

namespace {

// What the comparison reads of one live drawable, gathered once per sort into one array, so a
// comparison touches no drawable. Compares exactly as CompareLive.
struct SortKey {
  const int32_t* array;
  int32_t head;  // array[0] when the array is not empty, so most comparisons read no array
  uint32_t length;
  bool hasArray;
  int32_t priority;
  float y, x;
  int id;
  QmFieldDepthChecker* drawable;
  // Read on the same visit for keeping the floor bucket (not compared).
  const rt::Transform* transform;
  uint64_t stamp;
  bool dynamic;
  bool balloon;
  bool chases;  // its write follows handles (asked for early)
};

SortKey KeyOf(QmFieldDepthChecker* d) {
  const rt::Transform* t = d->MyTransform();
  const rt::Vector3 p = t ? t->Position() : rt::Vector3{};
  const auto& a = d->FinalDepthPriorityArray;
  return {a.data(), a.empty() ? 0 : a.front(), static_cast<uint32_t>(a.size()), d->HasFinalDepthPriorityArray,
          d->DepthPriority(), p.y, p.x, d->GetInstanceID(), d, t, t ? t->ChangeStamp() : 0, d->IsDynamicObject(),
          d->IsHaveBalloon(), d->DepthWriteChases};
}

bool KeyLess(const SortKey& l, const SortKey& r) {
  if (l.hasArray && r.hasArray) {
    const uint32_t n = std::min(l.length, r.length);
    if (n > 0 && l.head != r.head) return l.head < r.head;
    for (uint32_t i = 1; i < n; ++i)
      if (l.array[i] != r.array[i]) return l.array[i] < r.array[i];
    if (l.length != r.length) return l.length > r.length;  // the longer array sorts first
  }
  if (l.priority != r.priority) return l.priority < r.priority;
  if (l.y != r.y) return l.y > r.y;
  if (l.x != r.x) return l.x < r.x;
  return l.id < r.id;
}

void TakeOrder(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket, const std::vector<SortKey>& keys) {
  ++sBucketEpoch;
  ++sOrderEpoch;
  ++sListEpoch;
  for (size_t i = 0; i < keys.size(); ++i)
    if (bucket[i].Get() != keys[i].drawable) bucket[i] = rt::Ref<QmFieldDepthChecker>(keys[i].drawable);
}

// The floor bucket as the last run left it: its static drawables in order with their keys, its
// wanderers with their places, and which statics had a balloon. Between full passes a static
// drawable's array does not change (only the full pass writes it); while no static tile or
// footprint changed, nothing was destroyed, no bucket list changed and no balloon link changed
// (the counters above), only a move of a static's transform could change its key, and that is
// read from the transform's change stamp. So the dynamic pass need not touch the statics. (A
// drawable turns wandering or static only with a new spawn, which files the buckets again.)
struct KeptStatic {
  SortKey key;
  const rt::Transform* transform;
  uint64_t stamp;
};
struct KeptStamp {
  const rt::Transform* transform;
  uint64_t stamp;
};
// What a wanderer's partner test reads of a static drawable, kept beside its key: its first,
// left and right tiles, its own priority and the head of its array.
struct KeptTiles {
  TileCoord first, left, right;
  int32_t priority;
  int32_t finalPriority;
  bool overBase;  // its over-tile test is the base one, which always answers false
};
KeptTiles TilesOf(const QmFieldDepthChecker* d) {
  return {d->GetFirstTileCoordinate(), d->GetLeftTileCoordinate(), d->GetRightTileCoordinate(), d->DepthPriority(),
          d->StaticFinalDepthPriority, QmDepthSortRun::OverTileBase(d)};
}
struct KeptPlace {
  int id = 0;
  int32_t at = -2;  // a static's place, -3 - s for the wanderer of slot s
  QmFieldDepthChecker* drawable = nullptr;
};
// Never reset with the sort's state, so a partner's note from before a reset never matches.
uint32_t sKeptGenerations = 0;
struct KeptFloor {
  bool valid = false;
  std::vector<KeptStamp> stamps;  // apart from the keys, so the check reads only these
  // The shared stamp of watched transforms when every kept stamp was last seen to hold; while it
  // stays, no kept transform moved and the stamps need not be read.
  uint64_t watchedStamp = 0;
  bool watchedHolds = false;
  // sDestroyEpoch when the kept transforms were last asked to be watched.
  uint64_t watchedDestroyEpoch = UINT64_MAX;
  uint64_t keyEpoch = 0, destroyEpoch = 0, bucketEpoch = 0, balloonEpoch = 0;
  std::vector<KeptStatic> statics;
  std::vector<KeptTiles> tiles;  // of the statics, in their order, read with the places
  // Every kept drawable by instance id (open addressing) and the statics' tiles, made on the
  // first dynamic pass that needs them; partners note what they found for this generation.
  std::vector<KeptPlace> places;
  bool placesMade = false;
  uint32_t generation = 0;
  std::vector<QmFieldDepthChecker*> wanderers;  // in bucket order
  std::vector<size_t> wandererAt;
  std::vector<size_t> balloonStatics;  // statics with a balloon link when kept
  // The wanderers by the slots their partners note (their order when the places were made), and
  // what a partner's test reads of them, read once at the start of each dynamic pass.
  std::vector<QmFieldDepthChecker*> wandererSlots;
  std::vector<KeptTiles> wandererTiles;
  std::vector<eLayerKind> wandererKinds;
  std::vector<bool> wandererDynamic;
};
KeptFloor sKept;

// The floor bucket's drawables between first and last (inclusive) changed places among
// themselves: the touch walk's index follows them, or is made again on the next touch.
void QmTouchRayIndexNoteMoves(const std::vector<rt::Ref<QmFieldDepthChecker>>& bucket, size_t first, size_t last);

void KeepEpochs() {
  sKept.keyEpoch = sKeyEpoch;
  sKept.destroyEpoch = sDestroyEpoch;
  sKept.bucketEpoch = sBucketEpoch;
  sKept.balloonEpoch = sBalloonEpoch;
}

// `keys` in the bucket's order; `watchedBefore`, when given, is the shared stamp of watched
// transforms read before the keys' stamps were.
void KeepStatics(const std::vector<SortKey>& keys, const uint64_t* watchedBefore = nullptr) {
  sKept.statics.clear();
  sKept.tiles.clear();
  sKept.placesMade = false;
  sKept.generation = ++sKeptGenerations;
  sKept.wanderers.clear();
  sKept.wandererAt.clear();
  sKept.balloonStatics.clear();
  for (size_t i = 0; i < keys.size(); ++i) {
    const SortKey& k = keys[i];
    if (k.dynamic) {
      sKept.wanderers.push_back(k.drawable);
      sKept.wandererAt.push_back(i);
      continue;
    }
    if (k.balloon) sKept.balloonStatics.push_back(sKept.statics.size());
    sKept.statics.push_back({k, k.transform, k.stamp});
  }
  // The last keep's transforms were all watched, and watching lasts a transform's life: while
  // nothing was destroyed, the same transforms in the same order need not be asked again.
  static std::vector<KeptStamp> last;
  last.swap(sKept.stamps);
  sKept.stamps.clear();
  // Keys' stamps read before their transforms were watched are trusted to the shared stamp only
  // once they are seen to hold (on the first check).
  sKept.watchedHolds = false;
  for (const KeptStatic& k : sKept.statics)
    if (k.transform) sKept.stamps.push_back({k.transform, k.stamp});
  const bool watched = sKept.watchedDestroyEpoch == sDestroyEpoch &&
                       std::equal(last.begin(), last.end(), sKept.stamps.begin(), sKept.stamps.end(),
                                  [](const KeptStamp& a, const KeptStamp& b) { return a.transform == b.transform; });
  if (!watched) {
    for (const KeptStamp& k : sKept.stamps)
      if (!k.transform->Watched()) k.transform->Watch();
    sKept.watchedDestroyEpoch = sDestroyEpoch;
  } else if (watchedBefore) {
    // Every kept transform was watched before its stamp was read: while the shared stamp stays
    // where it was then, none of them moved since.
    sKept.watchedStamp = *watchedBefore;
    sKept.watchedHolds = true;
  }
  KeepEpochs();
  sKept.valid = true;
}

// The number of statics that sort before `key`, counting from `from` on (all before `from` do),
// searched outwards from `hint` in doubling steps, then by halves.
size_t PlaceAmongStatics(const std::vector<KeptStatic>& statics, size_t from, size_t hint, const SortKey& key) {
  const size_t n = statics.size();
  const auto before = [&](const KeptStatic& k) { return KeyLess(k.key, key); };
  const auto at = [&](size_t i) { return statics.begin() + static_cast<std::ptrdiff_t>(i); };
  hint = std::clamp(hint, from, n);
  size_t lo = from, hi = hint;
  if (hint < n && before(statics[hint])) {
    lo = hint + 1;
    hi = n;
    for (size_t step = 1; lo < n; step <<= 1) {
      const size_t probe = std::min(n - 1, lo + step - 1);
      if (!before(statics[probe])) {
        hi = probe;
        break;
      }
      lo = probe + 1;
    }
  } else {
    for (size_t step = 1; hi > from; step <<= 1) {
      const size_t probe = hi - std::min(step, hi - from);
      if (before(statics[probe])) {
        lo = probe + 1;
        break;
      }
      hi = probe;
    }
  }
  return static_cast<size_t>(std::partition_point(at(lo), at(hi), before) - statics.begin());
}

size_t PlaceCell(int id, size_t mask) { return (static_cast<uint32_t>(id) * 2654435761u) & mask; }

void MakeKeptPlaces() {
  size_t cells = 16;
  while (cells < (sKept.statics.size() + sKept.wanderers.size()) * 2) cells <<= 1;
  sKept.places.assign(cells, KeptPlace{});
  const size_t mask = cells - 1;
  auto put = [&](int id, int32_t at, QmFieldDepthChecker* d) {
    size_t c = PlaceCell(id, mask);
    while (sKept.places[c].drawable) c = (c + 1) & mask;
    sKept.places[c] = {id, at, d};
  };
  sKept.tiles.clear();
  for (size_t i = 0; i < sKept.statics.size(); ++i) {
    put(sKept.statics[i].key.id, static_cast<int32_t>(i), sKept.statics[i].key.drawable);
    sKept.tiles.push_back(TilesOf(sKept.statics[i].key.drawable));
  }
  sKept.wandererSlots = sKept.wanderers;
  for (size_t s = 0; s < sKept.wandererSlots.size(); ++s)
    put(sKept.wandererSlots[s]->GetInstanceID(), -3 - static_cast<int32_t>(s), sKept.wandererSlots[s]);
  sKept.placesMade = true;
}

// The kept drawable of an instance id (at -2 and no drawable when none).
const KeptPlace& KeptPlaceOf(int id) {
  const size_t mask = sKept.places.size() - 1;
  for (size_t c = PlaceCell(id, mask);; c = (c + 1) & mask) {
    const KeptPlace& cell = sKept.places[c];
    if (!cell.drawable || cell.id == id) return cell;
  }
}

bool KeptStillHolds() {
  if (!sKept.valid || sKept.keyEpoch != sKeyEpoch || sKept.destroyEpoch != sDestroyEpoch ||
      sKept.bucketEpoch != sBucketEpoch || sKept.balloonEpoch != sBalloonEpoch)
    return false;
  if (sKept.watchedHolds && sKept.watchedStamp == rt::Transform::WatchedStamp()) return true;
  for (const KeptStamp& k : sKept.stamps)
    if (k.transform->ChangeStamp() != k.stamp) return false;
  // Every kept transform is watched, so from here on any move of one moves the shared stamp.
  sKept.watchedStamp = rt::Transform::WatchedStamp();
  sKept.watchedHolds = true;
  return true;
}
}  // namespace

// Destroyed entries are gone before this, so the comparison is a total order over live ones.
// The live entries are sorted by their gathered keys (nothing is destroyed during a run) and the
// bucket takes their order.
namespace {
std::vector<SortKey> sKeys;
}  // namespace

namespace {
// The bucket's live drawables, destroyed entries dropped from the bucket on the way: one walk of
// the handles, after which the run works on plain pointers (nothing is destroyed during a run).
std::vector<QmFieldDepthChecker*> sLive;

void GatherLive(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket) {
  sLive.clear();
  size_t kept = 0;
  for (size_t i = 0; i < bucket.size(); ++i) {
    QmFieldDepthChecker* d = bucket[i].Get();
    if (!d) continue;
    if (kept != i) bucket[kept] = std::move(bucket[i]);
    ++kept;
    sLive.push_back(d);
  }
  if (kept != bucket.size()) {
    ++sBucketEpoch;
    ++sOrderEpoch;
    ++sListEpoch;
  }
  bucket.resize(kept);
}

// Sorts the gathered keys (in bucket order) and gives the bucket their order.
void SortKeys(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket) {
  // The comparison is a total order, so any sort gives the one answer; a bucket usually stands
  // in the order of the last run already.
  if (std::is_sorted(sKeys.begin(), sKeys.end(), KeyLess)) return;
  std::sort(sKeys.begin(), sKeys.end(), KeyLess);
  TakeOrder(bucket, sKeys);
}
}  // namespace

void QmDepthSortRun::Sort(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket) {
  GatherLive(bucket);
  sKeys.clear();
  for (QmFieldDepthChecker* d : sLive) sKeys.push_back(KeyOf(d));
  SortKeys(bucket);
}

// Only the wanderers got new arrays: when the others still stand in sorted order (they keep
// the orders of the last full pass), the wanderers are sorted apart and merged in, which gives
// the same order as sorting the whole bucket; otherwise the whole bucket is sorted.
void QmDepthSortRun::SortDynamic(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket) {
  DropDestroyed(bucket);
  static std::vector<SortKey> statics, dynamics, merged;
  statics.clear();
  dynamics.clear();
  for (const auto& r : bucket) (r->IsDynamicObject() ? dynamics : statics).push_back(KeyOf(r.Get()));
  if (!std::is_sorted(statics.begin(), statics.end(), KeyLess)) {
    Sort(bucket);
    KeepStatics(sKeys);
    return;
  }
  std::sort(dynamics.begin(), dynamics.end(), KeyLess);
  merged.clear();
  std::merge(statics.begin(), statics.end(), dynamics.begin(), dynamics.end(), std::back_inserter(merged), KeyLess);
  TakeOrder(bucket, merged);
  KeepStatics(merged);
}

bool QmDepthSortRun::RunDynamicOverKeptStatics(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket) {
  if (!KeptStillHolds() || bucket.size() != sKept.statics.size() + sKept.wanderers.size()) return false;
  struct Wanderer {
    SortKey key;
    size_t oldAt;
    size_t after;  // how many static drawables sort before it (before the search: last run's)
  };
  static std::vector<Wanderer> wanderers;
  wanderers.clear();
  // The wanderers' tiles, kinds and priorities do not change during the pass: read once for
  // the wanderers that are partners of others.
  if (!sKept.placesMade) MakeKeptPlaces();
  sKept.wandererTiles.clear();
  sKept.wandererKinds.clear();
  sKept.wandererDynamic.clear();
  for (QmFieldDepthChecker* w : sKept.wandererSlots) {
    sKept.wandererTiles.push_back(TilesOf(w));
    sKept.wandererKinds.push_back(w->m_CurrentRoomLayerKind);
    sKept.wandererDynamic.push_back(w->IsDynamicObject());
  }
  for (size_t j = 0; j < sKept.wanderers.size(); ++j) {
    QmFieldDepthChecker* d = sKept.wanderers[j];
    DynamicDepthPriorityOverKept(d);
    wanderers.push_back({KeyOf(d), sKept.wandererAt[j], sKept.wandererAt[j] - j});
  }
  std::sort(wanderers.begin(), wanderers.end(), [](const Wanderer& a, const Wanderer& b) { return KeyLess(a.key, b.key); });
  // Each wanderer's place among the statics, no earlier than the previous one's; a walker moves
  // little between frames, so the search gallops out from its last place.
  const auto& statics = sKept.statics;
  size_t from = 0;
  for (Wanderer& w : wanderers) w.after = from = PlaceAmongStatics(statics, from, w.after, w.key);
  // The bucket takes the new order only where a wanderer changed places.
  size_t first = bucket.size(), last = 0;
  for (size_t j = 0; j < wanderers.size(); ++j) {
    const size_t newAt = wanderers[j].after + j;
    if (newAt == wanderers[j].oldAt) continue;
    first = std::min({first, newAt, wanderers[j].oldAt});
    last = std::max({last, newAt, wanderers[j].oldAt});
  }
  if (first <= last) {
    size_t j = 0;
    while (j < wanderers.size() && wanderers[j].after + j < first) ++j;
    size_t st = first - j;  // statics before `first`
    for (size_t i = first; i <= last; ++i) {
      QmFieldDepthChecker* want = nullptr;
      if (j < wanderers.size() && wanderers[j].after + j == i) want = wanderers[j++].key.drawable;
      else want = statics[st++].key.drawable;
      if (bucket[i].Get() != want) bucket[i] = rt::Ref<QmFieldDepthChecker>(want);
    }
    ++sListEpoch;
    QmTouchRayIndexNoteMoves(bucket, first, last);
  }
  for (size_t j = 0; j < wanderers.size(); ++j) {
    sKept.wanderers[j] = wanderers[j].key.drawable;
    sKept.wandererAt[j] = wanderers[j].after + j;
  }
  // Wanderers after the same static take consecutive orders from that static's last order.
  rt::Vector3 zPos{};
  int32_t running = Constants::FIELD_DEPTH_START;
  size_t group = SIZE_MAX;
  for (Wanderer& w : wanderers) {
    const int32_t latestStatic =
        w.after == 0 ? Constants::FIELD_DEPTH_START : statics[w.after - 1].key.drawable->MyLastSortingOrder;
    if (w.after != group) {
      group = w.after;
      running = latestStatic;
    }
    WriteDynamic(w.key.drawable, running, latestStatic, zPos);
  }
  return true;
}

// CalculateDynamicDepthPriority with the kept statics' tiles and arrays for partners that are
// kept statics (alive, on the floor and unchanged while the kept state holds), so those
// partners are not visited; other partners are read as there.
void QmDepthSortRun::DynamicDepthPriorityOverKept(QmFieldDepthChecker* d) {
  if (!ActiveObject(d)) return;
  auto& list = d->FinalDepthPriorityList;
  list.clear();
  const int32_t own = d->DepthPriority();
  if (!d->StayTriggerDic.empty() && d->m_CurrentRoomLayerKind == eLayerKind::Furniture_Floor &&
      !d->GetParentDepthChecker()) {
    const TileCoord tF = d->GetFirstTileCoordinate(), tL = d->GetLeftTileCoordinate(), tR = d->GetRightTileCoordinate();
    for (QmFieldDepthChecker::StayTrigger& e : d->StayTriggerDic) {
      if (e.keptGeneration != sKept.generation) {
        if (!sKept.placesMade) MakeKeptPlaces();
        const KeptPlace& place = KeptPlaceOf(e.id);
        e.keptAt = place.at;
        e.kept = place.drawable;
        e.keptGeneration = sKept.generation;
      }
      if (e.keptAt >= 0) {
        KeptTiles& k = sKept.tiles[static_cast<size_t>(e.keptAt)];
        bool behind = k.priority < own || InRangeFloorTiles(tF, tL, tR, k.first, k.left, k.right, 0);
        if (!behind && !k.overBase) {
          behind = e.kept->IsOverTileCoord(d);
          k.overBase = OverTileBase(e.kept);
        }
        if (behind) list.push_back(k.finalPriority + 2);
        continue;
      }
      if (e.keptAt <= -3) {
        // A kept wanderer is alive; its fields were read at the start of the pass.
        const size_t slot = static_cast<size_t>(-3 - e.keptAt);
        if (sKept.wandererKinds[slot] != eLayerKind::Furniture_Floor) continue;
        const KeptTiles& k = sKept.wandererTiles[slot];
        const int32_t theirs = k.priority;
        bool behind = theirs < own || InRangeFloorTiles(tF, tL, tR, k.first, k.left, k.right, 0);
        if (!behind && !k.overBase) behind = e.kept->IsOverTileCoord(d);
        if (behind) {
          list.push_back(sKept.wandererDynamic[slot]
                             ? theirs + Constants::ROOM_DEPTH_PRIORITY_GAP / 2 + Constants::ROOM_DEPTH_PRIORITY_GAP / 4
                             : e.kept->StaticFinalDepthPriority + 2);
        }
        continue;
      }
      QmFieldDepthChecker* t = e.ref.Get();
      if (!IsLive(t) || t->m_CurrentRoomLayerKind != eLayerKind::Furniture_Floor) continue;
      const int32_t theirs = t->DepthPriority();
      if (theirs < own || InRangeFloor(tF, tL, tR, t, 0) || t->IsOverTileCoord(d)) {
        list.push_back(t->IsDynamicObject()
                           ? theirs + Constants::ROOM_DEPTH_PRIORITY_GAP / 2 + Constants::ROOM_DEPTH_PRIORITY_GAP / 4
                           : t->StaticFinalDepthPriority + 2);
      }
    }
  }
  list.push_back(own);
  d->SetFinalFromList();
}

// The balloon pass with the floor bucket's balloons taken from the kept state: the statics
// that had one and the wanderers, in the bucket's order.
void QmDepthSortRun::SettingBalloonDepthKept() {
  static const std::string kBalloon = "Balloon";
  int32_t order = 0;
  auto write = [&](QmFieldDepthChecker* d) {
    if (auto balloon = d->UIBalloonInfo()) balloon->SetSpriteDepth(kBalloon, order);
  };
  for (auto& [kind, bucket] : QmFieldDepthChecker::sSettingDepthDic) {
    if (kind == eLayerKind::Furniture_Floor) {
      size_t b = 0;
      for (size_t j = 0; j < sKept.wanderers.size(); ++j) {
        const size_t after = sKept.wandererAt[j] - j;
        for (; b < sKept.balloonStatics.size() && sKept.balloonStatics[b] < after; ++b)
          write(sKept.statics[sKept.balloonStatics[b]].key.drawable);
        if (sKept.wanderers[j]->IsHaveBalloon()) write(sKept.wanderers[j]);
      }
      for (; b < sKept.balloonStatics.size(); ++b) write(sKept.statics[sKept.balloonStatics[b]].key.drawable);
    } else if (kind == eLayerKind::Furniture_Flat || kind == eLayerKind::Furniture_Puton) {
      for (auto& r : bucket)
        if (QmFieldDepthChecker* d = r.Get()) write(d);
    }
    order += 1;
  }
}

void QmDepthSortRun::WriteDynamic(QmFieldDepthChecker* d, int32_t& running, int32_t latestStatic, rt::Vector3& zPos) {
  static const std::string kLayer = "Field";
  const int32_t cap = latestStatic + Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP - 2;
  if (running > cap) running = cap;
  d->MyStartSortingOrder = running;
  if (Constants::UseSortingOrder) {
    int32_t depth = running;
    d->SetSpriteDepth(kLayer, depth);
    d->MyLastSortingOrder = depth;
  } else {
    d->SetSpriteZPos(kLayer, Constants::FIELD_DEPTH_START, zPos);
    d->MyLastSortingOrder = running;
  }
  d->MyLastSortingLayerName = kLayer;
  running += 1;
}

namespace {
// Every line of an object of type T at `at`.
template <class T>
void PrefetchWhole(const T* at) {
  const char* bytes = reinterpret_cast<const char*>(at);
  for (size_t offset = 0; offset < sizeof(T); offset += 64) rt::Prefetch(bytes + offset);
}

// The registered drawables this many entries ahead of the re-filing's walks are asked for early:
// the lines of the base part it reads and writes (its table pointer and life handle, kinds,
// marks; a derived kind's own lines come with its own reads), and at half the distance the life
// record behind that handle.
constexpr size_t kRefileAhead = 8;
void PrefetchRefiled(const std::vector<QmDrawableRegistry<QmFieldDepthChecker>::Entry>& registered, size_t k) {
  if (k + kRefileAhead < registered.size())
    if (const QmFieldDepthChecker* d = registered[k + kRefileAhead].item) PrefetchWhole(d);
  if (k + kRefileAhead / 2 < registered.size())
    if (const QmFieldDepthChecker* d = registered[k + kRefileAhead / 2].item) d->PrefetchLife();
}
}  // namespace

// A bucket the coming run sorts keeps the order its drawables had (the sort gives the one
// answer from any start, and a kept order usually stands sorted already); the others are filed
// in registry order. The shapes' counter moves only when some list came out different, so a
// re-filing that changes nothing keeps every bucket's shape for the coming run.
void QmDepthSortRun::Refile(int32_t sortedGroups) {
  const uint32_t filed = ++QmFieldDepthChecker::sVisitEpoch, placed = ++QmFieldDepthChecker::sVisitEpoch;
  const auto& registered = QmFieldDepthChecker::sRegistryDic.Entries();
  for (size_t k = 0; k < registered.size(); ++k) {
    PrefetchRefiled(registered, k);
    QmFieldDepthChecker* d = registered[k].item;
    if (!IsLive(d)) continue;
    if (d->IsUseDepthChecker()) {
      // Filed here and now, so the kind change asks for no further re-filing.
      d->m_CurrentRoomLayerKind = d->GetRoomLayerKind();
      d->LastApplyRoomLayerKind = d->m_CurrentRoomLayerKind;
      d->visitMark_ = filed;
    } else {
      d->LastApplyRoomLayerKind = eLayerKind::NoSetting;
      d->visitMark_ = 0;
    }
  }
  const auto sorted = [sortedGroups](eLayerKind kind) {
    const BucketLayer layer = LayerOf(kind);
    return layer.layer && (sortedGroups & layer.group) != 0;
  };
  bool changed = false;
  // The lists filed anew, as they stood, to tell whether they came out the same.
  static std::vector<std::pair<eLayerKind, std::vector<rt::Ref<QmFieldDepthChecker>>>> before;
  before.clear();
  for (auto& [kind, list] : QmFieldDepthChecker::sSettingDepthDic) {
    if (!sorted(kind)) {
      if (!list.empty()) before.emplace_back(kind, std::move(list));
      list.clear();
      continue;
    }
    const size_t was = list.size();
    std::erase_if(list, [&, k = kind](const rt::Ref<QmFieldDepthChecker>& r) {
      QmFieldDepthChecker* d = r.Get();
      if (!d || d->visitMark_ != filed || d->m_CurrentRoomLayerKind != k) return true;
      d->visitMark_ = placed;
      return false;
    });
    changed = changed || list.size() != was;
  }
  for (size_t k = 0; k < registered.size(); ++k) {
    PrefetchRefiled(registered, k);
    QmFieldDepthChecker* d = registered[k].item;
    if (!IsLive(d) || d->visitMark_ != filed) continue;
    QmFieldDepthChecker::sSettingDepthDic[d->m_CurrentRoomLayerKind].emplace_back(d);
    changed = changed || sorted(d->m_CurrentRoomLayerKind);
  }
  if (!changed) {
    size_t b = 0;  // `before` is in the map's order
    for (auto& [kind, list] : QmFieldDepthChecker::sSettingDepthDic) {
      if (sorted(kind)) continue;
      if (b < before.size() && before[b].first == kind) {
        changed = !std::equal(list.begin(), list.end(), before[b].second.begin(), before[b].second.end());
        ++b;
      } else {
        changed = !list.empty();
      }
      if (changed) break;
    }
  }
  before.clear();
  // The kept floor and the touch walk's index are made again as after any re-filing (a drawable
  // spawned anew in its old place may have turned wandering or static).
  ++sBucketEpoch;
  ++sOrderEpoch;
  if (changed) ++sListEpoch;
}

namespace {
// The key and write loops call into each drawable, which keeps the processor from reaching the
// next ones by itself: the drawables a few places ahead are asked for early.
constexpr size_t kAhead = 4;
// The places between two stages of the writes' early asks.
constexpr size_t kWriteStep = 2;
using rt::Prefetch;
}  // namespace

// The lines of a drawable that the numbered walk reads.
void QmDepthSortRun::PrefetchLines(const QmFieldDepthChecker* d) { PrefetchWhole(d); }

namespace {
// One drawable of the bucket being sorted (or a partner filed elsewhere), read once a run: what
// the back-object tests and the closure read of it, so they visit no drawable.
struct RunNode {
  QmFieldDepthChecker* drawable;
  TileCoord first, left, right, last;
  const QmFieldDepthChecker* parent;
  int32_t priority;
  int32_t coordY;
  eLayerKind kind;
  TileCoord::eWallKind wall;
  bool dynamic;
  bool overBase;
  bool active;                  // its object is active: only then are its partners asked
  uint32_t backBegin, backEnd;  // in sRunBack
};
struct RunPartner {
  int id;
  const rt::Ref<QmFieldDepthChecker>* ref;
};
struct RunCell {
  int id;
  uint32_t node;
};
constexpr uint32_t kNoNode = UINT32_MAX;
// A partner's number with this bit: the slot of a partner not filed in the bucket.
constexpr uint32_t kElsewhere = 0x80000000u;
std::vector<RunNode> sRunNodes;
std::vector<RunPartner> sRunPartners;
std::vector<uint32_t> sRunBack;
std::vector<RunCell> sRunCells;
std::vector<uint32_t> sRunMarks;
std::vector<uint32_t> sRunStack;
std::vector<int32_t> sRunList;
std::vector<uint32_t> sRunElsewhereNodes;  // this run's node of each slot, once made

bool FloorLike(eLayerKind kind) { return kind == eLayerKind::Furniture_Floor || kind == eLayerKind::Furniture_Puton; }

uint32_t RunNodeOfId(int id) {
  const size_t mask = sRunCells.size() - 1;
  for (size_t c = PlaceCell(id, mask);; c = (c + 1) & mask) {
    const RunCell& cell = sRunCells[c];
    if (cell.node == kNoNode || cell.id == id) return cell.node;
  }
}

// False when the id is in the table already.
bool PutRunNode(int id, uint32_t node) {
  const size_t mask = sRunCells.size() - 1;
  size_t c = PlaceCell(id, mask);
  for (; sRunCells[c].node != kNoNode; c = (c + 1) & mask)
    if (sRunCells[c].id == id) return false;
  sRunCells[c] = {id, node};
  return true;
}

void SizeRunCells(size_t entries) {
  size_t cells = 16;
  while (cells < entries * 2) cells <<= 1;
  sRunCells.assign(cells, RunCell{0, kNoNode});
}

// Who is who in a bucket as a full pass last numbered it: its live drawables in bucket order
// and, for the back-object walk, each one's partners by number (a place in the bucket, or the
// slot of a partner filed elsewhere). While no bucket's list or order changed, nothing was
// destroyed (and no partner list changed), the same drawables stand at the same places with the
// same partners, so the run skips the handles and the id table. Nothing read from the drawables
// is kept: tiles, kinds, liveness of partners elsewhere and all results are read anew each run.
struct RunShape {
  bool live = false;
  uint64_t listEpoch = 0, destroyEpoch = 0;
  std::vector<QmFieldDepthChecker*> drawables;
  // Their places in the order of their addresses, made when the shape is first reused: the
  // loops that read or write each drawable once then sweep through memory instead of jumping
  // about in sorted order (results still go to each drawable's place).
  std::vector<uint32_t> visit;
  bool partners = false;
  uint64_t partnerEpoch = 0;
  std::vector<uint32_t> partnerBegin;  // one more than the drawables
  std::vector<uint32_t> partnerNumbers;
  std::vector<const rt::Ref<QmFieldDepthChecker>*> elsewhere;  // by slot
};
std::map<eLayerKind, RunShape> sRunShapes;

// The places of the shape's drawables in the order of their addresses: a sort by digits of
// 11 bits from the lowest up (each pass keeps the order of the one before), a few passes over
// the drawables instead of a comparison sort's many.
void MakeVisit(RunShape& shape) {
  const auto& drawables = shape.drawables;
  const size_t n = drawables.size();
  shape.visit.resize(n);
  for (size_t i = 0; i < n; ++i) shape.visit[i] = static_cast<uint32_t>(i);
  if (n < 2) return;
  const auto address = [&](uint32_t i) { return reinterpret_cast<uintptr_t>(drawables[i]); };
  uintptr_t low = address(0), high = low;
  for (uint32_t i = 1; i < n; ++i) low = std::min(low, address(i)), high = std::max(high, address(i));
  constexpr unsigned kDigit = 11;
  static std::vector<uint32_t> counts, spare;
  spare.resize(n);
  const int bits = std::bit_width(high - low);
  for (int at = 0; at < bits; at += kDigit) {
    const auto digit = [&](uint32_t i) { return ((address(i) - low) >> at) & ((1u << kDigit) - 1); };
    counts.assign((1u << kDigit) + 1, 0);
    for (uint32_t i : shape.visit) ++counts[digit(i) + 1];
    for (size_t b = 1; b < counts.size(); ++b) counts[b] += counts[b - 1];
    for (uint32_t i : shape.visit) spare[counts[digit(i)]++] = i;
    shape.visit.swap(spare);
  }
}

// The bucket's live drawables into sLive, from its shape while that holds.
RunShape& GatherLiveShaped(eLayerKind kind, std::vector<rt::Ref<QmFieldDepthChecker>>& bucket) {
  RunShape& shape = sRunShapes[kind];
  if (shape.live && shape.listEpoch == sListEpoch && shape.destroyEpoch == sDestroyEpoch &&
      shape.drawables.size() == bucket.size()) {
    sLive.assign(shape.drawables.begin(), shape.drawables.end());
    if (shape.visit.size() != sLive.size()) MakeVisit(shape);
    return shape;
  }
  GatherLive(bucket);
  shape.drawables.assign(sLive.begin(), sLive.end());
  shape.listEpoch = sListEpoch;
  shape.destroyEpoch = sDestroyEpoch;
  shape.live = true;
  shape.partners = false;
  shape.visit.clear();
  return shape;
}
}  // namespace

bool QmDepthSortRun::BackObjectsOverNumbered(RunShape& shape) {
  const size_t n = sLive.size();
  sRunNodes.clear();
  sRunBack.clear();
  sKeys.clear();
  // The partners' numbers hold with the shape's list while no partner list changed.
  const bool numbered = shape.partners && shape.partnerEpoch == sPartnerEpoch;
  if (!numbered) {
    sRunPartners.clear();
    shape.partnerBegin.clear();
    // Room for the bucket and as many partners filed elsewhere, at half load at most.
    SizeRunCells(n * 2);
  }
  auto nodeOf = [](QmFieldDepthChecker* d) {
    RunNode x{};
    x.drawable = d;
    x.kind = d->m_CurrentRoomLayerKind;
    x.wall = d->GetWallKind();
    x.priority = PriorityOf(d->mMyCoord, x.wall);
    x.coordY = d->mMyCoord.y;
    x.dynamic = d->IsDynamicObject();
    x.overBase = d->overTileIsBase_;
    x.first = d->GetFirstTileCoordinate();
    if (FloorLike(x.kind)) {
      x.left = d->GetLeftTileCoordinate();
      x.right = d->GetRightTileCoordinate();
      x.parent = d->GetParentDepthChecker();
    } else if (x.kind == eLayerKind::Furniture_Wall) {
      x.last = d->GetLastTileCoordinate();
    }
    return x;
  };
  // Every drawable once: its fields, its key (the array comes later) and, unless numbered
  // already, its partners' ids (then in bucket order, which numbers them).
  const bool swept = numbered && shape.visit.size() == n;
  auto place = [&](size_t k) -> size_t { return swept ? shape.visit[k] : k; };
  sRunNodes.resize(n);
  sKeys.resize(n);
  for (size_t k = 0; k < n; ++k) {
    // The drawable's lines first, then what they point at.
    if (k + 2 * kAhead < n) PrefetchLines(sLive[place(k + 2 * kAhead)]);
    if (k + kAhead < n) {
      // Its object holds the active flag and the transform, of which the walk reads a few lines.
      const QmFieldDepthChecker* ahead = sLive[place(k + kAhead)];
      if (const rt::GameObject* go = ahead->GetGameObject()) {
        go->PrefetchActive();
        go->GetTransform()->PrefetchPosition();
      }
      if (!numbered) Prefetch(ahead->StayTriggerDic.data());
    }
    const size_t i = place(k);
    QmFieldDepthChecker* d = sLive[i];
    if (!numbered) {
      // A drawable filed twice is walked as before.
      if (!PutRunNode(d->GetInstanceID(), static_cast<uint32_t>(i))) return false;
      shape.partnerBegin.push_back(static_cast<uint32_t>(sRunPartners.size()));
      for (const auto& e : d->StayTriggerDic) sRunPartners.push_back({e.id, &e.ref});
    }
    RunNode x = nodeOf(d);
    x.active = ActiveObject(d);
    sRunNodes[i] = x;
    const rt::Transform* t = d->MyTransform();
    const rt::Vector3 at = t ? t->Position() : rt::Vector3{};
    sKeys[i] = {nullptr, 0, 0, true, x.priority, at.y, at.x, d->GetInstanceID(), d, t, t ? t->ChangeStamp() : 0,
                x.dynamic, d->IsHaveBalloon(), d->DepthWriteChases};
  }
  if (!numbered) {
    // Each partner's number: its place when filed in the bucket, else a slot of its own (one
    // per partner elsewhere, whoever lists it).
    shape.partnerBegin.push_back(static_cast<uint32_t>(sRunPartners.size()));
    if (n + sRunPartners.size() > sRunCells.size() / 2) {
      SizeRunCells(n + sRunPartners.size());
      for (size_t i = 0; i < n; ++i) PutRunNode(sKeys[i].id, static_cast<uint32_t>(i));
    }
    shape.partnerNumbers.clear();
    shape.elsewhere.clear();
    for (const RunPartner& partner : sRunPartners) {
      uint32_t j = RunNodeOfId(partner.id);
      if (j == kNoNode) {
        j = kElsewhere | static_cast<uint32_t>(shape.elsewhere.size());
        shape.elsewhere.push_back(partner.ref);
        PutRunNode(partner.id, j);
      }
      shape.partnerNumbers.push_back(j);
    }
    shape.partnerEpoch = sPartnerEpoch;
    shape.partners = true;
  }
  // The back objects of each drawable, as node numbers. A live partner filed in another bucket
  // (or in none) gets a node of its own; nothing lists back objects for it during this bucket's
  // walk, so it ends a chain.
  sRunElsewhereNodes.assign(shape.elsewhere.size(), kNoNode);
  size_t extra = 0;
  for (size_t i = 0; i < n; ++i) {
    sRunNodes[i].backBegin = static_cast<uint32_t>(sRunBack.size());
    const eLayerKind kind = sRunNodes[i].kind;
    const bool floor = FloorLike(kind), wall = kind == eLayerKind::Furniture_Wall;
    if ((floor || wall) && sRunNodes[i].active) {
      for (uint32_t p = shape.partnerBegin[i]; p < shape.partnerBegin[i + 1]; ++p) {
        uint32_t j = shape.partnerNumbers[p];
        if (j & kElsewhere) {
          uint32_t& made = sRunElsewhereNodes[j & ~kElsewhere];
          if (made == kNoNode) {
            QmFieldDepthChecker* t = shape.elsewhere[j & ~kElsewhere]->Get();
            if (!IsLive(t) || t->m_CurrentRoomLayerKind != kind) continue;
            if (extra >= n) return false;  // more than the old walk's table held
            made = static_cast<uint32_t>(sRunNodes.size());
            sRunNodes.push_back(nodeOf(t));
            ++extra;
          }
          j = made;
        }
        const RunNode& v = sRunNodes[i];
        const RunNode& t = sRunNodes[j];
        if (t.kind != kind) continue;
        bool back = false;
        if (floor) {
          if (!v.parent) {
            back = InRangeFloorTiles(v.first, v.left, v.right, t.first, t.left, t.right, 0);
            if (!back && !t.overBase) {
              back = t.drawable->IsOverTileCoord(v.drawable);
              sRunNodes[j].overBase = t.drawable->overTileIsBase_;
            }
          } else {
            back = t.parent == v.parent && t.priority >= v.priority &&
                   InRangeFloorTiles(v.first, v.left, v.right, t.first, t.left, t.right, 0);
          }
        } else {
          auto diagonal = [](TileCoord c) { return c.y - c.x; };
          const int a = diagonal(t.first), b = diagonal(t.last);
          const int h = std::min(a, b), l = std::max(a, b);
          const int m = diagonal(v.first), o = diagonal(v.last);
          back = t.wall == v.wall && t.coordY < v.coordY && (h < m || h < o) && (m < l || o < l);
        }
        if (back) sRunBack.push_back(j);
      }
    }
    sRunNodes[i].backEnd = static_cast<uint32_t>(sRunBack.size());
  }
  for (size_t j = n; j < sRunNodes.size(); ++j) sRunNodes[j].backBegin = sRunNodes[j].backEnd = 0;
  // The closure of each drawable's back objects, wandering ones left out; a walk marks what it
  // reached with its own number. A chain that leads back to the start counts it once too.
  sRunMarks.assign(sRunNodes.size(), 0);
  constexpr int32_t kHalf = Constants::ROOM_DEPTH_PRIORITY_GAP / 2;
  for (size_t k = 0; k < n; ++k) {
    const size_t i = place(k);
    const uint32_t walk = static_cast<uint32_t>(i) + 1;
    const RunNode& self = sRunNodes[i];
    sRunList.clear();
    sRunStack.assign(1, static_cast<uint32_t>(i));
    sRunMarks[i] = walk;
    bool selfCounted = false;
    while (!sRunStack.empty()) {
      const RunNode& at = sRunNodes[sRunStack.back()];
      sRunStack.pop_back();
      for (uint32_t e = at.backBegin; e < at.backEnd; ++e) {
        const uint32_t b = sRunBack[e];
        if (b == i && !selfCounted && !self.dynamic) {
          selfCounted = true;
          sRunList.push_back(self.priority + kHalf);
          continue;
        }
        if (sRunMarks[b] == walk || sRunNodes[b].dynamic) continue;
        sRunMarks[b] = walk;
        sRunList.push_back(sRunNodes[b].priority + kHalf);
        sRunStack.push_back(b);
      }
    }
    if (k + 2 * kAhead < n) Prefetch(&sRunNodes[place(k + 2 * kAhead)].drawable->FinalDepthPriorityArray);
    if (k + kAhead < n) Prefetch(sRunNodes[place(k + kAhead)].drawable->FinalDepthPriorityArray.data());
    sRunList.push_back(self.priority);
    if (sRunList.size() > 1) std::sort(sRunList.begin(), sRunList.end(), std::greater<>());
    QmFieldDepthChecker* d = self.drawable;
    auto& array = d->FinalDepthPriorityArray;
    array.resize(sRunList.size());
    std::copy(sRunList.begin(), sRunList.end(), array.begin());
    d->HasFinalDepthPriorityArray = true;
    d->StaticFinalDepthPriority = array.front();
    SortKey& key = sKeys[i];
    key.array = array.data();
    key.head = array.front();
    key.length = static_cast<uint32_t>(array.size());
    key.hasArray = true;
  }
  return true;
}

void QmDepthSortRun::RunFull(int32_t pending) {
  bool floorKept = false;
  std::string current = "Default";
  int32_t order = Constants::FIELD_DEPTH_START;
  for (auto& [kind, bucket] : QmFieldDepthChecker::sSettingDepthDic) {
    const BucketLayer layer = LayerOf(kind);
    if (!layer.layer || (pending & layer.group) == 0) continue;
    if (current != layer.layer) {
      current = layer.layer;
      order = current == "Shadow" ? 1 : Constants::FIELD_DEPTH_START;
    }
    RunShape& shape = GatherLiveShaped(kind, bucket);
    const uint64_t watchedBefore = kind == eLayerKind::Furniture_Floor ? rt::Transform::WatchedStamp() : 0;
    const bool closure = kind == eLayerKind::Furniture_Wall || kind == eLayerKind::Furniture_Floor ||
                         kind == eLayerKind::Furniture_Puton;
    // The numbered walk reads the keys on its way.
    const bool keysRead = closure && BackObjectsOverNumbered(shape);
    if (closure && !keysRead) {
      for (size_t i = 0; i < sLive.size(); ++i) {
        if (i + 2 * kAhead < sLive.size()) Prefetch(sLive[i + 2 * kAhead]);
        if (i + kAhead < sLive.size()) {
          const QmFieldDepthChecker* ahead = sLive[i + kAhead];
          Prefetch(ahead->GetGameObject());
          Prefetch(ahead->StayTriggerDic.data());
        }
        sLive[i]->CalculateBackObjectList();
      }
      for (QmFieldDepthChecker* d : sLive) d->CalculateDepthPriority();
    }
    if (!keysRead) {
      // The back-object lists are emptied on the same visit that reads the keys.
      // In the order of the drawables' addresses; each key goes to its drawable's place.
      const size_t n = sLive.size();
      const bool swept = shape.visit.size() == n;
      auto place = [&](size_t k) -> size_t { return swept ? shape.visit[k] : k; };
      sKeys.resize(n);
      for (size_t k = 0; k < n; ++k) {
        if (k + 2 * kAhead < n) PrefetchLines(sLive[place(k + 2 * kAhead)]);
        if (k + kAhead < n) {
          const QmFieldDepthChecker* ahead = sLive[place(k + kAhead)];
          if (const rt::GameObject* go = ahead->GetGameObject()) go->GetTransform()->PrefetchPosition();
        }
        const size_t i = place(k);
        QmFieldDepthChecker* d = sLive[i];
        d->tempBackObjectList.clear();
        sKeys[i] = KeyOf(d);
      }
    }
    SortKeys(bucket);
    if (kind == eLayerKind::Furniture_Floor) {
      KeepStatics(sKeys, &watchedBefore);
      floorKept = true;
    }
    if (kind != eLayerKind::Furniture_Puton) {
      if (Constants::UseSortingOrder) {
        // A write that follows a chain of handles (a part, its life record, the part's renderer
        // and its record) has the drawables ahead asked for one link a stage, the farthest first,
        // so that the misses of many drawables overlap.
        constexpr int kStages = QmFieldDepthChecker::kDepthWriteStages;
        constexpr size_t kFirstStage = kStages * kWriteStep;
        const size_t n = sKeys.size();
        // A bucket of drawables that chase nothing keeps the plain loop.
        const bool chasing = std::any_of(sKeys.begin(), sKeys.end(), [](const SortKey& k) { return k.chases; });
        for (size_t i = 0; i < n; ++i) {
          // The lines every write sets: the orders and the layer's name.
          if (i + 2 * kAhead < n) {
            const QmFieldDepthChecker* ahead = sKeys[i + 2 * kAhead].drawable;
            Prefetch(ahead);
            Prefetch(&ahead->MyLastSortingLayerName);
            Prefetch(&ahead->MyStartSortingOrder);
          }
          if (chasing) {
            // The table pointer the stages are called through, before the first stage.
            if (i + kFirstStage + 2 < n && sKeys[i + kFirstStage + 2].chases)
              Prefetch(sKeys[i + kFirstStage + 2].drawable);
            for (int s = 0; s < kStages; ++s) {
              const size_t a = i + static_cast<size_t>(kStages - s) * kWriteStep;
              if (a < n && sKeys[a].chases) sKeys[a].drawable->PrefetchDepthWrite(s);
            }
          }
          sKeys[i].drawable->SetSpriteDepth(current, order);
        }
      } else {
        rt::Vector3 zPos{};
        for (const SortKey& k : sKeys) k.drawable->SetSpriteZPos(current, order, zPos);
      }
    }
    order += 1;
  }
  // The floor bucket's balloons were noted on the visit that read its keys, unless the writes
  // changed a balloon link or destroyed something since.
  if (floorKept && KeptStillHolds()) SettingBalloonDepthKept();
  else QmFieldDepthChecker::SettingBalloonDepth();
}

void QmDepthSortRun::RunDynamic() {
  auto it = QmFieldDepthChecker::sSettingDepthDic.find(eLayerKind::Furniture_Floor);
  if (it == QmFieldDepthChecker::sSettingDepthDic.end()) return;
  auto& bucket = it->second;
  if (RunDynamicOverKeptStatics(bucket)) {
    SettingBalloonDepthKept();
    return;
  }
  {
    DropDestroyed(bucket);
    for (auto& r : bucket)
      if (r->IsDynamicObject()) r->CalculateDynamicDepthPriority();
    SortDynamic(bucket);
    int32_t running = Constants::FIELD_DEPTH_START;
    int32_t latestStatic = Constants::FIELD_DEPTH_START;
    rt::Vector3 zPos{};
    for (auto& r : bucket) {
      QmFieldDepthChecker* d = r.Get();
      if (!d->IsDynamicObject()) {
        running = latestStatic = d->MyLastSortingOrder;
        continue;
      }
      WriteDynamic(d, running, latestStatic, zPos);
    }
  }
  QmFieldDepthChecker::SettingBalloonDepth();
}

void QmFieldDepthChecker::UpdateSettingDepth() {
  // A request made while a run is on (an immediate one included) waits for the next run
  // instead of re-entering the buckets being sorted.
  if (sSettingDepthOption == 0 || sRunning) return;
  std::lock_guard<std::recursive_mutex> hold(LockObject());
  int32_t pending = sSettingDepthOption;
  sSettingDepthOption = 0;
  sRunning = true;
  struct Done {
    ~Done() { sRunning = false; }
  } done;
  const bool dynamic = pending & Bit(eSettingDepthOption::DynamicObject);
  const int32_t groups = Bit(eSettingDepthOption::Background) | Bit(eSettingDepthOption::Field);
  if (pending & Bit(eSettingDepthOption::CalculateLayerKind))
    QmDepthSortRun::Refile((pending | (ForceFieldOption && dynamic ? Bit(eSettingDepthOption::Field) : 0)) & groups);
  if (ForceFieldOption && dynamic) {
    pending |= Bit(eSettingDepthOption::Field);
    QmDepthSortRun::RunFull(pending);
  } else if ((pending & groups) == 0) {
    if (dynamic) QmDepthSortRun::RunDynamic();
  } else {
    QmDepthSortRun::RunFull(pending);
  }
}

void QmFieldDepthChecker::SettingBalloonDepth(const std::string& /*debugString*/) {
  int32_t order = 0;
  for (auto& [kind, bucket] : sSettingDepthDic) {
    if (kind == eLayerKind::Furniture_Flat || kind == eLayerKind::Furniture_Floor ||
        kind == eLayerKind::Furniture_Puton) {
      for (auto& r : bucket) {
        QmFieldDepthChecker* d = r.Get();
        if (!d) continue;
        if (auto balloon = d->UIBalloonInfo()) balloon->SetSpriteDepth("Balloon", order);
      }
    }
    order += 1;
  }
}

// ---- Touch rays

const std::vector<eLayerKind>& QmFieldDepthChecker::sDefaultShotRayCastKinds() {
  static const std::vector<eLayerKind> kinds = {
      eLayerKind::EditMode_AttachObject, eLayerKind::FlatTile,          eLayerKind::Furniture_Puton,
      eLayerKind::Furniture_Floor,       eLayerKind::Furniture_Flat,    eLayerKind::Furniture_Carpets,
      eLayerKind::Furniture_Wall,        eLayerKind::Image_YDepth,      eLayerKind::TouchTrigger};
  return kinds;
}

const std::vector<eLayerKind>& QmFieldDepthChecker::sSquareShotRayCastKinds() {
  static const std::vector<eLayerKind> kinds = [] {
    std::vector<eLayerKind> k{eLayerKind::NoSettingChar};
    const auto& d = sDefaultShotRayCastKinds();
    k.insert(k.end(), d.begin(), d.end());
    return k;
  }();
  return kinds;
}

namespace {
rt::Ray MainCameraRay(rt::Vector3 pos) {
  rt::Camera* camera = rt::Camera::Main();
  return camera ? camera->ScreenPointToRay(pos) : rt::Ray{};
}
}  // namespace

QmFieldDepthChecker* QmFieldDepthChecker::ShotRayCastToDepthCheker(rt::Vector3 pos, eQmRayCastKind kind) {
  return ShotRayCastToDepthCheker(pos, kind, sDefaultShotRayCastKinds());
}

QmFieldDepthChecker* QmFieldDepthChecker::ShotRayCastToDepthCheker(rt::Vector3 pos, eQmRayCastKind kind,
                                                                   const std::vector<eLayerKind>& shotKinds) {
  if (!rt::Camera::Main()) return nullptr;
  return ShotRayCast(MainCameraRay(pos), kind, shotKinds);
}

std::vector<QmFieldDepthChecker*> QmFieldDepthChecker::ShotRayCastToDepthChekerList(
    rt::Vector3 pos, eQmRayCastKind kind, const std::vector<eLayerKind>& shotKinds) {
  if (!rt::Camera::Main()) return {};
  return ShotRayCastList(MainCameraRay(pos), kind, shotKinds);
}

namespace {
// The drawables owning a collider the ray meets (each collider counts for every drawable above
// it), sorted for lookup; false when the physics' tree cannot stand for the walk.
bool RayCandidates(const rt::Ray& ray, std::vector<QmFieldDepthChecker*>& out) {
  if (!rt::Physics::QueriesHitTriggers()) return false;  // the tree would leave trigger colliders out
  rt::Physics::SyncTransforms();                          // moves made this frame count
  for (const rt::RaycastHit& hit : rt::Physics::RaycastAll(ray, kRayLength, rt::Physics::kAllLayers)) {
    if (!rt::IsAlive(hit.collider)) continue;
    for (rt::Transform* t = hit.collider->GetTransform(); t; t = t->Parent())
      for (QmFieldDepthChecker* d : t->GetGameObject()->GetComponents<QmFieldDepthChecker>()) out.push_back(d);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return true;
}

// Calls visit(entry) for each live entry of the bucket from its end (last drawn first) that
// the ray may reach: a candidate, or one without colliders (it answers by itself, out of the
// tree's sight, so it is always asked); all of them without candidates. Stops when visit returns
// true; returns whether it stopped.
template <class Visit>
bool WalkBucket(const std::vector<rt::Ref<QmFieldDepthChecker>>& bucket,
                const std::vector<QmFieldDepthChecker*>* candidates, Visit& visit) {
  for (auto e = bucket.rbegin(); e != bucket.rend(); ++e) {
    QmFieldDepthChecker* entry = e->Get();
    if (!entry) continue;
    if (candidates && !std::binary_search(candidates->begin(), candidates->end(), entry) &&
        !entry->MyColliders().empty())
      continue;
    if (visit(entry)) return true;
  }
  return false;
}
}  // namespace

// The buckets' places, made again after any change of a bucket's list or order, so a touch
// visits the ray's candidates and the entries without colliders without walking the buckets.
struct QmTouchRayIndex {
  struct Kind {
    std::vector<uint32_t> bare;  // places of the entries without colliders, ascending
    bool walk = false;           // a drawable filed twice: this bucket is walked as it stands
  };
  uint64_t epoch = 0;
  std::map<eLayerKind, Kind> kinds;

  static QmTouchRayIndex& Instance() {
    static QmTouchRayIndex index;
    return index;
  }
  static QmTouchRayIndex& Get() {
    QmTouchRayIndex& index = Instance();
    if (index.epoch != sOrderEpoch) index.Make();
    return index;
  }

  // Keeps the index for a floor bucket whose range [first, last] was permuted; false when it
  // cannot (it is stale already, or the floor is walked as it stands).
  bool FollowMoves(const std::vector<rt::Ref<QmFieldDepthChecker>>& bucket, size_t first, size_t last) {
    if (epoch != sOrderEpoch) return false;
    auto found = kinds.find(eLayerKind::Furniture_Floor);
    if (found == kinds.end() || found->second.walk) return false;
    std::vector<uint32_t> bareHere;
    for (size_t i = first; i <= last; ++i) {
      QmFieldDepthChecker* d = bucket[i].Get();
      if (!d || d->touchBuild_ != epoch || d->touchKind_ != eLayerKind::Furniture_Floor) return false;
      d->touchPlace_ = static_cast<uint32_t>(i);
      if (d->MyColliders().empty()) bareHere.push_back(static_cast<uint32_t>(i));
    }
    auto& bare = found->second.bare;
    const auto from = std::lower_bound(bare.begin(), bare.end(), static_cast<uint32_t>(first));
    const auto to = std::upper_bound(from, bare.end(), static_cast<uint32_t>(last));
    bare.insert(bare.erase(from, to), bareHere.begin(), bareHere.end());
    return true;
  }

  void Make() {
    epoch = sOrderEpoch;
    kinds.clear();
    for (auto& [kind, bucket] : QmFieldDepthChecker::sSettingDepthDic) {
      Kind& k = kinds[kind];
      for (size_t i = 0; i < bucket.size(); ++i) {
        QmFieldDepthChecker* d = bucket[i].Get();
        if (!d) continue;
        if (d->touchBuild_ == epoch) {
          k.walk = true;
          kinds[d->touchKind_].walk = true;
          continue;
        }
        d->touchBuild_ = epoch;
        d->touchKind_ = kind;
        d->touchPlace_ = static_cast<uint32_t>(i);
        if (d->MyColliders().empty()) k.bare.push_back(static_cast<uint32_t>(i));
      }
    }
  }

  // The same visits as WalkBucket with candidates, from the places alone.
  template <class Visit>
  bool Walk(eLayerKind kind, const std::vector<QmFieldDepthChecker*>& candidates, Visit& visit) {
    const auto& bucket = QmFieldDepthChecker::Bucket(kind);
    auto found = kinds.find(kind);
    if (found == kinds.end()) return false;  // no bucket when made, and none since
    if (found->second.walk) return WalkBucket(bucket, &candidates, visit);
    // A list of its own: a visit may change the buckets and make the index again.
    std::vector<uint32_t> places = found->second.bare;
    for (QmFieldDepthChecker* c : candidates)
      if (c->touchBuild_ == epoch && c->touchKind_ == kind && c->touchPlace_ < bucket.size() &&
          bucket[c->touchPlace_].Get() == c)
        places.push_back(c->touchPlace_);
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    for (auto p = places.rbegin(); p != places.rend(); ++p) {
      const uint32_t at = *p;
      if (at >= bucket.size()) continue;
      QmFieldDepthChecker* entry = bucket[at].Get();
      if (entry && visit(entry)) return true;
    }
    return false;
  }
};

namespace {
void QmTouchRayIndexNoteMoves(const std::vector<rt::Ref<QmFieldDepthChecker>>& bucket, size_t first, size_t last) {
  if (!QmTouchRayIndex::Instance().FollowMoves(bucket, first, last)) ++sOrderEpoch;
}

// Calls visit(entry) for the entries to ask, in the buckets' order (last drawn first); stops when
// visit returns true.
template <class Visit>
void WalkShotKinds(const rt::Ray& ray, const std::vector<eLayerKind>& kinds, bool walkAll, Visit visit) {
  std::vector<QmFieldDepthChecker*> candidates;
  const bool indexed = !walkAll && RayCandidates(ray, candidates);
  if (!indexed) {
    for (eLayerKind layerKind : kinds)
      if (WalkBucket(QmFieldDepthChecker::Bucket(layerKind), nullptr, visit)) return;
    return;
  }
  for (eLayerKind layerKind : kinds)
    if (QmTouchRayIndex::Get().Walk(layerKind, candidates, visit)) return;
}
}  // namespace

QmFieldDepthChecker* QmTouchRayWalk::First(const rt::Ray& ray, QmFieldDepthChecker::eQmRayCastKind kind,
                                            const std::vector<eLayerKind>& shotKinds, bool walkAll) {
  QmFieldDepthChecker* found = nullptr;
  WalkShotKinds(ray, shotKinds, walkAll, [&](QmFieldDepthChecker* entry) {
    rt::RaycastHit hit;
    if (QmFieldDepthChecker* over = entry->RayCastOver(kind, ray, hit)) found = over;
    else if (entry->RayCast(kind, ray, hit)) found = entry;
    return found != nullptr;
  });
  return found;
}

std::vector<QmFieldDepthChecker*> QmTouchRayWalk::All(const rt::Ray& ray, QmFieldDepthChecker::eQmRayCastKind kind,
                                                      const std::vector<eLayerKind>& shotKinds, bool walkAll) {
  const auto& kinds = shotKinds.empty() ? QmFieldDepthChecker::sSquareShotRayCastKinds() : shotKinds;
  std::vector<QmFieldDepthChecker*> found;
  WalkShotKinds(ray, kinds, walkAll, [&](QmFieldDepthChecker* entry) {
    rt::RaycastHit hit;
    if (QmFieldDepthChecker* over = entry->RayCastOver(kind, ray, hit)) found.push_back(over);
    if (entry->RayCast(kind, ray, hit)) found.push_back(entry);
    return false;
  });
  return found;
}

QmFieldDepthChecker* QmFieldDepthChecker::ShotRayCast(const rt::Ray& ray, eQmRayCastKind kind,
                                                      const std::vector<eLayerKind>& shotKinds) {
  return QmTouchRayWalk::First(ray, kind, shotKinds, false);
}

std::vector<QmFieldDepthChecker*> QmFieldDepthChecker::ShotRayCastList(const rt::Ray& ray, eQmRayCastKind kind,
                                                                       const std::vector<eLayerKind>& shotKinds) {
  return QmTouchRayWalk::All(ray, kind, shotKinds, false);
}

void QmFieldDepthChecker::ResetStatics() {
  sKept = KeptFloor{};
  sRunShapes.clear();
  sRegistryDic.Clear();
  sSettingDepthDic.clear();
  ++sOrderEpoch;
  ++sListEpoch;
  sSettingDepthOption = 0;
  sRunning = false;
  ForceFieldOption = false;
}

RT_GLOBAL_RESET(kQmResetStageField, "QmFieldDepthChecker", [] { QmFieldDepthChecker::ResetStatics(); })
