// 2D queries and triggers over the cell grid of 2D colliders (collider_index.h): shapes are
// measured once per move, queries visit the cells along a ray or under a point, and trigger
// pairs are decided by the exact shapes, not their boxes.

#include <algorithm>
#include <cmath>

#include "runtime/engine/physics/collider_index.h"
#include "runtime/engine/physics/physics.h"
#include "runtime/engine/physics/physics_state.h"
#include "runtime/engine/time.h"

namespace rt {
namespace physics_detail {
namespace {

// The z part of the 3D cross product: positive when b lies counter-clockwise of a, zero when they
// are parallel. (1,0) and (0,1) give 1.
float Cross2(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }


// Projects p on the segment, clamps to its ends and returns the squared gap, so callers compare
// with a squared radius and need no root. For p (3,4) and the segment (0,0)-(2,0), t is 6/4,
// clamped to 1, and the result is 1 + 16 = 17.
float SqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  const float len = ab.x * ab.x + ab.y * ab.y;
  // A segment whose ends coincide has len 0; t = 0 then measures to a and avoids dividing by zero.
  float t = len > 0 ? (ap.x * ab.x + ap.y * ab.y) / len : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const Vector2 d = ap - ab * t;
  return d.x * d.x + d.y * d.y;
}

// Closed segments meet (touching and collinear overlaps count).
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  // The side of line p-q on which r lies, as -1, 0 or 1; 0 means on the line.
  auto orient = [](Vector2 p, Vector2 q, Vector2 r) {
    const float v = Cross2(q - p, r - p);
    return (v > 0) - (v < 0);
  };
  auto within = [](Vector2 p, Vector2 q, Vector2 r) {  // r on the box of p-q
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  const int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
  // Each segment has its ends on different sides of the other's line. An end lying on the line has
  // side 0, which differs from 1 and -1, so a touching end can pass here too.
  if (o1 != o2 && o3 != o4) return true;
  // Collinear segments have all four sides 0 and fall through to here, where the boxes decide:
  // (0,0)-(2,0) meets (1,0)-(3,0), but (0,0)-(1,0) does not meet (2,0)-(3,0).
  return (o1 == 0 && within(a, b, c)) || (o2 == 0 && within(a, b, d)) || (o3 == 0 && within(c, d, a)) ||
         (o4 == 0 && within(c, d, b));
}

// A collider's shape in world space: a circle when radius is 0 or more, otherwise the outline in
// poly. lo and hi bound it. With neither a radius nor three points it is not Solid, and the
// overlap, point and ray tests all refuse it.
struct Shape2D {
  std::vector<Vector2> poly;  // world outline (3 points or more), or empty
  Vector2 centre;             // circles
  float radius = -1;          // >= 0 for a circle
  Vector2 lo, hi;
  bool Circle() const { return radius >= 0; }
  bool Solid() const { return Circle() || poly.size() >= 3; }
};

bool Contains(const Shape2D& s, Vector2 p) {
  if (s.Circle()) return (p - s.centre).SqrMagnitude() <= s.radius * s.radius;
  return s.poly.size() >= 3 && InsidePolygon(s.poly, p);
}

// The centre test catches a circle lying wholly inside the polygon, away from its edges; the edge
// test catches the rest, a polygon inside the circle included. p must have an outline, which
// Overlap checks first.
bool CirclePolygon(const Shape2D& c, const Shape2D& p) {
  if (InsidePolygon(p.poly, c.centre)) return true;
  const float rr = c.radius * c.radius;
  // j trails i by one and starts at the last point, so the closing edge is tested first.
  for (size_t i = 0, j = p.poly.size() - 1; i < p.poly.size(); j = i++)
    if (SqrDistanceToSegment(c.centre, p.poly[j], p.poly[i]) <= rr) return true;
  return false;
}

// Both outlines must have points, since poly[0] is read at the end; Overlap ensures it.
bool PolygonPolygon(const Shape2D& a, const Shape2D& b) {
  for (size_t i = 0, j = a.poly.size() - 1; i < a.poly.size(); j = i++)
    for (size_t k = 0, l = b.poly.size() - 1; k < b.poly.size(); l = k++)
      if (SegmentsMeet(a.poly[j], a.poly[i], b.poly[l], b.poly[k])) return true;
  // No edges cross: one holds the other whole, or they are apart.
  return InsidePolygon(b.poly, a.poly[0]) || InsidePolygon(a.poly, b.poly[0]);
}

// As Collider2D::RaycastShape, over the measured shape.
bool RayShape(const Shape2D& s, const Ray2D& ray, float maxDistance, RaycastHit2D& hit) {
  if (!s.Solid()) return false;
  if (s.Circle()) return RayCircle(s.centre, s.radius, ray, maxDistance, hit);
  return RayPolygon(s.poly, ray, maxDistance, hit);
}

struct Traits2D {
  using Collider = Collider2D;
  using Shape = Shape2D;
  static uint64_t Generation() {
    const PhysicsCounters& c = Counters();
    return c.membership2d;
  }
  // Fills the shape and the box the grid files it under. poly and radius are reset first: a radius
  // left from a circle would make Circle() true for a polygon.
  static void Measure(Collider2D* c, Shape2D& s, Vector3& lo, Vector3& hi) {
    s.poly.clear();
    s.radius = -1;
    if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) {
      s.centre = circle->WorldCenter();
      s.radius = circle->WorldRadius();
      s.lo = s.centre - Vector2{s.radius, s.radius};
      s.hi = s.centre + Vector2{s.radius, s.radius};
    } else {
      s.poly = c->WorldPolygon();
      if (s.poly.empty()) {
        // Without an outline the box shrinks to the transform's position, and the shape stays not
        // Solid.
        const Vector3 p = c->GetTransform()->Position();
        s.lo = s.hi = {p.x, p.y};
      } else {
        s.lo = s.hi = s.poly[0];
        for (Vector2 p : s.poly) {
          s.lo = {std::min(s.lo.x, p.x), std::min(s.lo.y, p.y)};
          s.hi = {std::max(s.hi.x, p.x), std::max(s.hi.y, p.y)};
        }
      }
    }
    // Depth is flattened to 0, matching the cell layer 0 that WalkRay reads.
    lo = {s.lo.x, s.lo.y, 0};
    hi = {s.hi.x, s.hi.y, 0};
  }
  static bool Overlap(const Shape2D& a, const Shape2D& b) {
    if (!a.Solid() || !b.Solid()) return false;
    // Strict comparisons keep boxes that only touch, as the circle test below does: radii 1 and 2
    // with centres 3 apart give 9 <= 9, an overlap.
    if (a.lo.x > b.hi.x || b.lo.x > a.hi.x || a.lo.y > b.hi.y || b.lo.y > a.hi.y) return false;
    if (a.Circle() && b.Circle()) {
      const float r = a.radius + b.radius;
      return (a.centre - b.centre).SqrMagnitude() <= r * r;
    }
    if (a.Circle()) return CirclePolygon(a, b);
    if (b.Circle()) return CirclePolygon(b, a);
    return PolygonPolygon(a, b);
  }
  static const void* Body(Collider2D* c) { return c->AttachedRigidbody(); }
  static float LargestSide(Vector3 lo, Vector3 hi) { return std::max(hi.x - lo.x, hi.y - lo.y); }
};

using Index2D = ColliderIndex<Traits2D>;

Index2D& Index() {
  static Index2D index;
  return index;
}

Index2D& FreshIndex() {
  Index2D& ix = Index();
  // The frame number lets the index tell the first query of a frame from later ones;
  // SyncTransforms2D passes -1 instead to have moves looked for at once.
  ix.Refresh(Time::FrameCount());
  return ix;
}

bool Selectable(const Collider2D* c, int layerMask, bool hitTriggers) {
  if (!c->IsAlive() || !c->IsActiveAndEnabled()) return false;
  if (c->IsTrigger() && !hitTriggers) return false;
  // Tests the bit of the object's layer. The default mask is ~(1 << 2), so layer 2 gives 0 and is
  // refused, while layer 0 gives 1.
  return (layerMask >> c->GetGameObject()->Layer()) & 1;
}

// Calls test(id) for the entries listed in the cells the ray crosses within maxDistance,
// nearest cells first, each entry once, until *best lies before the next cell. A ray without
// direction visits the cell of its origin.
template <class Test>
void WalkRay(Index2D& ix, const Ray2D& ray, float maxDistance, const float* best, Test test) {
  const CellGrid& g = ix.Grid();
  // A collider may be listed in several cells; the mark, new for each walk, lets Visit accept it
  // once.
  const uint32_t mark = ix.NextMark();
  auto visitCell = [&](int x, int y) {
    if (const std::vector<int>* ids = g.Cell(x, y, 0))
      for (int id : *ids)
        if (ix.Visit(id, mark)) test(id);
  };
  // Large entries are tested before the cells, whatever their distance, so hits do not reach the
  // caller strictly nearest first.
  for (int id : g.Large())
    if (ix.Visit(id, mark)) test(id);
  int lo[3], hi[3];
  g.OccupiedCells(lo, hi);
  // No cell is occupied, and the large entries are already done.
  if (lo[0] > hi[0]) return;
  const Vector2 o = ray.origin, d = ray.direction;
  if (d.x == 0 && d.y == 0) {
    visitCell(g.CellOf(o.x), g.CellOf(o.y));
    return;
  }
  // The part of the ray inside the occupied cells.
  const float size = g.CellSize();
  const float bx0 = lo[0] * size, bx1 = (hi[0] + 1) * size, by0 = lo[1] * size, by1 = (hi[1] + 1) * size;
  float t0 = 0, t1 = maxDistance;
  // Narrows t0..t1 to the part of the ray between a and b on one axis, and fails when nothing is
  // left. From -5 in direction 1, the range 0 to 30 gives t 5 to 35, with t1 cut further by
  // maxDistance.
  auto slab = [&](float origin, float dir, float a, float b) {
    if (std::fabs(dir) < 1e-20f) return origin >= a && origin <= b;
    float ta = (a - origin) / dir, tb = (b - origin) / dir;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    return t0 <= t1;
  };
  if (!slab(o.x, d.x, bx0, bx1) || !slab(o.y, d.y, by0, by1)) return;
  const Vector2 start = ray.GetPoint(t0);
  // A start on the far border can fall in the cell just outside: x = 30 with cells 0 to 2 of size
  // 10. Clamping brings it back to 2.
  int cx = std::clamp(g.CellOf(start.x), lo[0], hi[0]), cy = std::clamp(g.CellOf(start.y), lo[1], hi[1]);
  const int sx = d.x > 0 ? 1 : d.x < 0 ? -1 : 0, sy = d.y > 0 ? 1 : d.y < 0 ? -1 : 0;
  // The distance from the ray's origin, not from start, so it compares directly with *best and t1.
  // For cell 0 of size 10, origin -5 and direction 1 it is 15. An axis the ray does not move along
  // gives infinity and is not stepped.
  auto nextBoundary = [&](int c, int s, float origin, float dir) {
    if (s == 0) return kInfinity;
    const float edge = (s > 0 ? c + 1 : c) * size;
    return (edge - origin) / dir;
  };
  float tx = nextBoundary(cx, sx, o.x, d.x), ty = nextBoundary(cy, sy, o.y, d.y);
  const float dx = sx ? size / std::fabs(d.x) : kInfinity, dy = sy ? size / std::fabs(d.y) : kInfinity;
  // A bound well above the steps a straight walk needs, so rounding cannot keep the loop running:
  // a 3 by 3 block allows 4 * (2 + 2 + 4) = 32.
  for (int guard = 0; guard < 4 * (hi[0] - lo[0] + hi[1] - lo[1] + 4); ++guard) {
    visitCell(cx, cy);
    const float exit = std::min(tx, ty);
    // Cells further on begin at exit, so a best hit before it cannot be beaten there. best is a
    // pointer because test may shorten it during the walk. On equality the walk goes on, as the
    // next cell may hold a tie.
    if (*best < exit || exit > t1) return;
    if (tx < ty) {
      cx += sx;
      tx += dx;
    } else {
      cy += sy;
      ty += dy;
    }
    if (cx < lo[0] || cx > hi[0] || cy < lo[1] || cy > hi[1]) return;
  }
}

// The ray meets the box within maxDistance (a cheap test before the shape's).
bool RayMeetsBox(const Ray2D& ray, Vector3 lo, Vector3 hi, float maxDistance) {
  // Same narrowing as slab in WalkRay. Raycast passes its best distance so far, so boxes that
  // begin beyond it skip the exact test.
  float t0 = 0, t1 = maxDistance;
  const float o[2] = {ray.origin.x, ray.origin.y}, d[2] = {ray.direction.x, ray.direction.y};
  const float a[2] = {lo.x, lo.y}, b[2] = {hi.x, hi.y};
  for (int k = 0; k < 2; ++k) {
    if (std::fabs(d[k]) < 1e-20f) {
      if (o[k] < a[k] || o[k] > b[k]) return false;
      continue;
    }
    float ta = (a[k] - o[k]) / d[k], tb = (b[k] - o[k]) / d[k];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

// The share of the cast used up: 5 of 20 gives 0.25. An infinite or non-positive limit gives 0.
float Fraction(float distance, float limit) {
  return std::isinf(limit) || limit <= 0 ? 0 : distance / limit;
}

}  // namespace

void Collider2DChanged(Collider2D* collider) { Index().Note(collider); }

void TriggerStep2D() {
  // With no 2D collider left the step still runs while pairs are held, so that they can be ended.
  if (KindRegistry<Collider2D>::Count() > 0 || Index().HasPairs())
    Index().Step("OnTriggerEnter2D", "OnTriggerExit2D");
}
void SyncTransforms2D() { Index().Refresh(-1); }
void Reset2D() { Index().Reset(); }
int IndexBuildCount2D() { return Index().BuildCount(); }

// Counts the edges crossed by a line from p towards +x; an odd count is inside. In the square
// (0,0)-(2,2) the point (1,1) crosses only the edge at x = 2. An empty outline gives false.
bool InsidePolygon(const std::vector<Vector2>& poly, Vector2 p) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 &a = poly[i], &b = poly[j];
    // Comparing both ends with the same > counts a shared corner once and skips level edges, so
    // the division by b.y - a.y is not by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool RayCircle(Vector2 centre, float radius, const Ray2D& ray, float maxDistance, RaycastHit2D& hit) {
  const Vector2 oc = ray.origin - centre;
  // Zero or less when the origin is in the circle or on its rim, which hits at distance 0.
  // Otherwise, for a unit direction, the crossings solve t² + 2bt + cc = 0, with b the dot product
  // passed below: origin 5 left of a unit circle gives b = -5, cc = 24 and entry at t = 4.
  const float cc = oc.SqrMagnitude() - radius * radius;
  if (cc <= 0) {
    hit.distance = 0;
    hit.point = ray.origin;
    hit.normal = -ray.direction;
    return true;
  }
  float t;
  if (!RayEntersSphere(oc.x * ray.direction.x + oc.y * ray.direction.y, cc, t) || t > maxDistance) return false;
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = (hit.point - centre).Normalized();
  return true;
}

bool RayPolygon(const std::vector<Vector2>& poly, const Ray2D& ray, float maxDistance, RaycastHit2D& hit) {
  if (poly.size() < 3) return false;
  if (InsidePolygon(poly, ray.origin)) {
    hit.distance = 0;
    hit.point = ray.origin;
    hit.normal = -ray.direction;
    return true;
  }
  float best = maxDistance;
  bool found = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 a = poly[j], e = poly[i] - poly[j];
    // Solves origin + t * direction = a + u * e. From (0,1) along (1,0), the edge from (3,0) with
    // e (0,2) gives denom 2, t = 6/2 = 3 and u = 1/2. A denom near 0 means the edge is parallel to
    // the ray and is skipped.
    const float denom = Cross2(ray.direction, e);
    if (std::fabs(denom) < 1e-12f) continue;
    const Vector2 ao = a - ray.origin;
    const float t = Cross2(ao, e) / denom;
    const float u = Cross2(ao, ray.direction) / denom;
    if (t < 0 || u < 0 || u > 1 || t > best) continue;
    best = t;
    found = true;
    Vector2 n = Vector2{e.y, -e.x}.Normalized();
    // Turned against the ray, so the outline may wind either way.
    if (n.x * ray.direction.x + n.y * ray.direction.y > 0) n = -n;
    hit.normal = n;
  }
  if (!found) return false;
  hit.distance = best;
  hit.point = ray.GetPoint(best);
  return true;
}

}  // namespace physics_detail

using physics_detail::FreshIndex;

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  const Ray2D ray(origin, direction);
  const bool hitTriggers = Physics::QueriesHitTriggers();
  auto& ix = FreshIndex();
  std::vector<std::pair<int, RaycastHit2D>> found;
  // The walk's stopping distance stays at the full length here, since nearer hits must not hide
  // farther ones.
  const float limit = distance;
  physics_detail::WalkRay(ix, ray, distance, &limit, [&](int id) {
    const auto& box = ix.Boxes()[static_cast<size_t>(id)];
    if (!physics_detail::RayMeetsBox(ray, box.lo, box.hi, distance)) return;
    const auto& e = ix.Entries()[static_cast<size_t>(id)];
    RaycastHit2D h;
    if (!physics_detail::RayShape(e.shape, ray, distance, h)) return;
    if (!physics_detail::Selectable(e.collider, layerMask, hitTriggers)) return;
    h.collider = e.collider;
    h.fraction = physics_detail::Fraction(h.distance, distance);
    // The creation order is kept beside the hit to settle equal distances in the sort.
    found.emplace_back(box.order, h);
  });
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
  });
  std::vector<RaycastHit2D> hits;
  hits.reserve(found.size());
  for (auto& f : found) hits.push_back(f.second);
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  const Ray2D ray(origin, direction);
  const bool hitTriggers = Physics::QueriesHitTriggers();
  auto& ix = FreshIndex();
  RaycastHit2D best;
  // Holds the creation order of the best hit, not its entry id; -1 means none yet.
  int bestId = -1;
  float bestDistance = distance;
  physics_detail::WalkRay(ix, ray, distance, &bestDistance, [&](int id) {
    const auto& box = ix.Boxes()[static_cast<size_t>(id)];
    if (!physics_detail::RayMeetsBox(ray, box.lo, box.hi, bestDistance)) return;
    const auto& e = ix.Entries()[static_cast<size_t>(id)];
    RaycastHit2D h;
    if (!physics_detail::RayShape(e.shape, ray, distance, h)) return;
    // At equal distance the collider made first wins, so the result does not depend on the order
    // in which cells are visited.
    if (bestId >= 0 && (h.distance > bestDistance || (h.distance == bestDistance && box.order > bestId))) return;
    // Checked before best is touched: a collider outside the mask must neither be returned nor
    // shorten the walk.
    if (!physics_detail::Selectable(e.collider, layerMask, hitTriggers)) return;
    h.collider = e.collider;
    h.fraction = physics_detail::Fraction(h.distance, distance);
    best = h;
    bestId = box.order;
    bestDistance = h.distance;
  });
  return best;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  const bool hitTriggers = Physics::QueriesHitTriggers();
  auto& ix = FreshIndex();
  std::vector<int> ids;
  const float none = kInfinity;
  // A ray without direction visits only the point's own cell, besides the large entries.
  physics_detail::WalkRay(ix, Ray2D(point, {0, 0}), 0, &none, [&](int id) {
    const auto& box = ix.Boxes()[static_cast<size_t>(id)];
    if (point.x < box.lo.x || point.x > box.hi.x || point.y < box.lo.y || point.y > box.hi.y) return;
    const auto& e = ix.Entries()[static_cast<size_t>(id)];
    if (physics_detail::Contains(e.shape, point) && physics_detail::Selectable(e.collider, layerMask, hitTriggers))
      ids.push_back(id);
  });
  // In the order made.
  std::sort(ids.begin(), ids.end(), [&](int a, int b) {
    return ix.Boxes()[static_cast<size_t>(a)].order < ix.Boxes()[static_cast<size_t>(b)].order;
  });
  std::vector<Collider2D*> out;
  out.reserve(ids.size());
  for (int id : ids) out.push_back(ix.Entries()[static_cast<size_t>(id)].collider);
  return out;
}

int Physics2D::IndexBuildCount() { return physics_detail::IndexBuildCount2D(); }

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  // When several colliders hold the point, the one made first is returned.
  std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace rt
