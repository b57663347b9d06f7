/*
 * Measures 3D shapes in world space and casts rays against one shape at a time. Collider::Raycast
 * guards the call and hands it to the shape's own RaycastShape, which fills in distance, point and
 * normal. Boxes and meshes bring the ray into their local space, while spheres and capsules bring
 * their shape into world space. A hit distance is the parameter along the ray, so the ray's
 * direction must have unit length. Setters that alter a shape store the value first and call
 * ShapeChanged after it.
 */
#include "runtime/engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/capsule_math.h"
#include "runtime/engine/physics/physics_state.h"
#include "runtime/engine/render/mesh.h"

namespace rt {
namespace {

// The ray in the local space of t, with the direction not normalized: a parameter along it is
// the world distance along the world ray.
Ray LocalRay(const Transform* t, const Ray& world, Vector3& localDir) {
  Matrix4x4 toLocal = t->WorldToLocalMatrix();
  Ray local;
  local.origin = toLocal.MultiplyPoint3x4(world.origin);
  // Leaving this unnormalized keeps the parameter the same in both spaces. On an object scaled by
  // 2, a world direction of length 1 becomes 0.5 long, so a face 2 local units ahead is met at 2 /
  // 0.5 = 4, its world distance.
  localDir = toLocal.MultiplyVector(world.direction);
  local.direction = localDir;
  return local;
}

rt::Bounds WorldBoundsOf(const Transform* t, Vector3 center, Vector3 size) {
  Matrix4x4 m = t->LocalToWorldMatrix();
  Vector3 e = size * 0.5f;
  rt::Bounds b(m.MultiplyPoint3x4(center), Vector3::Zero());
  // The low three bits of i choose the sign on each axis, so i = 5 is the corner at +x, -y, +z.
  // All eight are needed because rotation can make any of them the outermost.
  for (int i = 0; i < 8; ++i) {
    Vector3 corner{center.x + ((i & 1) ? e.x : -e.x), center.y + ((i & 2) ? e.y : -e.y),
                   center.z + ((i & 4) ? e.z : -e.z)};
    b.Encapsulate(m.MultiplyPoint3x4(corner));
  }
  return b;
}

float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

}  // namespace

GameObject* RaycastHit::GetGameObject() const {
  return collider ? collider->GetGameObject() : nullptr;
}
Transform* RaycastHit::GetTransform() const {
  return collider ? collider->GetTransform() : nullptr;
}
Rigidbody* RaycastHit::GetRigidbody() const {
  return collider ? collider->AttachedRigidbody() : nullptr;
}

// The trigger grid takes colliders coming, going and changing one by one.
void Collider::OnEnable() {
  physics_detail::EnsureTriggerHook();
  physics_detail::Collider3DChanged(this);
}

// The same call as in OnEnable; it carries only the collider, not which of the two events took
// place.
void Collider::OnDisable() { physics_detail::Collider3DChanged(this); }

void Collider::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  physics_detail::Collider3DChanged(this);
}

// AttachedRigidbody searches the parents, so one body coming or going can change the answer for
// colliders further down the tree, not just on its own object.
void Rigidbody::Awake() { physics_detail::MarkMembershipChanged(); }
void Rigidbody::OnDestroy() { physics_detail::MarkMembershipChanged(); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!IsAlive() || !GetGameObject()) return false;
  // The shape writes into a local record, so the caller's hit keeps its old contents on a miss.
  RaycastHit h;
  if (!RaycastShape(ray, maxDistance, h)) return false;
  h.collider = const_cast<Collider*>(this);
  hit = h;
  return true;
}

Rigidbody* Collider::AttachedRigidbody() const {
  // Most colliders (every button of the UI) live where no body exists: no walk up the parents.
  if (KindRegistry<Rigidbody>::Count() == 0) return nullptr;
  return GetGameObject() ? GetGameObject()->GetComponentInParent<Rigidbody>(true) : nullptr;
}

void BoxCollider::SetCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 s) {
  size_ = s;
  ShapeChanged();
}

rt::Bounds BoxCollider::GetBounds() const { return WorldBoundsOf(GetTransform(), center_, size_); }

bool BoxCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Transform* t = GetTransform();
  Vector3 dir;
  Ray local = LocalRay(t, ray, dir);
  rt::Bounds box(center_, size_);
  if (box.Contains(local.origin)) return false;  // rays from inside do not hit the shape
  // Slabs with the unnormalized direction, so the parameter is the world distance.
  const float o[3] = {local.origin.x, local.origin.y, local.origin.z};
  const float d[3] = {dir.x, dir.y, dir.z};
  Vector3 lo3 = box.Min(), hi3 = box.Max();
  const float lo[3] = {lo3.x, lo3.y, lo3.z}, hi[3] = {hi3.x, hi3.y, hi3.z};
  // Starting tmin at 0 ignores faces behind the origin. The ray is inside the box between the
  // latest entry (tmin) and the earliest exit (tmax).
  float tmin = 0, tmax = std::numeric_limits<float>::infinity();
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them, so it can hit only if it already
    // runs between them; dividing by d would be meaningless here.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t0 = (lo[i] - o[i]) / d[i], t1 = (hi[i] - o[i]) / d[i];
    // The normal points back at the ray: negative when it enters by the low face, positive by the
    // high one. With faces at -1 and 1, origin 3 and direction -1, t0 = 4 and t1 = 2 are swapped,
    // giving entry at 2 and sign 1.
    float s = -1;
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1;
    }
    if (t0 > tmin) {
      tmin = t0;
      axis = i;
      sign = s;
    }
    tmax = std::min(tmax, t1);
    if (tmin > tmax) return false;
  }
  if (axis < 0 || tmin > maxDistance) return false;
  Vector3 localNormal{axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
  hit.distance = tmin;
  hit.point = ray.GetPoint(tmin);
  // Normals go through the inverse transpose; for rotation with uniform scale that is the
  // rotation.
  Matrix4x4 toLocal = t->WorldToLocalMatrix();
  Vector3 n{toLocal(0, 0) * localNormal.x + toLocal(1, 0) * localNormal.y + toLocal(2, 0) * localNormal.z,
            toLocal(0, 1) * localNormal.x + toLocal(1, 1) * localNormal.y + toLocal(2, 1) * localNormal.z,
            toLocal(0, 2) * localNormal.x + toLocal(1, 2) * localNormal.y + toLocal(2, 2) * localNormal.z};
  hit.normal = n.Normalized();
  return true;
}

void SphereCollider::SetCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

Vector3 SphereCollider::WorldCenter() const { return GetTransform()->TransformPoint(center_); }

float SphereCollider::WorldRadius() const {
  // The shape stays a sphere under uneven scale: radius 0.5 with scale (1, 3, 2) gives 1.5. MaxAbs
  // keeps it positive on mirrored objects.
  return radius_ * MaxAbs(GetTransform()->LossyScale());
}

rt::Bounds SphereCollider::GetBounds() const {
  float r = WorldRadius();
  return rt::Bounds(WorldCenter(), Vector3(r, r, r) * 2);
}

bool SphereCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  Vector3 c = WorldCenter();
  float r = WorldRadius();
  Vector3 oc = ray.origin - c;
  float t;
  // From inside (cc <= 0) the shape is not hit.
  if (!RayEntersSphere(Vector3::Dot(oc, ray.direction), oc.SqrMagnitude() - r * r, t) ||
      t > maxDistance)
    return false;
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = (hit.point - c).Normalized();
  return true;
}

void CapsuleCollider::SetCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // WorldRadius indexes a three-row table with this value, so it has to stay within 0 to 2; an
  // axis of 5 becomes 2.
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

float CapsuleCollider::WorldRadius() const {
  const Vector3 s = GetTransform()->LossyScale();
  // Each row holds the scales of the two axes across the capsule. Along y with scale (2, 5, 3),
  // the larger of 2 and 3 counts, so radius 0.5 becomes 1.5.
  const float across[3][2] = {{s.y, s.z}, {s.x, s.z}, {s.x, s.y}};
  return radius_ * std::max(std::fabs(across[direction_][0]), std::fabs(across[direction_][1]));
}

// Height 2 and radius 0.5 put the cap centres 0.5 either side of the middle. Height 0.6 would give
// -0.2, which is raised to 0, so both ends coincide and the capsule is a sphere.
void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b) const {
  // The caps' centres stand half the height less the radius from the centre, in local units.
  const float half = std::max(height_ * 0.5f - radius_, 0.0f);
  Vector3 axis{direction_ == 0 ? half : 0, direction_ == 1 ? half : 0, direction_ == 2 ? half : 0};
  const Transform* t = GetTransform();
  a = t->TransformPoint(center_ - axis);
  b = t->TransformPoint(center_ + axis);
}

rt::Bounds CapsuleCollider::GetBounds() const {
  Vector3 a, b;
  WorldSegment(a, b);
  const float r = WorldRadius();
  rt::Bounds box(a, Vector3::Zero());
  box.Encapsulate(b);
  box.Expand(2 * r);
  return box;
}

bool CapsuleCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  Vector3 a, b;
  WorldSegment(a, b);
  const float r = WorldRadius();
  if (physics_detail::SqrDistancePointSegment(ray.origin, a, b) <= r * r) return false;  // from inside
  // The nearest entry into any piece is the entry into the whole. A cap sphere's inner half needs
  // no exclusion, since a ray from outside reaches the side or the other cap before it.
  float best = std::numeric_limits<float>::infinity();
  // The two caps.
  for (const Vector3& c : {a, b}) {
    const Vector3 oc = ray.origin - c;
    float t;
    if (RayEntersSphere(Vector3::Dot(oc, ray.direction), oc.SqrMagnitude() - r * r, t)) best = std::min(best, t);
  }
  // The side: the ray against the infinite cylinder, kept where it meets the segment's span.
  const Vector3 axis = b - a;
  const float len2 = axis.SqrMagnitude();
  // With coinciding ends the caps already cover the shape, and there is no axis to normalize.
  if (len2 > 1e-12f) {
    const Vector3 n = axis * (1 / std::sqrt(len2));
    const Vector3 oc = ray.origin - a;
    // Removing the parts along the axis leaves a ray against a circle: qa t^2 + 2 qb t + qc = 0.
    // Since qb is half the usual coefficient, the discriminant needs no factor 4.
    const Vector3 dPerp = ray.direction - n * Vector3::Dot(ray.direction, n);
    const Vector3 oPerp = oc - n * Vector3::Dot(oc, n);
    const float qa = dPerp.SqrMagnitude();
    // A ray along the axis cannot enter through the side, only through a cap.
    if (qa > 1e-12f) {
      const float qb = Vector3::Dot(oPerp, dPerp), qc = oPerp.SqrMagnitude() - r * r;
      const float disc = qb * qb - qa * qc;
      if (disc >= 0) {
        const float t = (-qb - std::sqrt(disc)) / qa;
        const float along = Vector3::Dot(oc + ray.direction * t, n);
        if (t >= 0 && along >= 0 && along * along <= len2) best = std::min(best, t);
      }
    }
  }
  if (best == std::numeric_limits<float>::infinity() || best > maxDistance) return false;
  hit.distance = best;
  hit.point = ray.GetPoint(best);
  // The nearest point on the segment serves caps and side alike, so it need not be known which
  // piece was hit.
  hit.normal = (hit.point - physics_detail::ClosestOnSegment(a, b, hit.point)).Normalized();
  return true;
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

rt::Bounds MeshCollider::GetBounds() const {
  // Without vertices there is nothing to enclose, so the result is a box of no size at the
  // object's position.
  if (!mesh_ || mesh_->VertexCount() == 0) return rt::Bounds(GetTransform()->Position(), {});
  const rt::Bounds& local = mesh_->GetBounds();
  return WorldBoundsOf(GetTransform(), local.center, local.Size());
}

bool MeshCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  if (!mesh_ || !mesh_->IsAlive()) return false;
  const Transform* t = GetTransform();
  Vector3 dir;
  Ray local = LocalRay(t, ray, dir);
  const auto& v = mesh_->Vertices();
  const auto& tri = mesh_->Triangles();
  // Starting at the limit rejects triangles beyond it, and each hit then lowers it, so the nearest
  // one remains.
  float best = maxDistance;
  int bestTri = -1;
  Vector3 bestNormal;
  for (size_t i = 0; i + 2 < tri.size(); i += 3) {
    // Moller-Trumbore, both faces.
    Vector3 a = v[tri[i]], b = v[tri[i + 1]], c = v[tri[i + 2]];
    Vector3 e1 = b - a, e2 = c - a;
    Vector3 p = Vector3::Cross(dir, e2);
    float det = Vector3::Dot(e1, p);
    // Near zero, the ray runs parallel to the triangle or the triangle has no area. Comparing the
    // absolute value lets both signs through, which is what makes both faces count.
    if (std::fabs(det) < 1e-12f) continue;
    float inv = 1 / det;
    Vector3 s = local.origin - a;
    float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) continue;
    Vector3 q = Vector3::Cross(s, e1);
    float w = Vector3::Dot(dir, q) * inv;
    // u and w are the weights of b and c; the hit lies within the triangle only if neither is
    // negative and their sum is at most 1.
    if (w < 0 || u + w > 1) continue;
    float d = Vector3::Dot(e2, q) * inv;
    if (d < 0 || d > best) continue;
    best = d;
    bestTri = static_cast<int>(i / 3);
    bestNormal = Vector3::Cross(e1, e2);
  }
  if (bestTri < 0) return false;
  hit.distance = best;
  hit.point = ray.GetPoint(best);
  Vector3 n = t->LocalToWorldMatrix().MultiplyVector(bestNormal).Normalized();
  hit.normal = Vector3::Dot(n, ray.direction) > 0 ? -n : n;  // facing the ray
  hit.triangleIndex = bestTri;
  return true;
}

Vector3 Rigidbody::WorldCenterOfMass() const { return GetTransform()->TransformPoint(centerOfMass_); }

}  // namespace rt
