// The field's depth sort: requests and buckets, the re-filing of the drawables into buckets by
// layer kind, gathering and sorting a bucket's keys, the run late in the frame (the full pass in
// qm_field_depth_sort_full.cpp, the dynamic pass in qm_field_depth_sort_dynamic.cpp), the
// balloons' pass and the reset.

#include "field/depth/qm_field_depth_checker.h"

#include <algorithm>
#include <mutex>

#include "field/depth/qm_depth_sort_notes.h"
#include "field/depth/qm_depth_sort_run.h"
#include "field/field_reset_stage.h"
#include "runtime/base/global_reset.h"

using namespace QmDepthSort;

namespace {

std::recursive_mutex& LockObject() {
  static std::recursive_mutex lock;
  return lock;
}

}  // namespace

void QmDepthSortNoteKeyChange() { ++sKeyEpoch; }

// ---- Requests and buckets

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

void QmDepthSortRun::DropDestroyed(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket) {
  ++sBucketEpoch;
  ++sOrderEpoch;
  ++sListEpoch;
  bucket.erase(std::remove_if(bucket.begin(), bucket.end(), [](const auto& r) { return !r; }), bucket.end());
}

// Destroyed entries are gone before the keys are read, so the comparison is a total order over
// live ones. The live entries are sorted by their gathered keys (nothing is destroyed during a
// run) and the bucket takes their order.
void QmDepthSort::GatherLive(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket) {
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
void QmDepthSort::SortKeys(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket) {
  // The comparison is a total order, so any sort gives the one answer; a bucket usually stands
  // in the order of the last run already.
  if (std::is_sorted(sKeys.begin(), sKeys.end(), KeyLess)) return;
  std::sort(sKeys.begin(), sKeys.end(), KeyLess);
  TakeOrder(bucket, sKeys);
}

void QmDepthSortRun::Sort(std::vector<rt::Ref<QmFieldDepthChecker>>& bucket) {
  GatherLive(bucket);
  sKeys.clear();
  for (QmFieldDepthChecker* d : sLive) sKeys.push_back(KeyOf(d));
  SortKeys(bucket);
}

// ---- Re-filing

namespace {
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
  const auto sorted = [sortedGroups](eLayerKind kind) {
    const BucketLayer layer = LayerOf(kind);
    return layer.layer && (sortedGroups & layer.group) != 0;
  };
  // Those filed under a kind whose list is filed anew, in registry order, and how many were
  // filed under the others: when every one of those is found in its list already, the last walk
  // of the registry would add these alone.
  static std::vector<QmFieldDepthChecker*> unsortedFiled;
  unsortedFiled.clear();
  size_t sortedFiled = 0;
  for (size_t k = 0; k < registered.size(); ++k) {
    PrefetchRefiled(registered, k);
    QmFieldDepthChecker* d = registered[k].item;
    if (!IsLive(d)) continue;
    if (d->IsUseDepthChecker()) {
      // Filed here and now, so the kind change asks for no further re-filing.
      const eLayerKind kind = d->GetRoomLayerKind();
      if (kind != d->m_CurrentRoomLayerKind) d->MarkForTileStatus();
      d->m_CurrentRoomLayerKind = kind;
      d->LastApplyRoomLayerKind = d->m_CurrentRoomLayerKind;
      d->visitMark_ = filed;
      if (sorted(kind)) {
        ++sortedFiled;
      } else {
        unsortedFiled.push_back(d);
      }
    } else {
      d->LastApplyRoomLayerKind = eLayerKind::NoSetting;
      d->visitMark_ = 0;
    }
  }
  bool changed = false;
  size_t sortedKept = 0;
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
    sortedKept += list.size();
  }
  if (sortedKept == sortedFiled) {
    for (QmFieldDepthChecker* d : unsortedFiled) QmFieldDepthChecker::sSettingDepthDic[d->m_CurrentRoomLayerKind].emplace_back(d);
  } else {
    for (size_t k = 0; k < registered.size(); ++k) {
      PrefetchRefiled(registered, k);
      QmFieldDepthChecker* d = registered[k].item;
      if (!IsLive(d) || d->visitMark_ != filed) continue;
      QmFieldDepthChecker::sSettingDepthDic[d->m_CurrentRoomLayerKind].emplace_back(d);
      changed = changed || sorted(d->m_CurrentRoomLayerKind);
    }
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


// ---- The run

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


void QmFieldDepthChecker::ResetStatics() {
  ForgetKept();
  ForgetShapes();
  sRegistryDic.Clear();
  sSettingDepthDic.clear();
  ++sOrderEpoch;
  ++sListEpoch;
  sSettingDepthOption = 0;
  sRunning = false;
  ForceFieldOption = false;
}

RT_GLOBAL_RESET(kQmResetStageField, "QmFieldDepthChecker", [] { QmFieldDepthChecker::ResetStatics(); })

