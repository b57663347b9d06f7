// Touch rays over the depth buckets: the shot kinds, the rays from the main camera, and the
// walk that asks, in each bucket's drawing order (front first), only the drawables the physics'
// collider tree names for the ray and those without colliders, through an index of the buckets'
// places made again after any change of their lists or orders.

#include "field/depth/qm_field_depth_checker.h"

#include <algorithm>
#include <climits>
#include <map>

#include "field/depth/qm_depth_sort_run.h"
#include "field/depth/qm_touch_ray_walk.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/physics.h"
#include "runtime/engine/render/camera.h"

using namespace QmDepthSort;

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

// Calls visit(entry) for the entries at the places (ascending), the one drawn in front first:
// by the orders the last sort wrote, then the later place. A re-filing without a sort leaves a
// bucket in registration order while the field still draws the last sort's orders.
template <class Visit>
bool VisitFrontFirst(const std::vector<rt::Ref<QmFieldDepthChecker>>& bucket, std::vector<uint32_t>& places,
                     Visit& visit) {
  std::stable_sort(places.begin(), places.end(), [&](uint32_t a, uint32_t b) {
    const QmFieldDepthChecker* x = bucket[a].Get();
    const QmFieldDepthChecker* y = bucket[b].Get();
    const int32_t ox = x ? x->MyStartSortingOrder : INT32_MIN, oy = y ? y->MyStartSortingOrder : INT32_MIN;
    return ox != oy ? ox > oy : a > b;
  });
  for (const uint32_t at : places) {
    if (at >= bucket.size()) continue;
    QmFieldDepthChecker* entry = bucket[at].Get();
    if (entry && visit(entry)) return true;
  }
  return false;
}

// Calls visit(entry) for each live entry of the bucket, front first, that the ray may reach: a
// candidate, or one without colliders (it answers by itself, out of the tree's sight, so it is
// always asked); all of them without candidates. Stops when visit returns true; returns whether
// it stopped.
template <class Visit>
bool WalkBucket(const std::vector<rt::Ref<QmFieldDepthChecker>>& bucket,
                const std::vector<QmFieldDepthChecker*>* candidates, Visit& visit) {
  std::vector<uint32_t> places;
  for (size_t i = 0; i < bucket.size(); ++i) {
    QmFieldDepthChecker* entry = bucket[i].Get();
    if (!entry) continue;
    if (candidates && !std::binary_search(candidates->begin(), candidates->end(), entry) &&
        !entry->MyColliders().empty())
      continue;
    places.push_back(static_cast<uint32_t>(i));
  }
  return VisitFrontFirst(bucket, places, visit);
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
    std::erase_if(places, [&](uint32_t at) { return at >= bucket.size(); });
    return VisitFrontFirst(bucket, places, visit);
  }
};

void QmDepthSort::QmTouchRayIndexNoteMoves(const std::vector<rt::Ref<QmFieldDepthChecker>>& bucket, size_t first,
                                           size_t last) {
  if (!QmTouchRayIndex::Instance().FollowMoves(bucket, first, last)) ++sOrderEpoch;
}

namespace {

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

