#pragma once
// The game's UI atlas as the build packed it into the sample bundles (QM_GAMEDATA_DIR/sp_ui).

#include <memory>
#include <string>

#include "runtime/ui/sprites/ui_atlas.h"

namespace testing_support {

// Null, with the reason in `error`, when the sample bundles are not built.
std::shared_ptr<rt::ui::UIAtlas> LoadSampleUIAtlas(std::string* error);

}  // namespace testing_support
