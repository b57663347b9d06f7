#pragma once
// Skeleton data assets as the game's bundles keep them: a small record "<name>.skeleton.json"
// beside the skeleton description and its sprite collection in the same bundle kind:
//
//   {"skeleton": "Char_Front.json", "spriteCollection": "CharacterSprites",
//    "defaultMix": 0.1, "mixes": [{"from": "walk01", "to": "stand01", "duration": 0.15}]}
//
// The description is read once through QmSkeletonDataMgr (its load info keeps the data for the
// run until the flow clears it); body templates name the asset as {"asset": "<name>",
// "bundle": "character"} and the template resolver asks here for the kind "SkeletonDataAsset".

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class Object;
class TextAsset;
}  // namespace rt
namespace rt::sprites {
class SpriteCollectionData;
}
namespace QmSpine {
class SkeletonDataAsset;
}

namespace QmSkeletonAssets {

inline constexpr const char* kAssetKind = "SkeletonDataAsset";

// Where the record, the description and the collection are read from.
struct Sources {
  std::function<std::shared_ptr<rt::TextAsset>(const std::string& file)> text;
  std::function<std::shared_ptr<rt::sprites::SpriteCollectionData>(const std::string& collection)> collection;
};

// The asset of that name; none (with the reason logged) when its record, collection or
// description is missing or does not read.
std::shared_ptr<QmSpine::SkeletonDataAsset> Load(const std::string& name, const Sources& from);
// The same from a bundle kind, as every asset is read (QmUtil::ResourcesLoad).
std::shared_ptr<QmSpine::SkeletonDataAsset> Load(const std::string& name, const std::string& bundle);
// The template resolver's maker: skeleton data assets, none for any other kind.
std::shared_ptr<rt::Object> Make(std::string_view kind, const std::string& name, const std::string& bundle);

}  // namespace QmSkeletonAssets
