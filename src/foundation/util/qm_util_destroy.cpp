#include "foundation/util/qm_util_destroy.h"

#include "runtime/engine/application.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/texture.h"

namespace {

QmDestroyNeighbours& Neighbours() {
  static QmDestroyNeighbours neighbours;
  return neighbours;
}

bool DestroyAtOnce() {
  return Neighbours().isLiveNetwork() && Neighbours().isDestroyImmediate();
}

// `endOfFrameOnly`: the 2D-texture form never destroys at once outside the live rule.
template <class T>
void Destroy(std::shared_ptr<T>& asset, bool allowDestroyingAssets, bool endOfFrameOnly) {
  if (asset) {
    if (DestroyAtOnce())
      rt::Object::DestroyImmediate(asset.get(), allowDestroyingAssets);
    else if (rt::Application::IsPlaying() || endOfFrameOnly)
      rt::Object::Destroy(asset.get());
    else
      rt::Object::DestroyImmediate(asset.get(), allowDestroyingAssets);
  }
  asset.reset();
}

}  // namespace

QmDestroyNeighbours& QmDestroyNeighbours::Get() { return Neighbours(); }
void QmDestroyNeighbours::Reset() { Neighbours() = QmDestroyNeighbours{}; }

namespace QmUtil {

void DestroyTexture(std::shared_ptr<rt::Texture2D>& tex, bool allowDestroyingAssets) {
  Destroy(tex, allowDestroyingAssets, true);
}

void DestroyTexture(std::shared_ptr<rt::Texture>& tex, bool allowDestroyingAssets) {
  Destroy(tex, allowDestroyingAssets, false);
}

void DestroyMesh(std::shared_ptr<rt::Mesh>& mesh, bool allowDestroyingAssets) {
  if (mesh && !rt::Application::IsPlaying()) {
    rt::Object::DestroyImmediate(mesh.get());  // outside play, before the rule
    mesh.reset();
    return;
  }
  Destroy(mesh, allowDestroyingAssets, false);
}

}  // namespace QmUtil
