#pragma once
// A mesh as a record: vertex streams and triangle indices in the owner's local space, with
// bounds. The triangles form one or more sub-meshes, each drawn with its own material (the
// renderer's material of the same index); the single-list calls treat the mesh as one
// sub-mesh. Meshes are shared (std::shared_ptr) by renderers and mesh colliders; Destroy makes
// every Ref to one read none.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector4.h"
#include "runtime/engine/object.h"

namespace rt {

class Mesh final : public Object {
 public:
  explicit Mesh(std::string name = "") : Object(std::move(name)) {}
  Mesh(const Mesh& other) = default;

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  // Setting the vertices recomputes the bounds.
  void SetVertices(std::vector<Vector3> v);
  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector2>& Uv() const { return uv_; }
  void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); ++version_; }
  const std::vector<Color32>& Colors32() const { return colors_; }
  void SetColors32(std::vector<Color32> c) { colors_ = std::move(c); ++version_; }
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> n) { normals_ = std::move(n); ++version_; }
  const std::vector<Vector4>& Tangents() const { return tangents_; }
  void SetTangents(std::vector<Vector4> t) { tangents_ = std::move(t); ++version_; }
  // Every sub-mesh's triangles, in sub-mesh order.
  const std::vector<int>& Triangles() const { return triangles_; }
  // Makes the mesh one sub-mesh of these triangles. False (nothing set) when the count is not a
  // multiple of 3 or an index is out of range.
  bool SetTriangles(std::vector<int> indices);

  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // Sub-meshes added are empty; those beyond the count are dropped.
  void SetSubMeshCount(int count);
  // The triangles of one sub-mesh (empty for an index out of range).
  const std::vector<int>& GetTriangles(int subMesh) const;
  // False (nothing set) for a sub-mesh out of range or indices as SetTriangles refuses them.
  bool SetTriangles(std::vector<int> indices, int subMesh);

  const rt::Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const rt::Bounds& b) { bounds_ = b; }
  void RecalculateBounds();
  void MarkDynamic() { dynamic_ = true; }
  bool IsDynamic() const { return dynamic_; }
  // Every stream and the triangles.
  void Clear();

  int GetHideFlags() const { return hideFlags_; }
  void SetHideFlags(int flags) { hideFlags_ = flags; }
  // Bumped by every change (caches of colliders and draw calls compare it).
  uint64_t Version() const { return version_; }

 private:
  void DestroyNow() override { MarkDead(); }
  bool ValidIndices(const std::vector<int>& indices) const;
  void JoinSubMeshes();

  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Color32> colors_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<int> triangles_;  // the sub-meshes joined
  std::vector<std::vector<int>> subMeshes_{1};
  rt::Bounds bounds_;
  bool dynamic_ = false;
  int hideFlags_ = 0;
  uint64_t version_ = 0;
};

}  // namespace rt
