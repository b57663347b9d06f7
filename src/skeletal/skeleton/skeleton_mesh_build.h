#pragma once
// The per-frame mesh of a posed skeleton: one walk over the draw order that counts vertices and
// splits submeshes where the material changes (or a slot's name begins with "*"), then a walk
// that writes positions, colours and texture coordinates for every attachment and each of its
// colour layers. Dye colours and UI-panel clipping are asked of the owner through the interfaces
// below; the renderer component hands the result to its meshes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skeletal/skeleton/attachments.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Material;
class MaterialPropertyBlock;
}

namespace QmSpine {

class Skeleton;

// The dye parts of a look: the layer colours (base first) that colour one attachment.
class ISkeletonDyeing {
 public:
  virtual ~ISkeletonDyeing() = default;
  // None when the attachment has no dye part (or the part no colours).
  virtual const std::vector<rt::Color>* LayerColors(Attachment::eDyeingType dye, const std::string& itemName) = 0;
  // Recomputes the layer colours (after every skin reset).
  virtual void SettingLayerColor() = 0;
};

// The clipping of an enclosing UI panel: materials are swapped for its shared clipping variants.
class ISkeletonClipping {
 public:
  virtual ~ISkeletonClipping() = default;
  virtual bool IsDrawRectMode() const = 0;
  virtual int ClipCount() const = 0;
  virtual std::shared_ptr<rt::Material> FindSharedMaterial(const std::shared_ptr<rt::Material>& material, int clipCount) = 0;
  // The panel's rectangles as this renderer's own values (shared materials cannot hold them).
  virtual void WriteClipping(rt::MaterialPropertyBlock& /*block*/) {}
  // The same into a block nothing else writes: `kept` is what the last call left in it (0: not
  // known). A clipping that can tell its values are still the ones kept there writes nothing.
  virtual void WriteClippingInto(rt::MaterialPropertyBlock& block, uint64_t& kept) {
    WriteClipping(block);
    kept = 0;
  }
};

struct Submesh {
  std::vector<int> triangles;
  int triangleCount = 0;
  int firstVertex = -1;
};

class SkeletonMeshBuild {
 public:
  float zSpacing = 0;
  bool renderMeshes = true;
  bool immutableTriangles = false;
  rt::Color TintColor{1, 1, 1, 1};

  std::vector<rt::Vector3> vertices;
  std::vector<rt::Color32> colors;
  std::vector<rt::Vector2> uvs;
  std::vector<std::shared_ptr<rt::Material>> submeshMaterials;
  std::vector<Submesh> submeshes;  // may hold spare entries beyond submeshMaterials
  int lastVertexCount = 0;

  // Results of the last Build.
  bool materialMissing = false;   // some attachment had no material and was skipped
  bool trianglesChanged = false;  // the arrays were made anew

  // Builds from the skeleton's draw order. `clipping` may be none (not clipped).
  void Build(Skeleton& skeleton, ISkeletonDyeing* dyeing, ISkeletonClipping* clipping);
  // Forgets the arrays and submeshes (the next build makes them anew).
  void Clear();
  int SubmeshCount() const { return static_cast<int>(submeshMaterials.size()); }

 private:
  void AddSubmesh(Skeleton& skeleton, std::shared_ptr<rt::Material> material, int startSlot, int endSlot,
                  int triangleCount, int firstVertex, bool lastSubmesh);
  std::vector<float> scratch_;
};

}  // namespace QmSpine
