/*
 * Opens the sp_ui bundle and loads "UIAtlas" from it; either step reports through the same error
 * text, and a missing bundle ends the load early.
 */
#include "sample_ui_atlas.h"

#include "build_paths.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/ui/sprites/atlas_packing.h"

namespace testing_support {

std::shared_ptr<rt::ui::UIAtlas> LoadSampleUIAtlas(std::string* error) {
  auto bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/sp_ui", error);
  if (!bundle) return nullptr;
  return rt::ui::LoadAtlas(*bundle, "UIAtlas", error);
}

}  // namespace testing_support
