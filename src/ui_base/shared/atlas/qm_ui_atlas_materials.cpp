/*
 * Passes user counting for linked collections straight to the static atlas material manager, and
 * answers material lookups from the same records.
 */
#include "ui_base/shared/atlas/qm_ui_atlas_materials.h"

#include "runtime/ui/sprites/ui_atlas.h"
#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "ui_base/shared/atlas/qm_ui_atlas_material_mgr.h"

namespace {

// The UI atlas manager keeps the materials of the atlases that linked collections draw from.
class UiAtlasMaterials final : public IQmAtlasMaterials {
 public:
  void Register(rt::ui::UIAtlas* atlas) override { QmUIAtlasMaterialMgr::Register(atlas); }
  void UnRegister(rt::ui::UIAtlas* atlas) override { QmUIAtlasMaterialMgr::UnRegister(atlas); }
  std::shared_ptr<rt::Material> LoadedMaterial(const rt::ui::UIAtlas* atlas) override {
    if (!atlas) return nullptr;
    // A record with nothing loaded, for instance after a failed load, falls through to the atlas's
    // own material.
    if (auto info = QmUIAtlasMaterialMgr::MaterialInfo(atlas); info && info->LoadedMaterial) return info->LoadedMaterial;
    return atlas->material();
  }
};

}  // namespace

std::shared_ptr<IQmAtlasMaterials> MakeQmUiAtlasMaterials() { return std::make_shared<UiAtlasMaterials>(); }
