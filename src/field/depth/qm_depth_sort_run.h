#pragma once
// The inside of the field's depth sort, shared by its files (only files of src/field/depth
// include it): the counters that tell the kept states whether they still hold, the tile tests and
// priorities, the sort keys, the drawables and keys of the running pass, and the run's steps.
//   qm_field_depth_sort.cpp           requests, buckets, re-filing, gathering and sorting the
//                                     keys, the run's dispatch, the balloons, the reset
//   qm_field_depth_sort_full.cpp      the full pass: the numbered walk, back objects, their
//                                     closure and the writes
//   qm_field_depth_sort_dynamic.cpp   the kept floor and the dynamic pass of the wanderers
//   qm_field_depth_checker_touch.cpp  touch rays over the buckets (told of the dynamic pass's moves)

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/constants.h"
#include "field/grid/tile_coord.h"
#include "runtime/base/prefetch.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace QmDepthSort {

using eLayerKind = QmFieldDepthChecker::eLayerKind;
using eSettingDepthOption = QmFieldDepthChecker::eSettingDepthOption;

constexpr int32_t Bit(eSettingDepthOption o) { return static_cast<int32_t>(o); }

// Counters of what invalidates the floor bucket's kept keys: a static drawable's tile or
// footprint, a destroyed drawable, a change of a bucket's list, a balloon link.
inline uint64_t sKeyEpoch = 0;
inline uint64_t sDestroyEpoch = 0;
inline uint64_t sBucketEpoch = 0;
inline uint64_t sBalloonEpoch = 0;
// Any change of a bucket's list or order (the kept dynamic pass's rewrites included): the touch
// walk's index of places is made again after one.
inline uint64_t sOrderEpoch = 1;
// Any change of a bucket's list or order, every writer's (the full pass's shapes hold while it
// stays), and any change of a drawable's partner list.
inline uint64_t sListEpoch = 0;
inline uint64_t sPartnerEpoch = 0;

inline bool IsLive(const QmFieldDepthChecker* d) { return d && d->IsAlive(); }

inline bool ActiveObject(const QmFieldDepthChecker* d) {
  return d->GetGameObject() && d->GetGameObject()->ActiveInHierarchy();
}

// The group bit and sorting layer of a bucket; kinds 1 to 3 are never written.
struct BucketLayer {
  int32_t group = 0;
  const char* layer = nullptr;
};

inline BucketLayer LayerOf(eLayerKind kind) {
  const int k = static_cast<int>(kind);
  if (k >= 1 && k <= 3) return {};
  if (k == 0 || (k >= 4 && k <= 12)) return {Bit(eSettingDepthOption::Background), "Background"};
  if (k == 21) return {Bit(eSettingDepthOption::Field), "Shadow"};
  if (k == 22) return {Bit(eSettingDepthOption::Field), "FieldFlat"};
  if (k == 23 || k == 24) return {Bit(eSettingDepthOption::Field), "Field"};
  if (k >= 25) return {Bit(eSettingDepthOption::Field), "FieldOver"};
  return {Bit(eSettingDepthOption::Field), "Carpet"};
}

inline int Sign(int v) { return (v > 0) - (v < 0); }

inline bool EdgePasses(TileCoord tF, TileCoord tL, TileCoord tR, TileCoord a, TileCoord b) {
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

// A drawable's own priority: its tile's diagonal, by its wall kind.
inline int32_t PriorityOf(TileCoord c, TileCoord::eWallKind wall) {
  switch (wall) {
    case TileCoord::eWallKind::Left:
      return (c.y - c.x) * Constants::ROOM_DEPTH_PRIORITY_GAP;
    case TileCoord::eWallKind::Right:
      return (c.x - c.y) * Constants::ROOM_DEPTH_PRIORITY_GAP;
    default:
      return -(c.x + c.y) * Constants::ROOM_DEPTH_PRIORITY_GAP;
  }
}

// The floor test on tiles already read: the target's first, left and right, then the range's.
inline bool InRangeFloorTiles(TileCoord tF, TileCoord tL, TileCoord tR, TileCoord rF, TileCoord rL, TileCoord rR,
                              int32_t expand) {
  rL = {rL.x + Sign(rL.x - rF.x) * expand, rL.y + Sign(rL.y - rF.y) * expand};
  rR = {rR.x + Sign(rR.x - rF.x) * expand, rR.y + Sign(rR.y - rF.y) * expand};
  return EdgePasses(tF, tL, tR, rF, rL) || EdgePasses(tF, tL, tR, rF, rR);
}

// The same with the target's tiles already read.
inline bool InRangeFloor(TileCoord tF, TileCoord tL, TileCoord tR, const QmFieldDepthChecker* range, int32_t expand) {
  return InRangeFloorTiles(tF, tL, tR, range->GetFirstTileCoordinate(), range->GetLeftTileCoordinate(),
                           range->GetRightTileCoordinate(), expand);
}

// How far a touch ray reaches into the field.
constexpr float kRayLength = 1000.0f;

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

inline SortKey KeyOf(QmFieldDepthChecker* d) {
  const rt::Transform* t = d->MyTransform();
  const rt::Vector3 p = t ? t->Position() : rt::Vector3{};
  const auto& a = d->FinalDepthPriorityArray;
  return {a.data(), a.empty() ? 0 : a.front(), static_cast<uint32_t>(a.size()), d->HasFinalDepthPriorityArray,
          d->DepthPriority(), p.y, p.x, d->GetInstanceID(), d, t, t ? t->ChangeStamp() : 0, d->IsDynamicObject(),
          d->IsHaveBalloon(), d->DepthWriteChases};
}

inline bool KeyLess(const SortKey& l, const SortKey& r) {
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

inline void TakeOrder(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket, const std::vector<SortKey>& keys) {
  ++sBucketEpoch;
  ++sOrderEpoch;
  ++sListEpoch;
  for (size_t i = 0; i < keys.size(); ++i)
    if (bucket[i].Get() != keys[i].drawable) bucket[i] = rt::Ref<QmFieldDepthChecker>(keys[i].drawable);
}


// A cell of an open-addressed table of ids (the kept places, the numbered walk's ids).
inline size_t PlaceCell(int id, size_t mask) { return (static_cast<uint32_t>(id) * 2654435761u) & mask; }

// Every line of an object of type T at `at`.
template <class T>
inline void PrefetchWhole(const T* at) {
  const char* bytes = reinterpret_cast<const char*>(at);
  for (size_t offset = 0; offset < sizeof(T); offset += 64) rt::Prefetch(bytes + offset);
}

// The running pass's live drawables and their keys (in bucket order until sorted).
inline std::vector<SortKey> sKeys;
inline std::vector<QmFieldDepthChecker*> sLive;

// qm_field_depth_sort.cpp: the bucket's live drawables into sLive, destroyed entries dropped
// from the bucket on the way (one walk of the handles, after which the run works on plain
// pointers: nothing is destroyed during a run); sKeys sorted and given to the bucket.
void GatherLive(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket);
void SortKeys(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket);

// qm_field_depth_sort_dynamic.cpp: the floor bucket kept for the dynamic pass (`keys` in the
// bucket's order, taken: left holding anything; `watchedBefore`, when given, is the shared stamp
// of watched transforms read before the keys' stamps were), whether the kept state still holds,
// and forgetting it.
// `before`, when given, holds the counters as they stood when the keys were read (the kept state
// then answers for any change made since, the writes' included).
struct KeptEpochs {
  uint64_t key, destroy, bucket, balloon;
};
inline KeptEpochs CurrentEpochs() { return {sKeyEpoch, sDestroyEpoch, sBucketEpoch, sBalloonEpoch}; }
void KeepStatics(std::vector<SortKey>& keys, const uint64_t* watchedBefore = nullptr,
                 const KeptEpochs* before = nullptr);
bool KeptStillHolds();
void ForgetKept();

// qm_field_depth_sort_full.cpp: who is who in a bucket as a full pass last numbered it.
struct RunShape;
void ForgetShapes();

// qm_field_depth_checker_touch.cpp: the floor bucket's drawables between first and last
// (inclusive) changed places among themselves: the touch walk's index follows them, or is made
// again on the next touch.
void QmTouchRayIndexNoteMoves(const std::vector<rt::Ref<QmFieldDepthChecker>>& bucket, size_t first, size_t last);

}  // namespace QmDepthSort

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
  static bool BackObjectsOverNumbered(QmDepthSort::RunShape& shape);
  static bool OverTileBase(const QmFieldDepthChecker* d) { return d->overTileIsBase_; }
  static void PrefetchLines(const QmFieldDepthChecker* d);
};
