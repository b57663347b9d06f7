#pragma once
// The sample home's field, authored in code through the tile manager's authoring operations:
// what tools/field_template_builder writes into the "field" bundle, and what tests read back.
//
// Zone 1 (open once the player's records say so): a 20 x 18 wooden floor with the two back
// walls and a stair on its left edge. Zone 2 (locked until bought): a 20 x 10 stone floor in
// front of it with its own right wall, under a visibility group that greys it while the zone is
// not open.

#include <memory>
#include <string>
#include <vector>

#include "field/grid/tile_coord.h"
#include "runtime/sprites/collection_asset.h"

namespace rt {
class GameObject;
}

namespace QmSampleHome {

inline constexpr const char* kBundleName = "field";
inline constexpr const char* kTemplateName = "Field_Home";
inline constexpr const char* kCollectionName = "HomeFieldSprites";
inline constexpr int32_t kFieldId = 1;
inline constexpr int32_t kOpenZoneId = 1;
inline constexpr int32_t kLockedZoneId = 2;
inline constexpr TileCoord kGridStart{-2, -12};
inline constexpr TileCoord kGridEnd{27, 25};
// Inclusive corners, as areas take them.
inline constexpr TileCoord kHomeFloorStart{0, 0};
inline constexpr TileCoord kHomeFloorEnd{19, 17};
inline constexpr TileCoord kLockedFloorStart{0, -10};
inline constexpr TileCoord kLockedFloorEnd{19, -1};
// The floor cushion's first tile (2 x 2) and its one seat.
inline constexpr TileCoord kCushionTile{10, 16};

// The floor and wall pictures, the sample skins' among them (square per tile edge of 0.73 at
// 100 texels a unit).
std::vector<rt::sprites::CollectionImage> DrawPictures();

// The authored field under a new root (its tile manager awake and current), or null with the
// reason in *error when an authoring operation refuses a step.
rt::GameObject* Author(const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection, std::string* error);

}  // namespace QmSampleHome
