#pragma once
// Collection assets: sprite images packed into one texture with a collection record, stored in a
// bundle as "<name>.collection.json" and one "<name>.<i>.png" per texture. tools/
// sprite_collection_packer packs the sample sprites at build time; LoadSpriteCollection reads
// them back.
//
// Packing trims each image to its opaque pixels: the definition's quad covers what was kept, its
// untrimmed bounds the whole image, so an image keeps its place around its anchor.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/render/texture.h"
#include "runtime/sprites/sprite_collection.h"

namespace rt {
class AssetBundle;
}

namespace rt::sprites {

struct CollectionImage {
  std::string name;
  rt::PixelImage image;
  Vector2 anchor{0.5f, 0.5f};  // the sprite's origin as a fraction of the image, from the bottom left
  SpriteColliderType collider = SpriteColliderType::Unset;
  SpritePhysics physics = SpritePhysics::Physics3D;
};

struct PackedCollection {
  std::vector<rt::PixelImage> textures;
  std::shared_ptr<SpriteCollectionData> collection;  // materials empty until loaded
};

// Packs the images into one texture (`pixelsPerUnit` texels to one local unit). None when they
// do not fit in 4096 x 4096.
std::optional<PackedCollection> PackSpriteCollection(std::string name, std::vector<CollectionImage> images,
                                                     float pixelsPerUnit, int padding = 2);

// The stored fields (definitions, materials by texture index, link and platform fields).
std::string SpriteCollectionToJson(const SpriteCollectionData& collection, const std::vector<int>& materialTexture);
// A collection from its record with its textures (materials made around them), or none with
// the reason in *error.
std::shared_ptr<SpriteCollectionData> SpriteCollectionFromJson(std::string_view json,
                                                               const std::vector<std::shared_ptr<rt::Texture2D>>& textures,
                                                               std::string* error);

// The bundle entries of a packed collection (one material per texture).
std::vector<rt::BundleEntry> SpriteCollectionBundleEntries(const PackedCollection& packed);

// The collection `name` of a bundle, or none with the reason in *error.
std::shared_ptr<SpriteCollectionData> LoadSpriteCollection(rt::AssetBundle& bundle, const std::string& name,
                                                           std::string* error);

}  // namespace rt::sprites
