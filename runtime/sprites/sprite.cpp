/*
 * Builds the meshes of the plain, sliced and tiled sprites and keeps colliders in step with sized
 * ones. Build recreates the full mesh; the narrower updates rewrite only positions or colours
 * while the vertex count still fits, and fall back to Build otherwise. Sized kinds turn their
 * dimensions into a local size that geometry, bounds and collider share.
 */
#include "runtime/sprites/sprite.h"

#include <cmath>

#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/transform.h"

namespace rt::sprites {

// --- Sprite ---

void Sprite::FillPositions(std::vector<Vector3>& out) const {
  const SpriteDefinition* def = CurrentSprite();
  // Without a definition the size is 0, so the loop never touches the null pointer.
  out.resize(def ? def->positions.size() : 0);
  for (size_t i = 0; i < out.size(); ++i) out[i] = Vector3::Scale(def->positions[i], scale_);
}

void Sprite::Build() {
  if (!mesh_) return;  // not awake yet: Awake builds
  const SpriteDefinition* def = CurrentSprite();
  if (!def) {
    // Empty streams clear what the previous sprite left in the mesh.
    CommitMesh({}, {}, {}, {}, {}, {});
    return;
  }
  std::vector<Vector3> positions;
  FillPositions(positions);
  std::vector<Color32> colors(positions.size(), VertexColor());
  CommitMesh(std::move(positions), def->uvs, std::move(colors), def->normals, def->tangents, def->indices);
  UpdateMaterial();
  CreateCollider();
}

void Sprite::UpdateGeometry() {
  // Moving vertices alone leaves the collider as it was, so a scale change needs both steps.
  UpdateVertices();
  UpdateCollider();
}

void Sprite::UpdateVertices() {
  const SpriteDefinition* def = CurrentSprite();
  // Only positions are replaced below, so UVs and indices must already belong to this definition;
  // a matching count does not prove that, and a new sprite has to go through Build.
  if (!def || !mesh_ || mesh_->VertexCount() != static_cast<int>(def->positions.size())) {
    Build();
    return;
  }
  std::vector<Vector3> positions;
  FillPositions(positions);
  CommitPositions(std::move(positions));
}

void Sprite::UpdateColors() {
  const SpriteDefinition* def = CurrentSprite();
  if (!def || !mesh_ || mesh_->VertexCount() != static_cast<int>(def->positions.size())) {
    Build();
    return;
  }
  mesh_->SetColors32(std::vector<Color32>(def->positions.size(), VertexColor()));
}

// --- SizedSprite ---

void SizedSprite::SetDimensions(Vector2 d) {
  // Setting equal dimensions costs no rebuild.
  if (d == dimensions_) return;
  dimensions_ = d;
  UpdateGeometry();
}

void SizedSprite::SetAnchor(SpriteAnchor a) {
  if (a == anchor_) return;
  anchor_ = a;
  UpdateGeometry();
}

Vector2 SizedSprite::LocalSize() const {
  const SpriteDefinition* def = CurrentSprite();
  if (!def) return {};
  return {dimensions_.x * def->texelSize.x, dimensions_.y * def->texelSize.y};
}

void SizedSprite::UpdateColors() {
  // Generated geometry need not have the definition's vertex count, so the mesh is compared with
  // the count the kind itself reports.
  if (!mesh_ || mesh_->VertexCount() == 0 || mesh_->VertexCount() != GetCurrentVertexCount()) {
    Build();
    return;
  }
  mesh_->SetColors32(std::vector<Color32>(static_cast<size_t>(mesh_->VertexCount()), VertexColor()));
}

rt::Bounds SizedSprite::GetBounds() const {
  const Vector2 size = LocalSize();
  const Vector2 origin = AnchorOffset(anchor_, size);
  // The centre keeps the scale's sign while the size drops it, so a flip mirrors around the
  // anchor: origin 0, width 2 and scale -1 give centre -1 and size 2.
  const Vector3 center{(origin.x + size.x / 2) * scale_.x, (origin.y + size.y / 2) * scale_.y, 0};
  return {center, {std::fabs(size.x * scale_.x), std::fabs(size.y * scale_.y), 0}};
}

void SizedSprite::UpdateCollider() {
  const SpriteDefinition* def = CurrentSprite();
  if (!def) return;
  const rt::Bounds b = GetBounds();
  // The second collider vertex holds half extents, hence the doubling; without one the box is
  // flat.
  const float depth = def->colliderVertices.size() >= 2 ? std::fabs(def->colliderVertices[1].z * 2 * scale_.z) : 0;
  if (rt::IsAlive(boxCollider)) {
    boxCollider->SetCenter(b.center);
    boxCollider->SetSize({b.Size().x, b.Size().y, depth});
  }
  if (rt::IsAlive(boxCollider2D)) {
    boxCollider2D->SetOffset({b.center.x, b.center.y});
    boxCollider2D->SetSize({b.Size().x, b.Size().y});
  }
}

void SizedSprite::ReshapeBounds(Vector3 deltaMin, Vector3 deltaMax) {
  const SpriteDefinition* def = CurrentSprite();
  // Each of these is a divisor below.
  if (!def || def->texelSize.x == 0 || def->texelSize.y == 0 || scale_.x == 0 || scale_.y == 0) return;
  // Local growth is turned back into texels: growing by 0.5 at texel size 0.01 and scale 1 adds
  // 50.
  const Vector2 d{dimensions_.x + (deltaMax.x - deltaMin.x) / (def->texelSize.x * scale_.x),
                  dimensions_.y + (deltaMax.y - deltaMin.y) / (def->texelSize.y * scale_.y)};
  // The anchor point moves with the minimum corner and the share of the growth it sits at.
  const int i = static_cast<int>(anchor_);
  // Anchors number three columns by three rows, so index 5 gives fx = 1 and fy = 0.5. At fx = 1
  // the object moves by deltaMax.x, at 0 by deltaMin.x.
  const float fx = (i % 3) * 0.5f, fy = (i / 3) * 0.5f;
  const Vector3 move{deltaMin.x + (deltaMax.x - deltaMin.x) * fx, deltaMin.y + (deltaMax.y - deltaMin.y) * fy, 0};
  // The deltas lie along the sprite's own axes, so they are rotated before being added to the
  // position.
  if (rt::Transform* t = GetTransform()) t->SetLocalPosition(t->LocalPosition() + t->LocalRotation() * move);
  SetDimensions(d);
}

// --- SlicedSprite ---

void SlicedSprite::SetBorders(SliceBorders b) {
  borders_ = b;
  UpdateGeometry();
}

void SlicedSprite::SetBorderOnly(bool b) {
  if (b == borderOnly_) return;
  borderOnly_ = b;
  // This setting changes the indices, which an update of positions would leave untouched.
  Build();
}

void SlicedSprite::Build() {
  if (!mesh_) return;  // not awake yet: Awake builds
  const SpriteDefinition* def = CurrentSprite();
  if (!def) {
    CommitMesh({}, {}, {}, {}, {}, {});
    return;
  }
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  SetSlicedSpriteGeom(positions, uvs, *def, LocalSize(), borders_, anchor_, scale_);
  std::vector<int> indices;
  SetSlicedSpriteIndices(indices, 0, 0, borderOnly_);
  CommitBuiltGeometry(*def, std::move(positions), std::move(uvs), std::move(indices));
}

// --- TiledSprite ---

int TiledSprite::GetCurrentVertexCount() const {
  const SpriteDefinition* def = CurrentSprite();
  // Each tile has four corners, so 6 tiles need 24 vertices; UpdateColors compares this with the
  // mesh.
  return def ? 4 * TiledSpriteTileCount(*def, LocalSize()) : 0;
}

void TiledSprite::Build() {
  if (!mesh_) return;  // not awake yet: Awake builds
  const SpriteDefinition* def = CurrentSprite();
  if (!def) {
    CommitMesh({}, {}, {}, {}, {}, {});
    return;
  }
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
  // The tile count sets the length of all three streams, so they are generated together.
  SetTiledSpriteGeom(positions, uvs, indices, *def, LocalSize(), anchor_, scale_);
  CommitBuiltGeometry(*def, std::move(positions), std::move(uvs), std::move(indices));
}

}  // namespace rt::sprites
