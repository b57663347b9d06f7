#pragma once
// The client's answer to asset references in data templates (runtime/engine/templates/
// asset_refs.h): atlases, audio clips, textures and materials by name and bundle kind, read as
// every asset is (QmUtil::ResourcesLoad: the bundle when the build loads bundles, else the
// kind's folder among the built-in resources). Installed when the program starts; what resolved
// is kept for the run, like a bundle's loaded objects, so a manager's atlas references stay good
// after its template is gone.
//
//   UIAtlas    "<name>.png" and "<name>.atlas.json" (bundle kind sp_ui when none is named)
//   AudioClip  "<name>" or "<name>.wav", PCM WAV (AudioClip)
//   Texture2D  "<name>" or "<name>.png", PNG or JPEG (Sprites_nonAtlas)
//   Material   a material around the picture "<name>" or "<name>.png" (raw_Atlas)
//   SpriteCollection  "<name>.collection.json" with "<name>.0.png", ... (the named bundle)
//   any other kind    made by the subsystem that owns it (AssetMakerSeam: skeleton data, by
//                     the characters)

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/base/seam.h"

namespace rt {
class Object;
struct AssetRequest;
}  // namespace rt

namespace QmTemplateAssets {

// Makes an asset of a kind this resolver does not read itself (kind, name, bundle kind); none
// when it cannot. Filled by the client's wiring.
using AssetMaker = std::function<std::shared_ptr<rt::Object>(std::string_view kind, const std::string& name,
                                                             const std::string& bundle)>;
rt::Seam<AssetMaker>& AssetMakerSeam();

// Makes this the engine's resolver (again, after a test installed its own).
void Install();
std::shared_ptr<rt::Object> Resolve(const rt::AssetRequest& request);
// Forgets what resolved (the game's reset, tests); holders keep theirs.
void ClearCache();
int CachedCount();

}  // namespace QmTemplateAssets
