#pragma once
// Freeing textures and meshes the caller made: at once on the live connection when the remote
// option asks for it, otherwise at the end of the frame while playing (at once outside play).
// The caller's variable is cleared in every case.

#include <functional>
#include <memory>
#include <vector>

namespace rt {
class Material;
class Mesh;
class Renderer;
class Texture;
class Texture2D;
}  // namespace rt

// What the rule reads of the network core and the platform options until those land.
struct QmDestroyNeighbours {
  // The network component exists and its kind is the live connection (Orvik).
  std::function<bool()> isLiveNetwork = [] { return false; };
  // The remote option IsDestroyImmediate.
  std::function<bool()> isDestroyImmediate = [] { return false; };
  // The widget kit's renderer clipping: releases what it keeps for a material instance id.
  std::function<void(int)> removeClippingInfo = [](int) {};
  static QmDestroyNeighbours& Get();
  static void Reset();
};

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
