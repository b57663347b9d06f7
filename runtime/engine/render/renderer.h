#pragma once
// Renderers as records: what a drawing pass reads (materials, sorting, bounds, property
// blocks), listed by kind in KindRegistry<Renderer>.
//
// Materials: SharedMaterial(s) are the materials as assigned, shared with everything else that
// uses them. Material() gives this renderer's own instance: the first call copies the shared
// material (named "<name> (Instance)") and puts the copy in its place, so changes to it touch no
// other renderer; later calls give the same instance.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh_maker.h"

namespace rt {

class Mesh;
class Sprite;

class Renderer : public Component, public Listed<Renderer> {
 public:
  // World bounds.
  virtual rt::Bounds GetBounds() const;

  const std::string& SortingLayerName() const { return sortingLayerName_; }
  // Unknown names fall back to "Default" (id 0), as the engine answers.
  void SetSortingLayerName(std::string_view name);
  int SortingLayerID() const { return sortingLayerId_; }
  void SetSortingLayerID(int id);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  std::shared_ptr<rt::Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<rt::Material> material);
  const std::vector<std::shared_ptr<rt::Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<rt::Material>> materials);
  // This renderer's own instance of the first material (see the top of this file); null
  // without a material.
  std::shared_ptr<rt::Material> Material();
  std::vector<std::shared_ptr<rt::Material>> Materials();

  // Values it holds already are not copied again: skeletons and their clips set the same values
  // every frame.
  void SetPropertyBlock(const MaterialPropertyBlock& block) {
    if (block_.SameValues(block)) return;
    block_ = block;
    blockStamp_.value = BlockStamp::Next();
  }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  // The block itself, read without a copy (the drawing reads it every frame).
  const MaterialPropertyBlock& PropertyBlock() const { return block_; }
  bool HasPropertyBlock() const { return !block_.IsEmpty(); }
  // Moves (never back, and unlike any other renderer's) on every SetPropertyBlock that changes a
  // value: a writer that kept the stamp of its own set knows the block still holds what it set.
  uint64_t PropertyBlockStamp() const { return blockStamp_.value; }

 protected:
  Renderer() = default;
  Renderer(const Renderer&) = default;
  // Connects the world renderer to the cameras.
  void OnEnable() override;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingLayerId_ = 0;
  int sortingOrder_ = 0;
  std::vector<std::shared_ptr<rt::Material>> materials_;
  std::vector<bool> instanced_;
  MaterialPropertyBlock block_;
  // A fresh number when made, copied or assigned: a copy's block is its own.
  struct BlockStamp {
    BlockStamp() = default;
    BlockStamp(const BlockStamp&) {}
    BlockStamp& operator=(const BlockStamp&) {
      value = Next();
      return *this;
    }
    static uint64_t Next() { return sNext.fetch_add(1, std::memory_order_relaxed) + 1; }
    uint64_t value = Next();
    static inline std::atomic<uint64_t> sNext{0};
  };
  BlockStamp blockStamp_;
};

class MeshFilter final : public Cloneable<MeshFilter> {
 public:
  RT_DESCRIBED(MeshFilter);
  // The mesh as drawn: a mesh that is due is made first.
  const std::shared_ptr<rt::Mesh>& SharedMesh() const {
    if (due_.maker) MakeDueMesh();
    return mesh_;
  }
  void SetSharedMesh(std::shared_ptr<rt::Mesh> mesh) { mesh_ = std::move(mesh); }
  // Asks `maker` to make the mesh before it is next read (the drawing, the bounds), in place of
  // making it every frame: a mesh nothing reads is never made. Null forgets the ask; a copy of
  // the filter has none.
  void SetMeshDue(MeshMaker* maker) { due_.maker = maker; }
  MeshMaker* MeshDue() const { return due_.maker; }

 private:
  struct Due {
    MeshMaker* maker = nullptr;
    Due() = default;
    Due(const Due&) {}
    Due& operator=(const Due&) {
      maker = nullptr;
      return *this;
    }
  };
  void MakeDueMesh() const;
  std::shared_ptr<rt::Mesh> mesh_;
  mutable Due due_;
};

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer final : public Cloneable<MeshRenderer, Renderer> {
 public:
  RT_DESCRIBED(MeshRenderer);
  rt::Bounds GetBounds() const override;
};

// Draws its sprite as a quad around the object's position (the sprite's pivot there), tinted by
// its colour; a flip mirrors the quad about the pivot.
class SpriteRenderer final : public Cloneable<SpriteRenderer, Renderer> {
 public:
  RT_DESCRIBED(SpriteRenderer);
  const std::shared_ptr<rt::Sprite>& GetSprite() const { return sprite_; }
  // Also takes the sprite's size in world units.
  void SetSprite(std::shared_ptr<rt::Sprite> sprite);
  rt::Color Color() const { return color_; }
  void SetColor(rt::Color c) { color_ = c; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }
  // The sprite's size in world units before the transform's scale.
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 s) { size_ = s; }
  rt::Bounds GetBounds() const override;

 private:
  rt::Color color_ = rt::Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  Vector2 size_ = Vector2::One();
  std::shared_ptr<rt::Sprite> sprite_;
};

// A line as a renderer record: a polyline through `positions` (world points, or points of its
// object with UseWorldSpace off), closed when it loops, from start to end width (world units)
// and colour. What draws it reads these; the bounds hold every position.
class LineRenderer final : public Cloneable<LineRenderer, Renderer> {
 public:
  RT_DESCRIBED(LineRenderer);
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }
  const std::vector<Vector3>& GetPositions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  // Out-of-range indices read zero and write nothing.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  bool UseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float StartWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float EndWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  rt::Color StartColor() const { return startColor_; }
  void SetStartColor(rt::Color c) { startColor_ = c; }
  rt::Color EndColor() const { return endColor_; }
  void SetEndColor(rt::Color c) { endColor_ = c; }
  rt::Bounds GetBounds() const override;

 private:
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 1;
  float endWidth_ = 1;
  rt::Color startColor_ = rt::Color::White();
  rt::Color endColor_ = rt::Color::White();
};

class ParticleSystemRenderer final : public Cloneable<ParticleSystemRenderer, Renderer> {
 public:
  RT_DESCRIBED(ParticleSystemRenderer);
};

}  // namespace rt
