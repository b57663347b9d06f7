#include "runtime/engine/physics/physics.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstring>
#include <map>
#include <type_traits>
#include <utility>

#include "runtime/engine/engine_hook.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/base/global_reset.h"

namespace rt {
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
};

struct Index {
  std::vector<Entry> entries;
  std::vector<int> order;
  std::vector<Node> nodes;
  uint64_t builtVersion = ~0ull;
  uint64_t builtShapes = ~0ull;
  int builtFrame = -1;
  int builds = 0;
  int refits = 0;
};

struct PhysicsState {
  Index index;
  uint64_t shapes = 0;
  bool hitTriggers = true;
  // Trigger pairs by instance ids (lower first), with their colliders.
  std::map<std::pair<int, int>, std::pair<Ref<Collider>, Ref<Collider>>> pairs;
  std::map<std::pair<int, int>, std::pair<Ref<Collider2D>, Ref<Collider2D>>> pairs2d;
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

void Rebuild(Index& ix) {
  ix.entries.clear();
  for (Collider* c : KindRegistry<Collider>::Items()) {
    if (!c->IsAlive() || !c->GetGameObject()) continue;
    rt::Bounds b = c->GetBounds();
    ix.entries.push_back({c, b.Min(), b.Max(), c->GetTransform()->LocalToWorldMatrix()});
  }
  ix.order.resize(ix.entries.size());
  for (size_t i = 0; i < ix.order.size(); ++i) ix.order[i] = static_cast<int>(i);
  ix.nodes.clear();
  ix.nodes.reserve(ix.entries.size() / 2 + 1);
  if (!ix.entries.empty()) BuildNode(ix, 0, static_cast<int>(ix.entries.size()));
  ++ix.builds;
}

// Takes the moves of transforms since the last look (cached world matrices make the look a
// comparison per collider): moved colliders get new bounds and the tree is refitted around them
// (its shape stays; a rebuild comes with the next added, removed or reshaped collider). True
// when something moved.
bool TakeMoves(Index& ix) {
  bool moved = false;
  for (Entry& e : ix.entries) {
    if (!e.collider->IsAlive()) continue;
    Matrix4x4 now = e.collider->GetTransform()->LocalToWorldMatrix();
    if (std::memcmp(&now, &e.placed, sizeof now) == 0) continue;
    rt::Bounds b = e.collider->GetBounds();
    e.lo = b.Min();
    e.hi = b.Max();
    e.placed = now;
    moved = true;
  }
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

Index& FreshIndex() {
  PhysicsState& s = S();
  Index& ix = s.index;
  int frame = Time::FrameCount();
  if (ix.builtVersion != KindRegistry<Collider>::Version() || ix.builtShapes != s.shapes) {
    Rebuild(ix);
    ix.builtVersion = KindRegistry<Collider>::Version();
    ix.builtShapes = s.shapes;
    ix.builtFrame = frame;
  } else if (ix.builtFrame != frame) {
    TakeMoves(ix);  // once per frame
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

// Visits the entries whose boxes meet [lo, hi].
template <class Visit>
void WalkBox(const Index& ix, Vector3 lo, Vector3 hi, Visit visit) {
  if (ix.nodes.empty()) return;
  auto meets = [&](Vector3 a, Vector3 b) {
    return a.x <= hi.x && b.x >= lo.x && a.y <= hi.y && b.y >= lo.y && a.z <= hi.z && b.z >= lo.z;
  };
  std::vector<int> stack{0};
  while (!stack.empty()) {
    const Node& n = ix.nodes[stack.back()];
    stack.pop_back();
    if (!meets(n.lo, n.hi)) continue;
    if (n.left < 0) {
      for (int i = n.first; i < n.first + n.count; ++i) {
        const Entry& e = ix.entries[ix.order[i]];
        if (meets(e.lo, e.hi)) visit(e);
      }
      continue;
    }
    stack.push_back(n.right);
    stack.push_back(n.left);
  }
}

// ---- Triggers ---------------------------------------------------------------------------

template <class C>
bool TakesPart(const C* c) {
  return c->IsAlive() && c->IsActiveAndEnabled();
}

bool Overlap(const Collider* a, const Collider* b) {
  auto* sa = dynamic_cast<const SphereCollider*>(a);
  auto* sb = dynamic_cast<const SphereCollider*>(b);
  if (sa && sb) {
    float r = sa->WorldRadius() + sb->WorldRadius();
    return (sa->WorldCenter() - sb->WorldCenter()).SqrMagnitude() <= r * r;
  }
  return a->GetBounds().Intersects(b->GetBounds());
}

bool Overlap(const Collider2D* a, const Collider2D* b) {
  rt::Bounds ba = a->GetBounds(), bb = b->GetBounds();
  return ba.Min().x <= bb.Max().x && ba.Max().x >= bb.Min().x && ba.Min().y <= bb.Max().y &&
         ba.Max().y >= bb.Min().y;
}

// Candidates of each trigger: the 3D index (rebuilt for the step, as fixed updates move things)
// or, for the few 2D colliders, all of them.
template <class C, class Each>
void ForCandidates(C* trigger, const std::vector<C*>& live, Each each) {
  if constexpr (std::is_same_v<C, Collider>) {
    (void)live;
    Index& ix = S().index;
    rt::Bounds b = trigger->GetBounds();
    WalkBox(ix, b.Min(), b.Max(), [&](const Entry& e) { each(e.collider); });
  } else {
    (void)trigger;
    for (C* c : live) each(c);
  }
}

template <class C, class PairMap>
void TriggerPass(PairMap& pairs, const char* enter, const char* exit) {
  using Key = std::pair<int, int>;
  std::vector<C*> live, triggers;
  for (C* c : KindRegistry<C>::Items()) {
    if (!TakesPart(c)) continue;
    live.push_back(c);
    if (c->IsTrigger()) triggers.push_back(c);
  }
  PairMap now;
  if (!triggers.empty()) {
    if constexpr (std::is_same_v<C, Collider>) Physics::SyncTransforms();
    for (C* a : triggers) {
      ForCandidates(a, live, [&](C* b) {
        if (b == a || !TakesPart(b)) return;
        auto* ra = a->AttachedRigidbody();
        auto* rb = b->AttachedRigidbody();
        if (!ra && !rb) return;
        if (ra && ra == rb) return;  // parts of one body
        if (!Overlap(a, b)) return;
        Key key = a->GetInstanceID() < b->GetInstanceID()
                      ? Key{a->GetInstanceID(), b->GetInstanceID()}
                      : Key{b->GetInstanceID(), a->GetInstanceID()};
        if (!now.count(key)) {
          now.emplace(key, key.first == a->GetInstanceID() ? std::make_pair(Ref<C>(a), Ref<C>(b))
                                                           : std::make_pair(Ref<C>(b), Ref<C>(a)));
        }
      });
    }
  }
  auto send = [](const Ref<C>& to, const Ref<C>& other, const char* message) {
    C* t = to.Get();
    if (t && t->GetGameObject()) t->GetGameObject()->SendMessage(message, std::any(other.Get()));
  };
  // Leaving first, then entering, each in pair order.
  std::vector<std::pair<Ref<C>, Ref<C>>> left, entered;
  for (auto& [key, p] : pairs)
    if (!now.count(key)) left.push_back(p);
  for (auto& [key, p] : now)
    if (!pairs.count(key)) entered.push_back(p);
  pairs = std::move(now);
  for (auto& p : left) {
    send(p.first, p.second, exit);
    send(p.second, p.first, exit);
  }
  for (auto& p : entered) {
    send(p.first, p.second, enter);
    send(p.second, p.first, enter);
  }
}

void FixedStep() {
  PhysicsState& s = S();
  if (!s.pairs.empty() || KindRegistry<Collider>::Count() > 0)
    TriggerPass<Collider>(s.pairs, "OnTriggerEnter", "OnTriggerExit");
  if (!s.pairs2d.empty() || KindRegistry<Collider2D>::Count() > 0)
    TriggerPass<Collider2D>(s.pairs2d, "OnTriggerEnter2D", "OnTriggerExit2D");
}

}  // namespace

void Collider::MarkShapesChanged() { ++S().shapes; }

namespace physics_detail {
void EnsureTriggerHook() {
  static EngineHook hook(FramePhase::AfterFixedStep, &FixedStep);
  if (hook.Ensure()) {
    // Pairs of another engine's colliders mean nothing here.
    S().pairs.clear();
    S().pairs2d.clear();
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

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         int layerMask) {
  Index& ix = FreshIndex();
  bool hitTriggers = S().hitTriggers;
  float best = maxDistance;
  bool found = false;
  WalkRay(ix, ray, radius, &best, [&](const Entry& e) {
    if (!Selectable(e.collider, layerMask, hitTriggers)) return;
    float d;
    Vector3 normal;
    if (auto* sphere = dynamic_cast<const SphereCollider*>(e.collider)) {
      Vector3 c = sphere->WorldCenter();
      float r = sphere->WorldRadius() + radius;
      Vector3 oc = ray.origin - c;
      if (!RayEntersSphere(Vector3::Dot(oc, ray.direction), oc.SqrMagnitude() - r * r, d)) return;
      normal = (ray.GetPoint(d) - c).Normalized();
    } else {
      rt::Bounds grown;
      grown.SetMinMax(e.lo - Vector3(radius, radius, radius), e.hi + Vector3(radius, radius, radius));
      if (grown.Contains(ray.origin) || !grown.IntersectRay(ray, d)) return;
      Vector3 p = ray.GetPoint(d);
      Vector3 q = rt::Bounds(e.lo + (e.hi - e.lo) * 0.5f, e.hi - e.lo).ClosestPoint(p);
      normal = (p - q).Normalized();
    }
    if (d > best) return;
    best = d;
    hit = {};
    hit.collider = e.collider;
    hit.distance = d;
    hit.normal = normal;
    hit.point = ray.GetPoint(d) - normal * radius;
    found = true;
  });
  return found;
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

bool Physics::QueriesHitTriggers() { return S().hitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { S().hitTriggers = hit; }

void Physics::SyncTransforms() { TakeMoves(FreshIndex()); }

int Physics::IndexBuildCount() { return S().index.builds; }

void Physics::Reset() {
  PhysicsState& s = S();
  s.pairs.clear();
  s.pairs2d.clear();
  s.hitTriggers = true;
  ++s.shapes;
}
RT_GLOBAL_RESET(rt::kResetStageEngine, "Physics::Reset", &Physics::Reset)

namespace {

bool Selectable2D(const Collider2D* c, int layerMask, bool hitTriggers) {
  if (!c->IsAlive() || !c->IsActiveAndEnabled()) return false;
  if (c->IsTrigger() && !hitTriggers) return false;
  return (layerMask >> c->GetGameObject()->Layer()) & 1;
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
  Ray2D ray(origin, direction);
  bool hitTriggers = S().hitTriggers;
  std::vector<RaycastHit2D> hits;
  for (Collider2D* c : KindRegistry<Collider2D>::Items()) {
    if (!Selectable2D(c, layerMask, hitTriggers)) continue;
    RaycastHit2D h;
    if (!c->RaycastShape(ray, distance, h)) continue;
    h.collider = c;
    h.fraction = std::isinf(distance) || distance <= 0 ? 0 : h.distance / distance;
    hits.push_back(h);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance < b.distance;
  });
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> out;
  bool hitTriggers = S().hitTriggers;
  for (Collider2D* c : KindRegistry<Collider2D>::Items())
    if (Selectable2D(c, layerMask, hitTriggers) && c->OverlapPoint(point)) out.push_back(c);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace rt
