/*
 * Keeps the joined triangle list and the bounds in step with the data they derive from. New
 * triangles are checked, stored per sub-mesh and joined again, while new vertices refit the
 * bounds; both paths raise the version. Vertices go in before triangles, because indices are
 * checked against the current vertex count.
 */
#include "runtime/engine/render/mesh.h"

#include <algorithm>

namespace rt {

void Mesh::SetVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  RecalculateBounds();
}

bool Mesh::ValidIndices(const std::vector<int>& indices) const {
  if (indices.size() % 3 != 0) return false;
  // With 4 vertices, 0 to 3 pass and 4 fails; an empty list passes.
  for (int i : indices)
    if (i < 0 || i >= VertexCount()) return false;
  return true;
}

bool Mesh::SetTriangles(std::vector<int> indices) {
  if (!ValidIndices(indices)) return false;
  subMeshes_.assign(1, std::move(indices));
  JoinSubMeshes();
  return true;
}

void Mesh::SetSubMeshCount(int count) {
  subMeshes_.resize(static_cast<size_t>(std::max(count, 0)));
  JoinSubMeshes();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  static const std::vector<int> kNone;
  return subMesh >= 0 && subMesh < SubMeshCount() ? subMeshes_[static_cast<size_t>(subMesh)] : kNone;
}

bool Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
  if (subMesh < 0 || subMesh >= SubMeshCount() || !ValidIndices(indices)) return false;
  subMeshes_[static_cast<size_t>(subMesh)] = std::move(indices);
  JoinSubMeshes();
  return true;
}

void Mesh::JoinSubMeshes() {
  triangles_.clear();
  for (const std::vector<int>& list : subMeshes_) triangles_.insert(triangles_.end(), list.begin(), list.end());
  ++version_;
}

void Mesh::RecalculateBounds() {
  bounds_ = {};
  if (!vertices_.empty()) {
    // Seeded at the first vertex, so the box is not stretched to take in the origin.
    bounds_ = rt::Bounds(vertices_.front(), Vector3::Zero());
    for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
  }
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  colors_.clear();
  normals_.clear();
  tangents_.clear();
  triangles_.clear();
  // One empty sub-mesh remains, so SetTriangles with sub-mesh 0 is accepted straight afterwards.
  subMeshes_.assign(1, {});
  bounds_ = {};
  ++version_;
}

}  // namespace rt
