#pragma once
// Attachments: what a slot shows. Regions are quads, meshes free triangles in bone space,
// skinned meshes triangles weighted over several bones, bounding boxes polygons that are never
// drawn. Each drawable kind carries the sprite it was cut from and, for dyeable sprites, the
// extra colour layers drawn over the base. The world vertices over posed bones are computed in
// attachment_world_vertices.cpp, beside the skeleton they read.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Material;
}
namespace rt::sprites {
class SpriteCollectionData;
}

namespace QmSpine {

class Bone;
class Slot;

enum class AttachmentType { region = 0, boundingbox = 1, mesh = 2, skinnedmesh = 3 };

// Texture coordinates of one colour layer (eight corner values for a region, a pair per vertex
// for a mesh).
struct QmCharLayerRenderData {
  int layerIndex = -1;
  std::vector<float> uvs;
};
// The sprite region of one colour layer (mesh kinds compute their coordinates from it).
struct QmCharLayerSpriteData {
  int layerIndex = -1;
  float RegionU = 0, RegionV = 0, RegionU2 = 0, RegionV2 = 0;
  bool RegionRotate = false;
};
// The loader's measurements of one layer sprite.
struct QmSpriteCollectionLayerData {
  float u = 0, v = 0, u2 = 0, v2 = 0;
  bool regionRotated = false;
  float regionOriginalWidth = 0, regionOriginalHeight = 0, regionWidth = 0, regionHeight = 0;
  float regionOffsetX = 0, regionOffsetY = 0;
};

// An attachment's material as a shared pointer whose every write moves one stamp shared by all
// attachments, so a reader of many attachments (a skeleton looking for a missing material)
// tells by one number that none changed.
class StampedMaterial {
 public:
  StampedMaterial() = default;
  StampedMaterial(const StampedMaterial& other) : material_(other.material_) { Moved(); }
  StampedMaterial& operator=(const StampedMaterial& other) {
    material_ = other.material_;
    Moved();
    return *this;
  }
  StampedMaterial& operator=(std::shared_ptr<rt::Material> material) {
    material_ = std::move(material);
    Moved();
    return *this;
  }
  void reset() {
    material_.reset();
    Moved();
  }
  explicit operator bool() const { return material_ != nullptr; }
  operator const std::shared_ptr<rt::Material>&() const { return material_; }
  rt::Material* get() const { return material_.get(); }
  // Moves (never back) on every write of any attachment's material.
  static uint64_t Stamp() { return sStamp.load(std::memory_order_relaxed); }

 private:
  static void Moved() { sStamp.fetch_add(1, std::memory_order_relaxed); }
  std::shared_ptr<rt::Material> material_;
  static inline std::atomic<uint64_t> sStamp{0};
};

class Attachment {
 public:
  enum class eDyeingType { Eye = 0, Hair = 1, Body = 2, CA = 3, CB = 4, Zacca = 5, Zaccb = 6, Hacc = 7, Max = 8 };
  enum class eLayerKind { Base = 0, Layer1 = 1, Layer2 = 2, Layer3 = 3, Layer4 = 4, Layer5 = 5, Max = 6 };
  static constexpr int MaxDyeingType = 8;
  static constexpr int MaxLayerKind = 6;
  static constexpr int X1 = 0, Y1 = 1, X2 = 2, Y2 = 3, X3 = 4, Y3 = 5, X4 = 6, Y4 = 7;

  explicit Attachment(std::string name);
  virtual ~Attachment() = default;
  virtual AttachmentType Type() const = 0;
  virtual std::shared_ptr<Attachment> MakeClone() const = 0;

  std::string Path;
  std::string Name;
  std::string ItemName;
  std::shared_ptr<rt::sprites::SpriteCollectionData> SpriteCollection;
  std::string SpriteName;
  int MaterialId = -1;
  std::shared_ptr<rt::Material> RendererObject;
  StampedMaterial RendererMaterial;
  std::shared_ptr<rt::Material> CurrentMaterial;
  eDyeingType layerDyeingType = eDyeingType::Max;
  std::map<int, QmCharLayerRenderData> layerRenderInfoDic;
  std::map<int, QmCharLayerSpriteData> layerRegionDic;
  std::vector<QmCharLayerRenderData> layerRenderInfos;
  std::vector<QmCharLayerSpriteData> layerRegions;

  void ClearLayerUVs() { layerRenderInfoDic.clear(); }
  void SetLayerUVs(int layer, float u, float v, float u2, float v2, bool rotate);
  void ClearLayerRegionUVs() { layerRegionDic.clear(); }
  void SetLayerRegionUVs(int layer, float u, float v, float u2, float v2, bool rotate);
  void DicToArray();
  std::vector<QmCharLayerRenderData> MakeCloneLayerRenderInfo() const { return layerRenderInfos; }
  std::vector<QmCharLayerSpriteData> MakeCloneLayerSpriteInfo() const { return layerRegions; }

  static eLayerKind IsLayerKindNameEndsWidth(const std::string& name, bool useLower);
  static std::string RenameWithoutLayerKindName(const std::string& name, bool useLower);
  static std::string GetSkinName(const std::string& name, char seperator, bool useLower);

  const std::string& ToString() const { return Name; }
};

class RegionAttachment final : public Attachment {
 public:
  using Attachment::Attachment;
  AttachmentType Type() const override { return AttachmentType::region; }
  std::shared_ptr<Attachment> MakeClone() const override;

  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  float regionOffsetX = 0, regionOffsetY = 0, regionWidth = 0, regionHeight = 0;
  float regionOriginalWidth = 0, regionOriginalHeight = 0;
  float offset[8] = {};
  float uvs[8] = {};
  float r = 1, g = 1, b = 1, a = 1;

  void SetUVs(float u, float v, float u2, float v2, bool rotate);
  void UpdateOffset();
  // Four corners (X1..Y4) in skeleton space over the bone.
  void ComputeWorldVertices(const Bone& bone, float* worldVertices) const;
};

// Fields shared by both mesh kinds.
class MeshBase : public Attachment {
 public:
  using Attachment::Attachment;
  std::vector<float> uvs, regionUVs;
  std::vector<int> triangles;
  float regionOffsetX = 0, regionOffsetY = 0, regionWidth = 0, regionHeight = 0;
  float regionOriginalWidth = 0, regionOriginalHeight = 0;
  float r = 1, g = 1, b = 1, a = 1;
  int HullLength = 0;
  float RegionU = 0, RegionV = 0, RegionU2 = 0, RegionV2 = 0;
  bool RegionRotate = false;
  std::vector<int> Edges;
  float Width = 0, Height = 0;

  void UpdateUVs();
};

class MeshAttachment final : public MeshBase {
 public:
  using MeshBase::MeshBase;
  AttachmentType Type() const override { return AttachmentType::mesh; }
  std::shared_ptr<Attachment> MakeClone() const override;
  std::vector<float> vertices;
  // vertices.size() floats.
  void ComputeWorldVertices(const Slot& slot, float* worldVertices) const;
};

class SkinnedMeshAttachment final : public MeshBase {
 public:
  using MeshBase::MeshBase;
  AttachmentType Type() const override { return AttachmentType::skinnedmesh; }
  std::shared_ptr<Attachment> MakeClone() const override;
  std::vector<int> bones;      // per vertex: n, then n bone indices
  std::vector<float> weights;  // per influence: x, y, weight
  // uvs.size() floats.
  void ComputeWorldVertices(const Slot& slot, float* worldVertices) const;
};

class BoundingBoxAttachment final : public Attachment {
 public:
  using Attachment::Attachment;
  AttachmentType Type() const override { return AttachmentType::boundingbox; }
  std::shared_ptr<Attachment> MakeClone() const override;
  std::vector<float> vertices;
  void ComputeWorldVertices(const Bone& bone, float* worldVertices) const;
};

// Single-precision cosine and sine of degrees, computed the way bones compute theirs.
void CosSinDegrees(float degrees, float& c, float& s);
// The same, always computed (CosSinDegrees keeps the answers for whole right angles).
void CosSinDegreesComputed(float degrees, float& c, float& s);

}  // namespace QmSpine
