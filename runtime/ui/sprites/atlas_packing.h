#pragma once
// Atlas assets: sprite images packed into one texture with their records, stored in a bundle as
// "<name>.png" (the texture) and "<name>.atlas.json" (the records). tools/atlas_packer packs the
// sample sprites at build time; LoadAtlas reads them back.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/engine/render/texture.h"
#include "runtime/ui/sprites/ui_atlas.h"

namespace rt {
class AssetBundle;
}

namespace rt::ui {

struct SpriteImage {
  std::string name;
  rt::PixelImage image;
  int borderLeft = 0, borderRight = 0, borderBottom = 0, borderTop = 0;
};

struct PackedAtlas {
  rt::PixelImage texture;
  std::vector<UISpriteData> sprites;
};

// Packs the images on shelves, tallest first, into the smallest power-of-two square that holds
// them, each with `padding` pixels of its own on every side; each image's edge pixels are
// repeated into its padding so that filtering at a sprite's edge never reads a neighbour. None when they do not fit in 4096.
std::optional<PackedAtlas> PackAtlas(std::vector<SpriteImage> images, int padding = 2);

std::string AtlasRecordsToJson(const std::vector<UISpriteData>& sprites);
std::optional<std::vector<UISpriteData>> AtlasRecordsFromJson(std::string_view json, std::string* error);

// The atlas `name` of a bundle, or none with the reason in *error.
std::shared_ptr<UIAtlas> LoadAtlas(rt::AssetBundle& bundle, const std::string& name, std::string* error);

}  // namespace rt::ui
