#pragma once
// The sample UI atlas as the build packs it into the bundle "sp_ui" (atlas_packer runs at build
// time), for tests that draw or look up its sprites.

#include <memory>
#include <string>

#include "build_paths.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"

namespace test_support {

struct SampleUiAtlas {
  std::shared_ptr<rt::AssetBundle> bundle;  // kept for the atlas's life
  std::shared_ptr<rt::ui::UIAtlas> atlas;   // none when it could not be read, with why in error
  std::string error;
};

inline SampleUiAtlas LoadSampleUiAtlas() {
  SampleUiAtlas sample;
  sample.bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/sp_ui");
  if (!sample.bundle) {
    sample.error = "no sample atlas bundle: atlas_packer runs at build time";
    return sample;
  }
  sample.atlas = rt::ui::LoadAtlas(*sample.bundle, "UIAtlas", &sample.error);
  return sample;
}

}  // namespace test_support
