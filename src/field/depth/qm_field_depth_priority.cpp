// The depth priorities of the drawables: the tile tests, the comparison of two drawables, each
// drawable's back objects among its trigger partners, their closure, and the arrays a static and
// a wandering drawable sort by (the walk through the drawables; the full pass has a numbered one).

#include "field/depth/qm_field_depth_checker.h"

#include <algorithm>
#include <functional>

#include "field/depth/qm_depth_sort_run.h"

using namespace QmDepthSort;

int32_t QmFieldDepthChecker::SortFinalDepthPriority(int32_t left, int32_t right) {
  return left > right ? -1 : (left < right ? 1 : 0);
}

bool QmFieldDepthChecker::CheckIn_Line_Floor(const QmFieldDepthChecker* target, const QmFieldDepthChecker* range) {
  const TileCoord t = target->GetFirstTileCoordinate();
  const TileCoord r = range->GetFirstTileCoordinate();
  return t.x - t.y >= r.x - r.y ? t.y < r.y : t.x < r.x;
}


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
