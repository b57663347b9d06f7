#include "skeletal/sprites/qm_tk2d_material_services.h"

#include "runtime/ui/sprites/ui_atlas.h"

namespace {

// Until the field's material manager lands, linked materials stay unloaded and users may
// always leave.
class NoTk2dMaterialMgr final : public IQmTk2dMaterialMgr {
 public:
  bool IsAllowUnRegister() const override { return true; }
  bool UseLowTexture() const override { return false; }
  bool AllowDestroyAssetMaterial() const override { return false; }
  // The user stays counted in the link record but gets no callback, and LoadedMaterial remains
  // empty.
  void Register(rt::sprites::SpriteCollectionData&, int, rt::sprites::SpriteMaterialUser&, bool) override {}
};

// Without the atlas manager an atlas keeps its own material.
class OwnAtlasMaterials final : public IQmAtlasMaterials {
 public:
  void Register(rt::ui::UIAtlas*) override {}
  void UnRegister(rt::ui::UIAtlas*) override {}
  std::shared_ptr<rt::Material> LoadedMaterial(const rt::ui::UIAtlas* atlas) override {
    // A null result makes SetLoadedMaterial clear the link.
    return atlas ? atlas->material() : nullptr;
  }
};

}  // namespace

rt::Seam<IQmTk2dMaterialMgr>& Tk2dMaterialMgrSeam() {
  // A function-local static is built on the first call, so callers don't depend on the
  // initialization order of other files.
  static rt::Seam<IQmTk2dMaterialMgr> seam("IQmTk2dMaterialMgr", "",
                                           [] { return std::shared_ptr<IQmTk2dMaterialMgr>(std::make_shared<NoTk2dMaterialMgr>()); });
  return seam;
}

rt::Seam<IQmAtlasMaterials>& AtlasMaterialsSeam() {
  static rt::Seam<IQmAtlasMaterials> seam("IQmAtlasMaterials", "",
                                          [] { return std::shared_ptr<IQmAtlasMaterials>(std::make_shared<OwnAtlasMaterials>()); });
  return seam;
}
