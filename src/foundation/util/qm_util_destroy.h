#pragma once
// Freeing textures and meshes the caller made: at once on the live connection when the remote
// option asks for it, otherwise at the end of the frame while playing (at once outside play).
// The caller's variable is cleared in every case.

#include <functional>
#include <memory>

namespace rt {
class Mesh;
class Texture;
class Texture2D;
}  // namespace rt

// What the rule reads of the network core and the platform options until those land.
struct QmDestroyNeighbours {
  // The network component exists and its kind is the live connection (Orvik).
  std::function<bool()> isLiveNetwork = [] { return false; };
  // The remote option IsDestroyImmediate.
  std::function<bool()> isDestroyImmediate = [] { return false; };
  static QmDestroyNeighbours& Get();
  static void Reset();
};

namespace QmUtil {

void DestroyTexture(std::shared_ptr<rt::Texture2D>& tex, bool allowDestroyingAssets);
void DestroyTexture(std::shared_ptr<rt::Texture>& tex, bool allowDestroyingAssets);
void DestroyMesh(std::shared_ptr<rt::Mesh>& mesh, bool allowDestroyingAssets);

}  // namespace QmUtil
