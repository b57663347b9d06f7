#include "foundation/util/qm_util_destroy.h"

#include <algorithm>

#include "runtime/engine/application.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "assets/qm_reset_stage.h"

namespace {

class NoDestroyRules final : public IQmDestroyRules {
 public:
  bool IsLiveNetwork() override { return false; }
  bool IsDestroyImmediate() override { return false; }
  void RemoveClippingInfo(int) override {}
};

bool DestroyAtOnce() {
  IQmDestroyRules& rules = DestroyRulesSeam().Get();
  return rules.IsLiveNetwork() && rules.IsDestroyImmediate();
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

rt::Seam<IQmDestroyRules>& DestroyRulesSeam() {
  static rt::Seam<IQmDestroyRules> seam("IQmDestroyRules", "",
                                        [] { return std::shared_ptr<IQmDestroyRules>(std::make_shared<NoDestroyRules>()); });
  return seam;
}
RT_SEAM_AT_START(DestroyRulesSeam);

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

void DestroyMaterial(std::shared_ptr<rt::Material>& mat, bool allowDestroyingAssets,
                     bool removeinfo) {
  if (removeinfo && mat) DestroyRulesSeam()->RemoveClippingInfo(mat->GetInstanceID());
  Destroy(mat, allowDestroyingAssets, false);
}

std::vector<std::shared_ptr<rt::Material>> GetMaterials(rt::Renderer* tempRenderer,
                                                        bool useOnlySharedMaterial) {
  std::vector<std::shared_ptr<rt::Material>> list;
  if (!tempRenderer) return list;
  auto add = [&list](const std::shared_ptr<rt::Material>& m) {
    if (m && std::find(list.begin(), list.end(), m) == list.end()) list.push_back(m);
  };
  if (useOnlySharedMaterial) {
    add(tempRenderer->SharedMaterial());
    for (const auto& m : tempRenderer->SharedMaterials()) add(m);
  } else {
    add(tempRenderer->Material());
    for (const auto& m : tempRenderer->Materials()) add(m);
  }
  return list;
}

}  // namespace QmUtil
