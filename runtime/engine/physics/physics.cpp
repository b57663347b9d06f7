#include "runtime/engine/physics/physics.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstring>
#include <map>
#include <type_traits>
#include <utility>

#include "runtime/engine/engine_hook.h"
#include "runtime/engine/physics/capsule_math.h"
#include "runtime/engine/physics/collider_index.h"
#include "runtime/engine/physics/physics_state.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/base/global_reset.h"

namespace rt {

physics_detail::PhysicsCounters& physics_detail::Counters() {
  static PhysicsCounters counters;
  return counters;
}

namespace {

// ---- The query index: a bounding-volume tree over the colliders' world bounds -------------

struct Node {
  Vector3 lo, hi;
  int left = -1;  // inner nodes: the children; -1 for a leaf
  int right = -1;
  int first = 0;  // leaf: entries [first, first + count) of order
  int count = 0;
};

struct Entry {
  Collider* collider;
  Vector3 lo, hi;
  Matrix4x4 placed;  // the transform's world matrix the bounds were made with
  uint64_t stamp;  // the transform's change stamp when last looked at
  Transform* root;  // the root above it then: it changes only with the stamp
};

// A root above colliders of the index, and its subtree stamp when the moves were last taken.
struct Watched {
  const Transform* id;
  Ref<Transform> root;
  uint64_t stamp;
};

struct Index {
  std::vector<Entry> entries;
  std::vector<int> order;
  std::vector<Node> nodes;
  uint64_t builtVersion = ~0ull;
  uint64_t builtShapes = ~0ull;
  std::vector<Watched> roots;  // every root above a live entry, while rootsWatched
  bool rootsWatched = false;
  int builtFrame = -1;
  int builds = 0;
  int refits = 0;
};

struct PhysicsState {
  Index index;
  uint64_t shapes = 0;
  bool hitTriggers = true;
};

PhysicsState& S() {
  static PhysicsState state;
  return state;
}

void Grow(Vector3& lo, Vector3& hi, Vector3 plo, Vector3 phi) {
  lo = {std::min(lo.x, plo.x), std::min(lo.y, plo.y), std::min(lo.z, plo.z)};
  hi = {std::max(hi.x, phi.x), std::max(hi.y, phi.y), std::max(hi.z, phi.z)};
}

float Axis(Vector3 v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; }

int BuildNode(Index& ix, int first, int count) {
  int id = static_cast<int>(ix.nodes.size());
  ix.nodes.push_back({});
  Vector3 lo{kInfinity, kInfinity, kInfinity}, hi = -lo;
  Vector3 clo = lo, chi = hi;  // bounds of the centres
  for (int i = first; i < first + count; ++i) {
    const Entry& e = ix.entries[ix.order[i]];
    Grow(lo, hi, e.lo, e.hi);
    Vector3 c = (e.lo + e.hi) * 0.5f;
    Grow(clo, chi, c, c);
  }
  ix.nodes[id].lo = lo;
  ix.nodes[id].hi = hi;
  if (count <= 4) {
    ix.nodes[id].first = first;
    ix.nodes[id].count = count;
    return id;
  }
  Vector3 extent = chi - clo;
  int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
  int half = count / 2;
  auto begin = ix.order.begin() + first;
  std::nth_element(begin, begin + half, begin + count, [&](int a, int b) {
    const Entry &ea = ix.entries[a], &eb = ix.entries[b];
    return Axis(ea.lo + ea.hi, axis) < Axis(eb.lo + eb.hi, axis);
  });
  int left = BuildNode(ix, first, half);
  int right = BuildNode(ix, first + half, count - half);
  ix.nodes[id].left = left;
  ix.nodes[id].right = right;
  return id;
}

// More roots than this are not compared one by one: the moves are then looked for entry by entry.
constexpr size_t kMaxWatchedRoots = 32;

// Notes the roots above the live entries with their subtree stamps. A root's stamp moves on any
// change of a placement below it and when an object leaves or joins its subtree, so while every
// noted stamp stays, no entry's world matrix can have changed. The entries' roots must be
// current: a new root comes only with a change that moves the entry's own stamp.
void WatchRoots(Index& ix) {
  ix.roots.clear();
  ix.rootsWatched = false;
  const Transform* last = nullptr;
  for (const Entry& e : ix.entries) {
    if (e.root == last || !e.collider->IsAlive()) continue;
    last = e.root;
    auto same = [&e](const Watched& w) { return w.id == e.root; };
    if (std::any_of(ix.roots.begin(), ix.roots.end(), same)) continue;
    if (ix.roots.size() == kMaxWatchedRoots) {
      ix.roots.clear();
      return;
    }
    ix.roots.push_back({e.root, Ref<Transform>(e.root), e.root->SubtreeStamp()});
  }
  ix.rootsWatched = true;
}

bool RootsUnchanged(const Index& ix) {
  if (!ix.rootsWatched) return false;
  for (const Watched& w : ix.roots) {
    const Transform* root = w.root.Get();
    if (!root || !root->IsAlive() || root->SubtreeStamp() != w.stamp) return false;
  }
  return true;
}

void Rebuild(Index& ix) {
  ix.entries.clear();
  for (Collider* c : KindRegistry<Collider>::Items()) {
    if (!c->IsAlive() || !c->GetGameObject()) continue;
    rt::Bounds b = c->GetBounds();
    const Transform* t = c->GetTransform();
    ix.entries.push_back({c, b.Min(), b.Max(), t->LocalToWorldMatrix(), t->ChangeStamp(), t->Root()});
  }
  ix.order.resize(ix.entries.size());
  for (size_t i = 0; i < ix.order.size(); ++i) ix.order[i] = static_cast<int>(i);
  ix.nodes.clear();
  ix.nodes.reserve(ix.entries.size() / 2 + 1);
  if (!ix.entries.empty()) BuildNode(ix, 0, static_cast<int>(ix.entries.size()));
  WatchRoots(ix);
  ++ix.builds;
}

// Takes the moves of transforms since the last look (cached world matrices make the look a
// comparison per collider): moved colliders get new bounds and the tree is refitted around them
// (its shape stays; a rebuild comes with the next added, removed or reshaped collider). The look
// is skipped while no watched root's subtree changed. True when something moved.
bool TakeMoves(Index& ix) {
  if (RootsUnchanged(ix)) return false;
  bool moved = false;
  for (Entry& e : ix.entries) {
    if (!e.collider->IsAlive()) continue;
    const Transform* t = e.collider->GetTransform();
    const uint64_t stamp = t->ChangeStamp();
    if (stamp == e.stamp) continue;  // its world matrix and root are as they were
    e.stamp = stamp;
    e.root = t->Root();
    Matrix4x4 now = t->LocalToWorldMatrix();
    if (std::memcmp(&now, &e.placed, sizeof now) == 0) continue;
    rt::Bounds b = e.collider->GetBounds();
    e.lo = b.Min();
    e.hi = b.Max();
    e.placed = now;
    moved = true;
  }
  WatchRoots(ix);
  if (!moved) return false;
  // Children come after their parent in the node list: refit from the back.
  for (size_t i = ix.nodes.size(); i-- > 0;) {
    Node& n = ix.nodes[i];
    Vector3 lo{kInfinity, kInfinity, kInfinity}, hi = -lo;
    if (n.left < 0) {
      for (int k = n.first; k < n.first + n.count; ++k) {
        const Entry& e = ix.entries[ix.order[k]];
        Grow(lo, hi, e.lo, e.hi);
      }
    } else {
      Grow(lo, hi, ix.nodes[n.left].lo, ix.nodes[n.left].hi);
      Grow(lo, hi, ix.nodes[n.right].lo, ix.nodes[n.right].hi);
    }
    n.lo = lo;
    n.hi = hi;
  }
  ++ix.refits;
  return true;
}

// The index as queries see it: built again after colliders came, went or changed shape; the
// moves taken once per frame, or at once with `now`.
Index& FreshIndex(bool now = false) {
  PhysicsState& s = S();
  Index& ix = s.index;
  int frame = Time::FrameCount();
  if (ix.builtVersion != KindRegistry<Collider>::Version() || ix.builtShapes != s.shapes) {
    Rebuild(ix);
    ix.builtVersion = KindRegistry<Collider>::Version();
    ix.builtShapes = s.shapes;
    ix.builtFrame = frame;
  } else if (now || ix.builtFrame != frame) {
    TakeMoves(ix);
    ix.builtFrame = frame;
  }
  return ix;
}

// Entry distance of the ray into the box, or +inf.
float SlabEnter(Vector3 lo, Vector3 hi, Vector3 o, Vector3 inv, float maxDistance) {
  float t0 = (lo.x - o.x) * inv.x, t1 = (hi.x - o.x) * inv.x;
  float tmin = std::min(t0, t1), tmax = std::max(t0, t1);
  t0 = (lo.y - o.y) * inv.y;
  t1 = (hi.y - o.y) * inv.y;
  tmin = std::max(tmin, std::min(t0, t1));
  tmax = std::min(tmax, std::max(t0, t1));
  t0 = (lo.z - o.z) * inv.z;
  t1 = (hi.z - o.z) * inv.z;
  tmin = std::max(tmin, std::min(t0, t1));
  tmax = std::min(tmax, std::max(t0, t1));
  if (tmax < std::max(tmin, 0.0f) || tmin > maxDistance) return kInfinity;
  return std::max(tmin, 0.0f);
}

Vector3 Inverse(Vector3 d) {
  auto inv = [](float v) { return std::fabs(v) > 1e-20f ? 1 / v : (v < 0 ? -1e30f : 1e30f); };
  return {inv(d.x), inv(d.y), inv(d.z)};
}

bool Selectable(const Collider* c, int layerMask, bool hitTriggers) {
  if (!c->IsActiveAndEnabled()) return false;
  if (c->IsTrigger() && !hitTriggers) return false;
  return (layerMask >> c->GetGameObject()->Layer()) & 1;
}

// Visits the leaf entries whose boxes the ray (grown by `grow`) enters before *limit, nearer
// nodes first; visit may lower *limit.
template <class Visit>
void WalkRay(const Index& ix, const Ray& ray, float grow, float* limit, Visit visit) {
  if (ix.nodes.empty()) return;
  Vector3 inv = Inverse(ray.direction);
  Vector3 g{grow, grow, grow};
  int stack[128];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& n = ix.nodes[stack[--top]];
    if (SlabEnter(n.lo - g, n.hi + g, ray.origin, inv, *limit) == kInfinity) continue;
    if (n.left < 0) {
      for (int i = n.first; i < n.first + n.count; ++i) visit(ix.entries[ix.order[i]]);
      continue;
    }
    int a = n.left, b = n.right;
    float da = SlabEnter(ix.nodes[a].lo - g, ix.nodes[a].hi + g, ray.origin, inv, *limit);
    float db = SlabEnter(ix.nodes[b].lo - g, ix.nodes[b].hi + g, ray.origin, inv, *limit);
    if (da > db) {
      std::swap(a, b);
      std::swap(da, db);
    }
    if (top + 2 > 128) continue;  // depth is about log2 of the count; never reached
    if (db != kInfinity) stack[top++] = b;
    if (da != kInfinity) stack[top++] = a;
  }
}

// ---- Triggers ---------------------------------------------------------------------------

struct Shape3D {
  Vector3 lo, hi;
  Vector3 centre, tip;  // a sphere's centre; a capsule's segment from centre to tip
  float radius = -1;    // >= 0 for a sphere or a capsule
  bool capsule = false;
};

struct Traits3D {
  using Collider = rt::Collider;
  using Shape = Shape3D;
  static uint64_t Generation() { return physics_detail::Counters().membership3d; }
  static void Measure(Collider* c, Shape3D& s, Vector3& lo, Vector3& hi) {
    const rt::Bounds b = c->GetBounds();
    s.lo = lo = b.Min();
    s.hi = hi = b.Max();
    s.radius = -1;
    s.capsule = false;
    if (auto* sphere = dynamic_cast<const SphereCollider*>(c)) {
      s.centre = s.tip = sphere->WorldCenter();
      s.radius = sphere->WorldRadius();
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(c)) {
      capsule->WorldSegment(s.centre, s.tip);
      s.radius = capsule->WorldRadius();
      s.capsule = true;
    }
  }
  // Spheres and capsules (a sphere is a capsule of no length) by their shapes against each
  // other, a capsule against the world box of another shape; other pairs by their world boxes.
  static bool Overlap(const Shape3D& a, const Shape3D& b) {
    if (a.radius >= 0 && b.radius >= 0) {
      const float r = a.radius + b.radius;
      return physics_detail::SqrDistanceSegments(a.centre, a.tip, b.centre, b.tip) <= r * r;
    }
    if (a.capsule || b.capsule) {
      const Shape3D& round = a.capsule ? a : b;
      const Shape3D& box = a.radius >= 0 ? b : a;
      return physics_detail::SqrDistanceSegmentBox(round.centre, round.tip, box.lo, box.hi) <=
             round.radius * round.radius;
    }
    return a.lo.x <= b.hi.x && a.hi.x >= b.lo.x && a.lo.y <= b.hi.y && a.hi.y >= b.lo.y && a.lo.z <= b.hi.z &&
           a.hi.z >= b.lo.z;
  }
  static const void* Body(Collider* c) { return c->AttachedRigidbody(); }
  static float LargestSide(Vector3 lo, Vector3 hi) {
    return std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
  }
};

physics_detail::ColliderIndex<Traits3D>& Triggers3D() {
  static physics_detail::ColliderIndex<Traits3D> index;
  return index;
}

// The 3D trigger grid serves triggers alone (queries walk their own tree), and 3D triggers are
// rare where 3D colliders are many (every button of the UI has one). After some steps without a
// trigger or a pair the grid lets go of every collider and looks only for a trigger to come;
// the first one builds it again from every collider, which examines every pair as a rebuild does.
constexpr int kStepsBeforeIdle = 30;
struct TriggersIdle {
  bool idle = false;
  int quietSteps = 0;
};
TriggersIdle& Idle3D() {
  static TriggersIdle state;
  return state;
}

void ResetTriggers3D() {
  Triggers3D().Reset();
  Idle3D() = {};
}

void NoteTrigger3D(Collider* collider) {
  TriggersIdle& state = Idle3D();
  if (state.idle) {
    if (!collider->IsTrigger()) return;
    ResetTriggers3D();  // built from every collider at the next step
    return;
  }
  Triggers3D().Note(collider);
}

void FixedStep() {
  TriggersIdle& state = Idle3D();
  if (!state.idle && (KindRegistry<Collider>::Count() > 0 || Triggers3D().HasPairs())) {
    Triggers3D().Step("OnTriggerEnter", "OnTriggerExit");
    if (!Triggers3D().Quiet()) {
      state.quietSteps = 0;
    } else if (++state.quietSteps >= kStepsBeforeIdle) {
      Triggers3D().Reset();
      state.idle = true;
    }
  }
  physics_detail::TriggerStep2D();
}

}  // namespace

void Collider::MarkShapesChanged() {
  ++S().shapes;
  physics_detail::MarkMembershipChanged();  // which collider is not known: the trigger grid is built again
}

void Collider::ShapeChanged() {
  ++S().shapes;
  NoteTrigger3D(this);
}

void physics_detail::Collider3DChanged(Collider* collider) { NoteTrigger3D(collider); }

namespace physics_detail {
void EnsureTriggerHook() {
  static EngineHook hook(FramePhase::AfterFixedStep, &FixedStep);
  if (hook.Ensure()) {
    // Pairs of another engine's colliders mean nothing here.
    ResetTriggers3D();
    physics_detail::Reset2D();
  }
}
}  // namespace physics_detail

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  Index& ix = FreshIndex();
  bool hitTriggers = S().hitTriggers;
  float best = maxDistance;
  bool found = false;
  WalkRay(ix, ray, 0, &best, [&](const Entry& e) {
    if (!Selectable(e.collider, layerMask, hitTriggers)) return;
    RaycastHit h;
    if (e.collider->Raycast(ray, h, best) && h.distance <= best) {
      best = h.distance;
      hit = h;
      found = true;
    }
  });
  return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  Index& ix = FreshIndex();
  bool hitTriggers = S().hitTriggers;
  std::vector<RaycastHit> hits;
  float limit = maxDistance;
  WalkRay(ix, ray, 0, &limit, [&](const Entry& e) {
    if (!Selectable(e.collider, layerMask, hitTriggers)) return;
    RaycastHit h;
    if (e.collider->Raycast(ray, h, maxDistance)) hits.push_back(h);
  });
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

namespace {

// Where a sphere of `radius` swept along `ray` first meets the entry's collider.
bool SweptSphereHit(const Entry& e, const Ray& ray, float radius, RaycastHit* hit) {
  float d;
  Vector3 normal;
  if (auto* sphere = dynamic_cast<const SphereCollider*>(e.collider)) {
    Vector3 c = sphere->WorldCenter();
    float r = sphere->WorldRadius() + radius;
    Vector3 oc = ray.origin - c;
    if (!RayEntersSphere(Vector3::Dot(oc, ray.direction), oc.SqrMagnitude() - r * r, d)) return false;
    normal = (ray.GetPoint(d) - c).Normalized();
  } else {
    rt::Bounds grown;
    grown.SetMinMax(e.lo - Vector3(radius, radius, radius), e.hi + Vector3(radius, radius, radius));
    if (grown.Contains(ray.origin) || !grown.IntersectRay(ray, d)) return false;
    Vector3 p = ray.GetPoint(d);
    Vector3 q = rt::Bounds(e.lo + (e.hi - e.lo) * 0.5f, e.hi - e.lo).ClosestPoint(p);
    normal = (p - q).Normalized();
  }
  *hit = {};
  hit->collider = e.collider;
  hit->distance = d;
  hit->normal = normal;
  hit->point = ray.GetPoint(d) - normal * radius;
  return true;
}

}  // namespace

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         int layerMask) {
  Index& ix = FreshIndex();
  bool hitTriggers = S().hitTriggers;
  float best = maxDistance;
  bool found = false;
  WalkRay(ix, ray, radius, &best, [&](const Entry& e) {
    RaycastHit h;
    if (!Selectable(e.collider, layerMask, hitTriggers) || !SweptSphereHit(e, ray, radius, &h) || h.distance > best)
      return;
    best = h.distance;
    hit = h;
    found = true;
  });
  return found;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask) {
  Index& ix = FreshIndex();
  bool hitTriggers = S().hitTriggers;
  std::vector<RaycastHit> hits;
  float limit = maxDistance;
  WalkRay(ix, ray, radius, &limit, [&](const Entry& e) {
    RaycastHit h;
    if (Selectable(e.collider, layerMask, hitTriggers) && SweptSphereHit(e, ray, radius, &h) && h.distance <= maxDistance)
      hits.push_back(h);
  });
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
  std::vector<Collider*> out;
  bool hitTriggers = S().hitTriggers;
  for (Collider* c : KindRegistry<Collider>::Items()) {
    if (!c->IsAlive() || !Selectable(c, layerMask, hitTriggers)) continue;
    if (c->GetBounds().SqrDistance(center) <= radius * radius) out.push_back(c);
  }
  return out;
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 a, Vector3 b, float radius, int layerMask) {
  std::vector<Collider*> out;
  bool hitTriggers = S().hitTriggers;
  for (Collider* c : KindRegistry<Collider>::Items()) {
    if (!c->IsAlive() || !Selectable(c, layerMask, hitTriggers)) continue;
    const Bounds bounds = c->GetBounds();
    if (physics_detail::SqrDistanceSegmentBox(a, b, bounds.Min(), bounds.Max()) <= radius * radius) out.push_back(c);
  }
  return out;
}

bool Physics::QueriesHitTriggers() { return S().hitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { S().hitTriggers = hit; }

void Physics::SyncTransforms() {
  FreshIndex(true);  // one look for moves, also on a frame's first query
  physics_detail::SyncTransforms2D();
}

int Physics::IndexBuildCount() { return S().index.builds; }

void Physics::Reset() {
  PhysicsState& s = S();
  ResetTriggers3D();
  physics_detail::Reset2D();
  s.hitTriggers = true;
  ++s.shapes;
}
RT_GLOBAL_RESET(rt::kResetStageEngine, "Physics::Reset", &Physics::Reset)


}  // namespace rt
