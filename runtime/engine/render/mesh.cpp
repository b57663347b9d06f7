#include "runtime/engine/render/mesh.h"

namespace rt {

void Mesh::SetVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  RecalculateBounds();
}

bool Mesh::SetTriangles(std::vector<int> indices) {
  if (indices.size() % 3 != 0) return false;
  for (int i : indices)
    if (i < 0 || i >= VertexCount()) return false;
  triangles_ = std::move(indices);
  ++version_;
  return true;
}

void Mesh::RecalculateBounds() {
  bounds_ = {};
  if (!vertices_.empty()) {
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
  bounds_ = {};
  ++version_;
}

}  // namespace rt
