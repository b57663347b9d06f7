// The depth sort's dynamic pass: only the wanderers of the floor bucket are placed again. The
// floor bucket is kept as the last run left it (its static drawables with their keys, its
// wanderers with their places); while the kept state holds, each wanderer's array is made from
// the kept statics' tiles, it is placed among them by its key, and only the places that changed
// are written. Otherwise the bucket's wanderers are computed, sorted and merged in plainly.

#include "field/depth/qm_field_depth_checker.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "field/depth/qm_depth_sort_run.h"

using namespace QmDepthSort;

namespace {

// The floor bucket as the last run left it: its static drawables in order with their keys, its
// wanderers with their places, and which statics had a balloon. Between full passes a static
// drawable's array does not change (only the full pass writes it); while no static tile or
// footprint changed, nothing was destroyed, no bucket list changed and no balloon link changed
// (the counters of qm_depth_sort_run.h), only a move of a static's transform could change its key, and that is
// read from the transform's change stamp. So the dynamic pass need not touch the statics. (A
// drawable turns wandering or static only with a new spawn, which files the buckets again.)
// A static is kept as its key, which holds its transform and the stamp read with it.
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
  std::vector<SortKey> statics;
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

void KeepEpochs(const KeptEpochs& e) {
  sKept.keyEpoch = e.key;
  sKept.destroyEpoch = e.destroy;
  sKept.bucketEpoch = e.bucket;
  sKept.balloonEpoch = e.balloon;
}

}  // namespace

void QmDepthSort::KeepStatics(std::vector<SortKey>& keys, const uint64_t* watchedBefore, const KeptEpochs* before) {
  const KeptEpochs epochs = before ? *before : CurrentEpochs();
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
  }
  // A bucket without wanderers is kept as it is: its keys are taken, not copied (a floor of
  // thousands is half a megabyte of keys written again on every full pass otherwise).
  if (sKept.wanderers.empty()) {
    sKept.statics.swap(keys);
  } else {
    for (const SortKey& k : keys)
      if (!k.dynamic) sKept.statics.push_back(k);
  }
  // The last keep's transforms were all watched, and watching lasts a transform's life: while
  // nothing was destroyed, the same transforms in the same order need not be asked again.
  static std::vector<KeptStamp> last;
  last.swap(sKept.stamps);
  sKept.stamps.clear();
  // Keys' stamps read before their transforms were watched are trusted to the shared stamp only
  // once they are seen to hold (on the first check).
  sKept.watchedHolds = false;
  for (const SortKey& k : sKept.statics)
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
  KeepEpochs(epochs);
  sKept.valid = true;
}

namespace {

// The number of statics that sort before `key`, counting from `from` on (all before `from` do),
// searched outwards from `hint` in doubling steps, then by halves.
size_t PlaceAmongStatics(const std::vector<SortKey>& statics, size_t from, size_t hint, const SortKey& key) {
  const size_t n = statics.size();
  const auto before = [&](const SortKey& k) { return KeyLess(k, key); };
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
    put(sKept.statics[i].id, static_cast<int32_t>(i), sKept.statics[i].drawable);
    sKept.tiles.push_back(TilesOf(sKept.statics[i].drawable));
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

}  // namespace

bool QmDepthSort::KeptStillHolds() {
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

void QmDepthSort::ForgetKept() { sKept = KeptFloor{}; }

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
      else want = statics[st++].drawable;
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
        w.after == 0 ? Constants::FIELD_DEPTH_START : statics[w.after - 1].drawable->MyLastSortingOrder;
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
          write(sKept.statics[sKept.balloonStatics[b]].drawable);
        if (sKept.wanderers[j]->IsHaveBalloon()) write(sKept.wanderers[j]);
      }
      for (; b < sKept.balloonStatics.size(); ++b) write(sKept.statics[sKept.balloonStatics[b]].drawable);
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

