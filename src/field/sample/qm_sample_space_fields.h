#pragma once
// The sample plaza's and guild square's fields, authored in code like the sample home and
// written by tools/field_template_builder into the same "field" bundle: a paved plaza of
// 24 x 24 tiles with benches to sit on (shared scenery, two seats each) and two exit signs
// (home, guild square), and a carpeted guild square of 16 x 16 tiles with benches and a home
// exit. Their pictures join the home's collection.

#include <memory>
#include <string>
#include <vector>

#include "field/grid/tile_coord.h"
#include "runtime/sprites/collection_asset.h"

namespace rt {
class GameObject;
}

namespace QmSampleSpaces {

inline constexpr const char* kPlazaTemplateName = "Field_Square";
inline constexpr const char* kGuildSquareTemplateName = "Field_GuildLounge";
inline constexpr int32_t kPlazaFieldId = 3;
inline constexpr int32_t kGuildSquareFieldId = 5;
inline constexpr TileCoord kPlazaFloorEnd{23, 23};
inline constexpr TileCoord kGuildSquareFloorEnd{15, 15};
// The first tile of the plaza's first bench (2 x 1, seats on both tiles).
inline constexpr TileCoord kPlazaBenchTile{6, 17};

std::vector<rt::sprites::CollectionImage> DrawPictures();

// The authored fields under new roots (tile managers awake and current), or null with the
// reason in *error.
rt::GameObject* AuthorPlaza(const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection, std::string* error);
rt::GameObject* AuthorGuildSquare(const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection,
                                  std::string* error);

}  // namespace QmSampleSpaces
