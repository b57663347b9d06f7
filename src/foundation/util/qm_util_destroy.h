#pragma once
// Freeing textures and meshes the caller made: at once on the live connection when the remote
// option asks for it, otherwise at the end of the frame while playing (at once outside play).
// The caller's variable is cleared in every case.

#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/seam.h"

namespace rt {
class Material;
class Mesh;
class Renderer;
class Texture;
class Texture2D;
}  // namespace rt

// What the rule reads of the network core, the platform options and the widget kit.
class IQmDestroyRules {
 public:
  virtual ~IQmDestroyRules() = default;
  // The network component exists and its kind is the live connection (Orvik).
  virtual bool IsLiveNetwork() = 0;
  // The remote option IsDestroyImmediate.
  virtual bool IsDestroyImmediate() = 0;
  // The widget kit's renderer clipping: releases what it keeps for a material instance id.
  virtual void RemoveClippingInfo(int instanceId) = 0;
};
// Without an install nothing is destroyed at once and no clipping record is kept.
rt::Seam<IQmDestroyRules>& DestroyRulesSeam();

namespace QmUtil {

void DestroyTexture(std::shared_ptr<rt::Texture2D>& tex, bool allowDestroyingAssets);
void DestroyTexture(std::shared_ptr<rt::Texture>& tex, bool allowDestroyingAssets);
void DestroyMesh(std::shared_ptr<rt::Mesh>& mesh, bool allowDestroyingAssets);
void DestroyMaterial(std::shared_ptr<rt::Material>& mat, bool allowDestroyingAssets, bool removeinfo);

// The renderer's materials, main one first: the shared ones, or this renderer's own copies.
// Each present material once (no empty entries, the main one not repeated).
std::vector<std::shared_ptr<rt::Material>> GetMaterials(rt::Renderer* tempRenderer,
                                                        bool useOnlySharedMaterial);

}  // namespace QmUtil
