#pragma once
// The icons the sample game data names, drawn here by code: every item's icon (and its colour
// layers), every farm's crop and gathering tool, every avatar part's and the pet grades' and
// currencies' icons, every zone's (the reward that opens it, its edit-mode mark unselected and
// selected) and the voyage ranking's badges. Each is drawn by the
// kind of thing it shows (a crop, a box, a bottle, a chair, a shirt, ...) in a colour of its own,
// so rows and slots show what they hold.

#include <optional>
#include <string>
#include <vector>

#include "runtime/engine/render/texture.h"

namespace atlas_icons {

enum class Shape {
  Material, Crop, Scroll, Chest, Vial, Treat, Food, Furniture, Plot, Sapling, Skin, WallItem,
  Hair, Clothes, Accessory, Coin, Bottle, Droplet, Face, Swatch, Grade, Heart, Gem, Balloon,
  Tool, Zone, ZoneMark, ZoneMarkSelected, Envelope, Badge
};

struct DataIcon {
  std::string name;
  Shape shape = Shape::Material;
  std::string hueOf;  // the name whose colour the icon takes, when not its own (a mark's selected form)
  std::optional<rt::Color32> color;  // the colour a swatch stands for (an avatar's skin, hair or eye colour)
  // A dye layer: the parts of the shape drawn in its own colour, in white for the tint, the rest
  // left clear so the icon under it shows.
  bool overlay = false;
};

// The icons of the game-data image loaded as the default database (names once each, in table
// order); empty when none is loaded.
std::vector<DataIcon> CollectDataIcons();

// A 40 x 40 picture of the icon, the size of the slots' icons.
rt::PixelImage PaintDataIcon(const DataIcon& icon);

}  // namespace atlas_icons
