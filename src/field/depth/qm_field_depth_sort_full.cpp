// The depth sort's full pass over the requested groups: per bucket, its live drawables (who is
// who kept while nothing changed them), the back objects among their partners and the closure of
// each over numbered arrays, the keys, the sort, and the writes of the sorting orders.

#include "field/depth/qm_field_depth_checker.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <string>

#include "field/depth/qm_depth_sort_run.h"

using namespace QmDepthSort;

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

}  // namespace

// Who is who in a bucket as a full pass last numbered it: its live drawables in bucket order
// and, for the back-object walk, each one's partners by number (a place in the bucket, or the
// slot of a partner filed elsewhere). While no bucket's list or order changed, nothing was
// destroyed (and no partner list changed), the same drawables stand at the same places with the
// same partners, so the run skips the handles and the id table. Nothing read from the drawables
// is kept: tiles, kinds, liveness of partners elsewhere and all results are read anew each run.
struct QmDepthSort::RunShape {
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

namespace {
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
    const KeptEpochs sorted = CurrentEpochs();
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
    // After the writes, which read the keys: the kept floor takes them.
    if (kind == eLayerKind::Furniture_Floor) {
      KeepStatics(sKeys, &watchedBefore, &sorted);
      floorKept = true;
    }
    order += 1;
  }
  // The floor bucket's balloons were noted on the visit that read its keys, unless the writes
  // changed a balloon link or destroyed something since.
  if (floorKept && KeptStillHolds()) SettingBalloonDepthKept();
  else QmFieldDepthChecker::SettingBalloonDepth();
}

void QmDepthSort::ForgetShapes() { sRunShapes.clear(); }
