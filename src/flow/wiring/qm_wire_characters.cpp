#include <memory>

#include "characters/sprites/qm_tk2d_collection_links.h"
#include "characters/sprites/qm_tk2d_material_info.h"
#include "characters/sprites/qm_tk2d_material_services.h"
#include "flow/wiring/qm_client_wiring.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "ui/shared/atlas/qm_ui_atlas_material_mgr.h"

namespace {

// The UI atlas manager keeps the materials of the atlases that linked collections draw from.
class UiAtlasMaterials final : public IQmAtlasMaterials {
 public:
  void Register(rt::ui::UIAtlas* atlas) override { QmUIAtlasMaterialMgr::Register(atlas); }
  void UnRegister(rt::ui::UIAtlas* atlas) override { QmUIAtlasMaterialMgr::UnRegister(atlas); }
  std::shared_ptr<rt::Material> LoadedMaterial(const rt::ui::UIAtlas* atlas) override {
    if (!atlas) return nullptr;
    if (auto info = QmUIAtlasMaterialMgr::MaterialInfo(atlas); info && info->LoadedMaterial) return info->LoadedMaterial;
    return atlas->material();
  }
};

}  // namespace

void QmWireCharacters() {
  // Sprite collections read from bundles carry the game's link records and count their users here.
  QmTk2dMaterialInfo::InstallAsLinkRecord();
  rt::sprites::SpriteCollectionData::SetMaterialProvider(std::make_shared<QmTk2dSpriteCollectionLinks>());
  AtlasMaterialsSeam().Install(std::shared_ptr<IQmAtlasMaterials>(std::make_shared<UiAtlasMaterials>()));
}
