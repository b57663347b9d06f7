/*
 * Draws a sprite from its definition's free-form sub-geometry, and builds a trigger collider from
 * stored triangles. For the sprite, changes to geometry, vertices or colours all go through Build,
 * which recomputes the whole mesh. The collider generator works on its own, running once from
 * Awake and again whenever CreateCollider is called.
 */
#include "field/sprites/qm_tk2d_sub_geometry_sprite.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/sprites/sprite_collection.h"

using rt::sprites::SpriteDefinition;

bool QmTk2dSubGeometrySprite::IsHaveSubGeometry() const {
  const SpriteDefinition* def = CurrentSprite();
  return collection_ && def && def->HasSubGeometry();
}

int QmTk2dSubGeometrySprite::GetNumSubVertices() const {
  const SpriteDefinition* def = CurrentSprite();
  return def ? static_cast<int>(def->subPositions.size()) : 0;
}

int QmTk2dSubGeometrySprite::GetNumSubIndices() const {
  const SpriteDefinition* def = CurrentSprite();
  return def ? static_cast<int>(def->subIndices.size()) : 0;
}

// Leaves the caller's vector untouched when there is nothing to give, whereas SetSubColors empties
// its vector in that case.
void QmTk2dSubGeometrySprite::SetSubPositions(std::vector<rt::Vector3>& positions) const {
  const SpriteDefinition* def = CurrentSprite();
  if (!def || def->subPositions.empty()) return;
  positions.resize(def->subPositions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    const rt::Vector3 p = def->subPositions[i];
    // Scaled axis by axis: (2, 1, 0) at scale (0.5, 2, 1) becomes (1, 2, 0).
    positions[i] = {p.x * scale_.x, p.y * scale_.y, p.z * scale_.z};
  }
}

void QmTk2dSubGeometrySprite::SetSubColors(std::vector<rt::Color32>& colors) const {
  colors.assign(static_cast<size_t>(GetNumSubVertices()), VertexColor());
}

void QmTk2dSubGeometrySprite::Build() {
  if (!mesh_ || !IsHaveSubGeometry()) return;
  // The dereference relies on IsHaveSubGeometry above, which has already ruled out a null
  // definition.
  const SpriteDefinition& def = *CurrentSprite();
  std::vector<rt::Vector3> positions;
  std::vector<rt::Color32> colors;
  SetSubPositions(positions);
  SetSubColors(colors);
  CommitMesh(std::move(positions), def.subUvs, std::move(colors), {}, {}, def.subIndices);
  UpdateMaterial();
  CreateCollider();
}

void QmTk2dSubGeometrySprite::UpdateMaterial() {
  const SpriteDefinition* def = CurrentSprite();
  if (!renderer_ || !def) return;
  // Assigns only on a difference, so repeated builds do not set the same material again.
  if (renderer_->SharedMaterial() != def->subMaterial) renderer_->SetSharedMaterial(def->subMaterial);
}

// Points are compared in order, so the same outline started from another corner counts as
// different.
bool QmTk2dSpriteColliderIsland::CompareTo(const QmTk2dSpriteColliderIsland& other) const {
  if (connected != other.connected || points.size() != other.points.size()) return false;
  for (size_t i = 0; i < points.size(); ++i)
    if (!(points[i] == other.points[i])) return false;
  return true;
}

// Can be called again: the collider, body and mesh are reused if present and added only when
// missing.
void QmTk2dMeshColliderGenerator::CreateCollider() {
  rt::GameObject* go = GetGameObject();
  if (!go) return;
  auto* collider = go->GetComponent<rt::MeshCollider>();
  if (!collider) collider = go->AddComponent<rt::MeshCollider>();
  auto* body = go->GetComponent<rt::Rigidbody>();
  if (!body) body = go->AddComponent<rt::Rigidbody>();
  body->SetUseGravity(false);
  if (!meshColliderMesh) meshColliderMesh = std::make_shared<rt::Mesh>("MeshCollider");
  // Cleared before refilling, so old triangles cannot point past a shorter new vertex list.
  meshColliderMesh->Clear();
  meshColliderMesh->SetVertices(colliderVertices);
  meshColliderMesh->SetTriangles(colliderIndicesFwd);
  // Handed over only after the mesh is filled, so the collider receives the finished triangles.
  collider->SetSharedMesh(meshColliderMesh);
  collider->SetConvex(true);
  collider->SetIsTrigger(true);
  // Puts the centre of mass at the body's origin, whatever the shape of the triangles.
  body->SetCenterOfMass({});
}
